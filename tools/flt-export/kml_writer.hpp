#pragma once

#include <string>
#include <string_view>

#include "tools/flt-export/flight_track.hpp"

namespace corvan {

// The flight as a KML document: a line through every point at its altitude above the sea
// (absolute, so map programs show it in three dimensions), with the time span it covers.
std::string kmlDocument(const FlightTrack& track, std::string_view name);

}  // namespace corvan
