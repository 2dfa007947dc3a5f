#pragma once

#include <string>
#include <string_view>

namespace corvan {

// ddmm.mmmm (degrees and minutes run together) to degrees. The hemisphere letter is not
// part of it.
double degreesFromDdmm(std::string_view text);
// "42d 30.6000\"": whole degrees and minutes, as the sky plot page shows a position. Empty
// for a value no position can have.
std::string degreesDisplayText(double degrees);

// hhmmss.ss to seconds since midnight.
double secondsFromHhmmss(std::string_view text);
// Whether hhmmss.ss names a time of day: hours below 24, minutes and seconds below 60.
bool isTimeOfDay(std::string_view text);

}  // namespace corvan
