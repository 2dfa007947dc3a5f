#pragma once

#include <string>
#include <string_view>

#include "tools/flt-export/flight_track.hpp"

namespace corvan {

// The flight as a GPX 1.1 document: one track of one segment, each point with its
// elevation (metres), its time when the flight recorded a date, and its satellite count.
std::string gpxDocument(const FlightTrack& track, std::string_view name);

}  // namespace corvan
