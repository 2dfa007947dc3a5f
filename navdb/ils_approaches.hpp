#pragma once

#include <string>
#include <vector>

#include "navdb/ils_db.hpp"

namespace corvan {

struct Airport;

// The ILS records of the database that serve an airport: their airport word names it (the
// FAA form drops the ICAO prefix letter: KHYA is HYA) and they lie near it. Sorted by runway,
// then identifier.
std::vector<const Ils*> approachesOf(const IlsDb& ils, const Airport& airport);

// The runway an ILS serves, as its name tells ("KHYA_RWY_24" serves 24); empty when the name
// does not tell.
std::string approachRunway(const Ils& ils);

// The true course of the localizer as a full angle.
Angle approachCourse(const Ils& ils);

// Where the glide path meets the ground: from the localizer back along the course by the
// localizer's distance from the glide-slope antenna.
GeoPoint glidePathGroundPoint(const Ils& ils);

}  // namespace corvan
