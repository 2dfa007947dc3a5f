/*
 * Finds the ILS records that serve an airport and works out where an approach meets the ground. An
 * ILS serves an airport when its airport word names that airport and the two lie within 10 NM of
 * each other. approachRunway reads the runway from the ILS name, and servedRunway matches it
 * against the airport's runway ring. approachGround prefers the glide path's ground point and
 * falls back to the served runway.
 */
#include "navdb/ils_approaches.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "navdb/airport.hpp"
#include "navdb/geodesy.hpp"
#include "navdb/ring.hpp"

namespace corvan {

namespace {

// An ILS of the same letters further away serves another airport.
constexpr double nearAirportNm = 10;
constexpr std::string_view runwayMark = "_RWY_";

bool namesAirport(const std::string& word, std::string_view ident) {
    // The nearest-airport record carries the identifier of the airport it copies after "*-".
    if (ident.substr(0, 2) == "*-") {
        ident.remove_prefix(2);
    }
    // Example: the word "HYA" names "HYA", "KHYA", and "*-KHYA" once its prefix is removed; an
    // empty word names nothing.
    return !word.empty() && (word == ident || (ident.size() == 4 && word == ident.substr(1)));
}

bool servesAirport(const Ils& ils, const Airport& airport) {
    return namesAirport(ils.airport, airport.ident) &&
           distance(ils.pos, airport.pos) <= nearAirportNm;
}

}  // namespace

std::vector<const Ils*> approachesOf(const IlsDb& ils, const Airport& airport) {
    std::vector<const Ils*> found;
    // The whole ring is walked and filtered; it does not stop at the first match.
    ring::forEach(ils.head(), [&](RingLink* e) {
        const auto* r = static_cast<const Ils*>(static_cast<NavRecord*>(e));
        // The runway approach record ("*") and derived points (">") are no published approach.
        if (r->ident[0] == '*' || r->isDerived() || !servesAirport(*r, airport)) {
            return;
        }
        found.push_back(r);
    });
    // Runways compare as text, so "9" sorts after "24"; approaches to one runway then go by
    // identifier.
    std::sort(found.begin(), found.end(), [](const Ils* a, const Ils* b) {
        const std::string ra = approachRunway(*a);
        const std::string rb = approachRunway(*b);
        return ra != rb ? ra < rb : std::strcmp(a->ident, b->ident) < 0;
    });
    return found;
}

std::string approachRunway(const Ils& ils) {
    const size_t at = ils.name.rfind(runwayMark);
    // rfind takes the last mark, so only the text after the final "_RWY_" is used.
    return at == std::string::npos ? std::string() : ils.name.substr(at + runwayMark.size());
}

Angle approachCourse(const Ils& ils) {
    // The 16-bit course becomes the top half of the full angle; going through uint16_t keeps a
    // negative short angle from sign-extending.
    return static_cast<Angle>(static_cast<uint16_t>(ils.course)) << 16;
}

GeoPoint glidePathGroundPoint(const Ils& ils) {
    GeoPoint ground = ils.pos;
    // Adding half a turn reverses the course.
    move(ground,
         {approachCourse(ils) + 0x80000000u, static_cast<float>(distance(ils.pos, ils.gspos))});
    return ground;
}

const Runway* servedRunway(const Ils& ils, const Airport& airport) {
    const std::string served = approachRunway(ils);
    const Runway* runway = nullptr;
    if (served.empty() || !servesAirport(ils, airport)) {
        return nullptr;
    }
    ring::forEach(airport.runways, [&](RingLink* e) {
        // Only the first runway in the ring with that name is kept.
        if (runway == nullptr && served == static_cast<Runway*>(e)->name) {
            runway = static_cast<Runway*>(e);
        }
    });
    return runway;
}

const Runway* servedRunway(const Ils& ils, const navaid& airports) {
    const Runway* runway = nullptr;
    ring::forEach(airports.head(), [&](RingLink* e) {
        // Once a runway is found, later airports are skipped, though the walk runs to the ring's
        // end.
        if (runway == nullptr) {
            runway = servedRunway(ils, *static_cast<const Airport*>(static_cast<NavRecord*>(e)));
        }
    });
    return runway;
}

std::optional<ApproachGround> approachGround(const Ils& ils, const Runway* servedRunway) {
    // A nonzero glide angle means there is a glide slope, whose elevation is gsvalue; otherwise
    // the runway's position and its e1 are used.
    if (ils.glide != 0) {
        return ApproachGround{glidePathGroundPoint(ils), ils.gsvalue};
    }
    if (servedRunway == nullptr) {
        return std::nullopt;
    }
    return ApproachGround{servedRunway->pos, servedRunway->e1};
}

}  // namespace corvan
