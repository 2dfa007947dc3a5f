#pragma once

#include <array>
#include <string>

#include "gps/running_statistic.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The work of the snapshot page: statistics of how steady the GPS position is, and the
// survey of a location by averaging a fixed number of fixes of one quality into a report
// file "snapshot/SNPnnnnn.TXT". A sample is taken from each altitude fix of the required
// quality that follows a position fix; the texts it shows change with each sample.
class SnapshotSurvey : public PageHandler {
  public:
    static constexpr int differential = 2;  // "WAAS"
    static constexpr int plainGps = 1;      // "GPS"
    static constexpr int lineCount = 6;
    static constexpr int defaultTarget = 8;
    // Knob 4 turns the target by the cube of its step. Three digits are what the prompt
    // line can show after "PRESS ID TO SNAPSHOT LOCATION" (over 16 minutes of fixes).
    static constexpr int maxTarget = 999;

    // Fixes are taken only while the page is shown. Taking them up again after a pause
    // measures no step across the pause.
    void setCollecting(bool on);
    void position(double latitude, double longitude);
    // True when the fix was taken as a sample, and the texts changed.
    bool altitude(double feet, int quality);

    void handle(PanelCommand& command, PageId& page) override;

    const std::string& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    const std::string& qualityLabel() const { return qualityLabel_; }
    const std::string& prompt() const { return prompt_; }
    int requiredQuality() const { return requiredQuality_; }
    // 0 while no snapshot runs, else 1 + the samples taken since its start.
    int sampleCounter() const { return sampleCounter_; }
    int sampleTarget() const { return sampleTarget_; }
    const std::string& reportName() const { return reportName_; }
    const RunningStatistic& latitude() const { return latitude_; }
    const RunningStatistic& longitude() const { return longitude_; }

  private:
    void reset();
    void start();
    void finish();
    void showStatistics();
    void showIdlePrompt();
    void showCountdown();
    void turnTarget(int steps);

    RunningStatistic latitude_;        // degrees
    RunningStatistic longitude_;       // degrees, west positive
    RunningStatistic altitude_;        // feet
    RunningStatistic verticalStep_;    // feet
    RunningStatistic horizontalStep_;  // feet
    RunningStatistic squaredStep_;     // square feet, of the vertical step

    std::array<std::string, lineCount> lines_;
    std::string qualityLabel_ = "WAAS";
    std::string prompt_ = "PRESS ID TO SNAPSHOT LOCATION";

    double lastLatitude_ = 0;
    double lastLongitude_ = 0;
    double horizontalStepFeet_ = 0;
    double lastAltitude_ = 0;
    bool positionFresh_ = false;
    // The next sample has no sample before it to measure a step from.
    bool firstSample_ = true;
    bool collecting_ = false;
    int requiredQuality_ = differential;
    int sampleCounter_ = 0;
    int sampleTarget_ = defaultTarget;
    std::string reportName_;
};

}  // namespace corvan
