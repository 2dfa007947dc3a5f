#pragma once

#include <string_view>

namespace corvan {

// The two ways readDms below takes, apart for the tests that prove them equal. The layout
// the files write, characters at fixed places: 1 to 3 degree digits, "-", 2 minute digits,
// "-", 2 second digits, ".", 5 fraction digits and a hemisphere letter "N", "S", "E" or
// "W" ending the text; false for anything else, which the general reading then takes.
bool readDmsLayout(std::string_view text, double& arcSeconds);
bool readDmsGeneral(std::string_view text, double& arcSeconds);

// Degrees, minutes and seconds as the database files write a latitude or longitude
// ("41-40-09.71000N"), read to arc-seconds; the hemisphere letter is the caller's. The
// numbers read as the C library reads them: the seconds correctly rounded, the rest of a
// word after a number ignored. False when the text is no such position.
inline bool readDms(std::string_view text, double& arcSeconds) {
    return readDmsLayout(text, arcSeconds) || readDmsGeneral(text, arcSeconds);
}

}  // namespace corvan
