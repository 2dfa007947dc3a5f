#pragma once

#include <cstdint>

#include "navdb/airport.hpp"
#include "navdb/nav_record.hpp"

namespace corvan::planner {

// The fields of an ILS that the map draws.
struct IlsMarks {
    ShortAngle course = 0;  // true localizer course
    int16_t gsvalue = 0;    // above 0 when the glide slope is drawn
    GeoPoint gspos;
};

// Records of the ILS, airport and airway databases, seen through what the map needs.
IlsMarks ilsMarks(const NavRecord& ils);
const Airport& asAirport(const NavRecord& airport);
// The previous point of the same airway, or null at an airway's first point.
const NavRecord* airwayPrevious(const NavRecord& point);

}  // namespace corvan::planner
