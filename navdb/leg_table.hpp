#pragma once

#include <string>

#include "navdb/flight_path.hpp"

namespace corvan {

// The leg table of a flight path, as the cockpit's flight path page and the planner's path
// window show it: legs recomputed beforehand, courses with the variation given.
std::string legTableHeader();
// One waypoint's row without the last column, which each program fills with its own mark.
std::string legRowText(const Waypoint& waypoint, Angle variation);
std::string legTotalText(const FlightPath& path);

}  // namespace corvan
