#pragma once

#include "gps/gps_fix.hpp"

namespace corvan {

// Values no aircraft's fix can have. They come from damaged input (a sentence without
// checksum, an edited flight file) and must not reach the display.
bool plausiblePosition(const GpsFix& fix);
bool plausibleAltitude(double feet);

}  // namespace corvan
