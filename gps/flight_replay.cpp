#include "gps/flight_replay.hpp"

#include <algorithm>
#include <cmath>

#include "config/adaptation.hpp"
#include "gps/fix_checks.hpp"
#include "gps/fix_sink.hpp"
#include "gps/flight_display.hpp"
#include "gps/flight_line.hpp"
#include "gps/flight_recorder.hpp"
#include "panel/message_line.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

constexpr int64_t secondsPerDay = 86400;
constexpr std::size_t longestLine = 79;

// "Starttime" as a count of seconds to skip; a negative one skips nothing.
int64_t startSkip() {
    return std::clamp<int64_t>(theAdaptation().Starttime, 0, 1'000'000'000);
}

}  // namespace

void FlightReplay::toggle() {
    Host* host = currentHost();
    if (recorder_.recording()) {
        // nothing is toggled
    } else if (running_) {
        file_.close();
        if (host != nullptr) {
            host->killTimer(timerId);
        }
        running_ = false;
        if (display_ != nullptr) {
            display_->setFlightLabel(" ");
            display_->replayStopped();
        }
    } else {
        // Flights are copied between machines as adaptation files are: found whatever the
        // case of their name.
        const std::string name = "flight/" + theAdaptation().SimData + ".flt";
        file_.close();
        file_.clear();
        file_.open(findExistingFile(name).value_or(name));
        if (!file_.is_open()) {
            showMessage("NO FLIGHT " + theAdaptation().SimData);
        }
        if (host == nullptr || !host->startTimer(timerId, tickMilliseconds)) {
            file_.close();
            if (host != nullptr) {
                host->messageBox("Timer did not start");
            }
            return;
        }
        running_ = true;
        timeOffset_ = -1;
        if (display_ != nullptr) {
            display_->replayStarted();
            display_->setFlightLabel("REPLAY");
        }
    }
    if (display_ != nullptr) {
        display_->pressNav();
    }
}

void FlightReplay::close() {
    file_.close();
    if (running_ && currentHost() != nullptr) {
        currentHost()->killTimer(timerId);
    }
    running_ = false;
}

// At most the first 79 characters of a line are kept: a file that is no flight (one long
// binary line) must not fill the memory.
bool FlightReplay::readLine(std::string& line) {
    line.clear();
    if (!file_.is_open()) {
        return false;
    }
    bool any = false;
    for (int c = file_.get(); c != std::char_traits<char>::eof(); c = file_.get()) {
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < longestLine + 1) {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();  // a file that went through a DOS machine
    }
    if (line.size() > longestLine) {
        line.resize(longestLine);
    }
    return any;
}

void FlightReplay::stopIfRunning() {
    file_.close();
    if (running_) {
        toggle();
    }
}

// Whether a line lies before the start point. Recorded times wrap at midnight, so "before"
// is taken on the clock: up to "Starttime" seconds short of the start point.
bool FlightReplay::beforeStart(double timeOfDay) const {
    const int64_t skip = startSkip();
    if (skip <= 0) {
        return false;
    }
    double behind =
        std::fmod(static_cast<double>(timeOffset_) - timeOfDay, static_cast<double>(secondsPerDay));
    if (behind < 0) {
        behind += secondsPerDay;
    }
    return behind > 0 && behind <= static_cast<double>(skip);
}

void FlightReplay::step() {
    if (!running_) {
        return;
    }
    std::string line;
    if (!readLine(line)) {
        stopIfRunning();
        if (theAdaptation().Playloop) {
            toggle();
        }
        return;
    }
    double t = flightLineTime(line);
    if (timeOffset_ == -1) {
        const double wholeSeconds = std::trunc(std::clamp(t, -1e9, 1e9));
        timeOffset_ = static_cast<int64_t>(wholeSeconds) + startSkip();
        if (timeOffset_ > secondsPerDay) {
            timeOffset_ -= secondsPerDay;
        }
        while (beforeStart(t)) {
            if (!readLine(line)) {
                stopIfRunning();
                return;
            }
            t = flightLineTime(line);
        }
    }
    if (!line.empty() && line.front() == 'a') {
        ReplayedFix fix = replayedFix(line, t);
        clearImpossibleExtras(fix.position);
        // a damaged line is passed over, as a second without fix
        if (situation_ != nullptr && plausiblePosition(fix.position) &&
            plausibleAltitude(fix.altitude.altitude)) {
            situation_->position(fix.position);
            situation_->altitude(fix.altitude);
        }
        return;
    }
    stopIfRunning();
    if (currentHost() != nullptr) {
        currentHost()->messageBox("Error: " + line);
    }
}

}  // namespace corvan
