#pragma once

#include "gps/gps_fix.hpp"

namespace corvan {

// Values no aircraft's fix can have. They come from damaged input (a sentence without
// checksum, an edited flight file) and must not reach the display. Only the position and
// the time decide whether there is a fix at all.
bool plausiblePosition(const GpsFix& fix);
bool plausibleAltitude(double feet);

// A receiver fills the fields it cannot supply with placeholders ("999.9" for a variation
// it has no model of): a speed, track, variation or date that no fix can have is taken as
// not given, 0 as for an empty field, and the position is kept.
void clearImpossibleExtras(GpsFix& fix);

}  // namespace corvan
