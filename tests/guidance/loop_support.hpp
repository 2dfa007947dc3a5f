#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "config/flight_director.hpp"
#include "navdb/geodesy.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan::loop {

inline constexpr double pi = 3.14159265358979323846;
// The situation display hands the flight director 1 / (ticks since the last fix): 0.1 for
// one fix a second.
inline constexpr double displayGain = 0.1;

inline double radians(double d) {
    return d * pi / 180;
}

// One second of the closed loop: the director reads the aircraft, the aircraft flies the cues.
inline void fly(FlightDirector& director, flightsim::CueFollower& plane, double stdClimb) {
    director.cycleUpdate(pointFromDegrees(plane.latitude(), plane.longitude()), plane.altitude(),
                         angleFromReal(plane.track() * kUnitsPerDegree), plane.groundSpeed(),
                         plane.climbRate(), displayGain);
    plane.fly({director.cues().steering, director.cues().speed, director.cues().vertical},
              stdClimb);
}

// The aircraft's place in NM in a frame at origin, y along course, x to its right.
struct Frame {
    double lat0, lon0, course;
    void place(const flightsim::CueFollower& plane, double& x, double& y) const {
        const double north = (plane.latitude() - lat0) * 60;
        const double east = (plane.longitude() - lon0) * 60 * std::cos(radians(lat0));
        y = north * std::cos(radians(course)) + east * std::sin(radians(course));
        x = east * std::cos(radians(course)) - north * std::sin(radians(course));
    }
};

// Keeps each new announcement once.
inline void note(std::vector<std::string>& announced, const std::string& text) {
    if (!text.empty() && (announced.empty() || announced.back() != text)) {
        announced.push_back(text);
    }
}

inline std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) {
        all += (all.empty() ? "" : ", ") + t;
    }
    return all;
}

// A start position from a place given as bearing (degrees) and distance (NM) from a point.
inline flightsim::CueFollower startFrom(const GeoPoint& point, double bearing, double distance,
                                        double altitude, double heading, double airspeed) {
    GeoPoint p = point;
    move(p, PolarVector{angleFromReal(bearing * kUnitsPerDegree), static_cast<float>(distance)});
    return flightsim::CueFollower(p.lat / kUnitsPerDegree, p.lon / kUnitsPerDegree, altitude,
                                  heading, airspeed);
}

}  // namespace corvan::loop
