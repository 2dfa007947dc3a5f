#pragma once

#include <string>
#include <string_view>

#include "gps/gps_fix.hpp"

namespace corvan {

// A recorded flight is text, one line a second:
//   a,<time of day>,<lat>,<lon>,<speed>,<track>,<date>,<variation>,<quality>,<satellites>,<altitude
//   ft>*
// built from the position text of the last fix and the altitude text of the last altitude
// fix. Recorder, replay and the flight simulator all use these.
enum class FixPart { position, altitude };

std::string positionText(const GpsFix& fix);
std::string altitudeText(const GpsAltitudeFix& fix);
std::string flightLine(double timeOfDay, const std::string& position, const std::string& altitude);

// Field 2 of a flight line, the time of day.
double flightLineTime(std::string_view line);

// Fields 3 to 11 of a flight line of kind "a" as a replay uses them: the recorded date,
// variation, quality and satellite count are replaced by date 0, 16.0 degrees west, quality
// 1 and 4 satellites.
struct ReplayedFix {
    GpsFix position;
    GpsAltitudeFix altitude;
};
ReplayedFix replayedFix(std::string_view line, double timeOfDay);

}  // namespace corvan
