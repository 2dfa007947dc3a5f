#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navdb/ils_db.hpp"

namespace corvan {

struct Airport;
class navaid;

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

// The runway an ILS serves: the one its name tells, of the airport it serves (the given one,
// or the first of the airport database's that has it). Null when the name does not tell or
// no such runway is known.
const Runway* servedRunway(const Ils& ils, const Airport& airport);
const Runway* servedRunway(const Ils& ils, const navaid& airports);

// Where an approach is flown to: the ground point of the glide path at the glide slope's
// elevation; for a localizer without glide slope, which gives no such point, the end of the
// runway it serves at that runway's elevation. Nothing when neither is known.
struct ApproachGround {
    GeoPoint point;
    int elevationFeet = 0;
};
std::optional<ApproachGround> approachGround(const Ils& ils, const Runway* servedRunway);

}  // namespace corvan
