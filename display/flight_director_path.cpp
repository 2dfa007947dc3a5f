#include "display/flight_director_path.hpp"

#include <algorithm>

namespace corvan {

namespace {
constexpr double aimLimit = 0.6;   // the aim stays inside the port
constexpr double climbMark = 100;  // feet off the guidance altitude that light a circle
}  // namespace

Angle FlightDirectorPath::cycleUpdate(const GeoPoint& position, double altitudeFeet, Angle track,
                                      double groundSpeed, double climbRate, double gain) {
    const Angle desired =
        director_.cycleUpdate(position, altitudeFeet, track, groundSpeed, climbRate, gain);
    refreshLegs();
    return desired;
}

// The route's strokes in the port's route kinds: 6 moves with the path's pen, 2 opens an arc
// round a centre, 1 draws to a point (along the arc when one is open).
void FlightDirectorPath::refreshLegs() {
    legs_.clear();
    const GuidanceRoute& route = director_.guidance();
    if (director_.mode() == FlightDirector::off || !route.ended()) {
        return;
    }
    for (const RouteStroke& s : route.strokes()) {
        legs_.push_back({s.kind == RouteStroke::moveTo ? 6 : static_cast<int>(s.kind), s.position});
    }
}

Aim FlightDirectorPath::aim() const {
    const GuidanceCues& cues = director_.cues();
    Aim a;
    // Steer towards the aim: a track right of the course puts it to the left.
    a.x = std::clamp(-cues.steering, -aimLimit, aimLimit);
    a.y = std::clamp(-cues.vertical * 0.5, -aimLimit, aimLimit);
    a.flags = director_.flags() & 3;
    const double below = director_.targetAltitude() - director_.present().altitude;
    if (below > climbMark) {
        a.flags |= 8;
    } else if (below < -climbMark) {
        a.flags |= 4;
    }
    a.rate = std::clamp(cues.speed * 5, -1.0, 1.0);
    a.label = director_.countdown();
    return a;
}

void FlightDirectorPath::endApproach() {
    director_.stop(false);
    legs_.clear();
}

// Along a route flown in PATH mode the bug is not taken but given: it follows the route, so
// that an autopilot flying the bug flies the route. GOTO once more gives it back to the pilot.
void FlightDirectorPath::takeBug(Angle bug) {
    switch (director_.mode()) {
        case FlightDirector::routeMode:
            if (director_.guidance().waypointCount() >= 2) {
                director_.followRouteWithBug();
                return;
            }
            break;
        case FlightDirector::bugOnRoute:
            director_.pathMode();
            return;
        default:
            break;
    }
    director_.bugMode(bug, director_.present().altitude);
}

std::string FlightDirectorPath::distanceText() const {
    return director_.followsRoute() ? director_.guidance().distanceText() : std::string();
}

std::string FlightDirectorPath::modeText() const {
    if (director_.mode() == FlightDirector::off) {
        return {};  // the line stays as empty as without guidance
    }
    std::string text = director_.word();
    if (!director_.countdown().empty()) {
        text += director_.countdown();
    }
    return text;
}

}  // namespace corvan
