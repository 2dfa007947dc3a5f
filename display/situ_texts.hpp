#pragma once

#include <string>

#include "navdb/units.hpp"

namespace corvan {

// The texts of the situation display's boxes. The backquote is the font's degree sign.

// "hh:mm:ss " of seconds of the day.
std::string timeText(double secondsOfDay);
// "%4.0f KTs ".
std::string groundSpeedText(double knots);
// Tens of feet with a written 0: "12,350 FT " from 1000 ft up, "  950 FT " below.
std::string altitudeText(double feet);
// Tens of feet per minute with a written 0 from a climb rate in feet per second, limited
// to +-9999 ft/s.
std::string verticalSpeedText(double feetPerSecond);
// The climb rate as displayed: beyond +-9999 ft/s scaled back to the limit.
double limitedClimbRate(double feetPerSecond);
// The fix kind's caption by the low three bits of the quality, and the satellites.
std::string fixKindCaption(int quality);
std::string fixLineText(int quality, int satellites);
// "HT: %5d" when on, "OFF %5d" when off.
std::string heightText(bool on, int feet);
// "Range: %d", empty for 0.
std::string rangeText(int range);

inline const std::string noFixText = "No Fix";

}  // namespace corvan
