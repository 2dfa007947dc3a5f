/*
 * Averages GPS fixes into a surveyed position. position stores the latest coordinates and the
 * horizontal step from the previous ones. The next altitude of the required quality turns that
 * pair into one sample of every statistic. start names a report file and opens a countdown, each
 * sample counts toward sampleTarget_, and finish writes the report.
 */
#include "gps/snapshot_survey.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "gps/snapshot_report.hpp"
#include "gps/survey_units.hpp"
#include "panel/message_line.hpp"
#include "platform/files.hpp"
#include "platform/next_file_name.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// At one fix a second, the minutes a statistic has run.
int minutes(const RunningStatistic& statistic) {
    // Integer division, so 119 samples show as 1 minute.
    return statistic.count() / 60;
}

}  // namespace

void SnapshotSurvey::setCollecting(bool on) {
    // Only the turn from off to on marks the next sample as first, so its steps are not measured
    // against an old position.
    if (on && !collecting_) {
        firstSample_ = true;
    }
    if (!on) {
        // Turning off drops an unpaired position, so a later altitude cannot pair with it.
        positionFresh_ = false;
    }
    collecting_ = on;
}

void SnapshotSurvey::position(double latitude, double longitude) {
    if (!collecting_) {
        return;
    }
    const double north = (latitude - lastLatitude_) * feetPerDegree;
    // East distance uses the mean latitude of the samples so far; before any sample that mean is 0
    // and the cosine is 1.
    const double east = (longitude - lastLongitude_) *
                        std::cos(radiansFromDegrees(latitude_.mean())) * feetPerDegree;
    horizontalStepFeet_ = std::sqrt(north * north + east * east);
    lastLatitude_ = latitude;
    lastLongitude_ = longitude;
    positionFresh_ = true;
}

bool SnapshotSurvey::altitude(double feet, int quality) {
    // An altitude pairs only with a position received since the last altitude; the flag is cleared
    // either way, so each position is used at most once.
    const bool taken = collecting_ && positionFresh_ && quality == requiredQuality_;
    positionFresh_ = false;
    if (!taken) {
        return false;
    }
    const double verticalStep = std::fabs(lastAltitude_ - feet);
    lastAltitude_ = feet;
    latitude_.add(lastLatitude_);
    longitude_.add(lastLongitude_);
    altitude_.add(feet);
    if (firstSample_) {
        firstSample_ = false;
    } else {
        verticalStep_.add(verticalStep);
        horizontalStep_.add(horizontalStepFeet_);
        squaredStep_.add(verticalStep * verticalStep);
    }
    showStatistics();

    // A counter of 0 means no countdown: samples still build the statistics, but nothing is saved.
    if (sampleCounter_ == 0) {
        showIdlePrompt();
        return true;
    }
    ++sampleCounter_;
    showCountdown();
    // start sets the counter to 1, so with a target of 3 the report is written on the third
    // sample, when the counter reaches 4.
    if (sampleCounter_ >= sampleTarget_ + 1) {
        finish();
    }
    return true;
}

void SnapshotSurvey::handle(PanelCommand& command, PageId& page) {
    // Any command other than a knob 4 turn aborts a countdown before it is handled, so pressing ID
    // during one restarts it.
    if (sampleCounter_ != 0 && command.code != command::knob4) {
        showMessage("SNAPSHOT ABORTED");
        sampleCounter_ = 0;
        showIdlePrompt();
    }
    switch (command.code) {
        case command::nav:
            page = PageId::rnav;
            break;
        case command::id:
            start();
            break;
        case command::rnav:
            requiredQuality_ = requiredQuality_ == differential ? plainGps : differential;
            qualityLabel_ = requiredQuality_ == differential ? "WAAS" : "GPS";
            break;
        case command::goTo:
            reset();
            break;
        case command::navData:
            page = PageId::options;
            break;
        case command::snapshot:
            page = PageId::snapshot;
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::navId:
            page = PageId::flightPath;
            break;
        case command::selectKnob:
        case command::knob1:
            showMessage("SELECT NO IMPLIMENTED");
            break;
        case command::knob2:
            showMessage("LARGE VALUE NOT IMPLIMENTED");
            break;
        case command::knob4:
            turnTarget(command.value);
            showIdlePrompt();
            break;
        default:
            break;
    }
}

void SnapshotSurvey::turnTarget(int steps) {
    // A step count beyond the cap's cube root moves the target as far as any can.
    const long long step = std::clamp(steps, -100, 100);
    // Cubing keeps small turns fine and large ones fast: 2 steps add 8, and -3 take away 27.
    const long long turned = sampleTarget_ + step * step * step;
    // The target stays at least sampleCounter_ + 1, so a running countdown keeps at least one
    // sample to go and an idle target stays at least 1.
    const long long floor = sampleCounter_ + 1;
    sampleTarget_ = static_cast<int>(std::max(std::min<long long>(turned, maxTarget), floor));
}

void SnapshotSurvey::reset() {
    // Clears the statistics only; the counter, the target and lastAltitude_ keep their values.
    firstSample_ = true;
    for (RunningStatistic* statistic :
         {&latitude_, &longitude_, &altitude_, &verticalStep_, &horizontalStep_, &squaredStep_}) {
        statistic->reset();
    }
}

void SnapshotSurvey::start() {
    reset();
    const std::optional<std::filesystem::path> folder = findOrMakeFolder("snapshot");
    if (!folder) {
        showMessage("NO SNAPSHOT FOLDER");
        return;
    }
    // No name when the numbers are used up: a survey that could never be saved is not
    // started at all.
    const std::optional<std::string> name(nextFileName((*folder / "SNP").string(), "TXT"));
    if (!name) {
        showMessage("SNAPSHOT NOT SAVED");
        return;
    }
    reportName_ = *name;
    // The statistics were just reset, so the report averages only the samples taken from here on.
    sampleCounter_ = 1;
    showMessage("SNAPSHOT STARTED");
    prompt_ = "COUNTDOWN " + std::filesystem::path(reportName_).stem().string();
}

void SnapshotSurvey::finish() {
    SnapshotResult result;
    result.latitude = latitude_.mean();
    result.longitude = longitude_.mean();
    result.latitudeDeviation = latitude_.deviation();
    result.longitudeDeviation = longitude_.deviation();
    // The target equals the samples added since start, because the counter reaches target + 1
    // exactly on the last of them.
    result.samples = sampleTarget_;
    // A surveyor must never take a position for saved when it is not.
    const bool saved = createNewFile(reportName_, snapshotReportText(result));
    showMessage(saved ? "SNAPSHOT FINISHED" : "SNAPSHOT NOT SAVED");
    // The countdown ends whether or not the file was written.
    sampleCounter_ = 0;
}

void SnapshotSurvey::showStatistics() {
    const double eastScale = std::cos(radiansFromDegrees(latitude_.mean())) * feetPerDegree;
    lines_[0] = formatText("%d mean lat = %0.6f, std dev = %0.1f", minutes(latitude_),
                           latitude_.mean(), latitude_.deviation() * feetPerDegree);
    lines_[1] = formatText("%d mean lon = %0.6f, std dev = %0.1f", minutes(longitude_),
                           longitude_.mean(), longitude_.deviation() * eastScale);
    lines_[2] = formatText("%d mean alt = %0.1f, std dev = %0.1f", minutes(altitude_),
                           altitude_.mean(), altitude_.deviation());
    lines_[3] = formatText("%d mean vert sp = %0.1f, std dev = %0.1f", minutes(verticalStep_),
                           verticalStep_.mean(), verticalStep_.deviation());
    lines_[4] = formatText("%d mean horz sp = %0.1f, std dev = %0.1f", minutes(horizontalStep_),
                           horizontalStep_.mean(), horizontalStep_.deviation());
    // The vrms row takes its minutes from verticalStep_, which is added together with squaredStep_
    // and so has the same count.
    lines_[5] = formatText("%d mean vrms = %0.1f, std dev = %0.1f", minutes(verticalStep_),
                           std::sqrt(squaredStep_.mean()), std::sqrt(squaredStep_.deviation()));
}

void SnapshotSurvey::showIdlePrompt() {
    prompt_ = formatText("PRESS ID TO SNAPSHOT LOCATION %d", sampleTarget_);
}

void SnapshotSurvey::showCountdown() {
    prompt_ =
        formatText("COUNTDOWN %s %d", std::filesystem::path(reportName_).stem().string().c_str(),
                   sampleTarget_ - sampleCounter_ + 1);
}

}  // namespace corvan
