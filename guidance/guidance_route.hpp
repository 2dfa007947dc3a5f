#pragma once

#include <string>
#include <vector>

#include "guidance/route_point.hpp"

namespace corvan {

// What one evaluation of the route tells the flight director.
struct RouteEvaluation {
    int flags = 0;  // turn of the leg approached: 16 none, 2 to the right, 1 to the left
    Angle steeringCourse = 0;
    bool inPhase = false;  // the leg's phase is the current phase
    int legId = 0;
    int legPhase = 0;
    bool approaching = false;  // flying the straight into the leg, not yet on its turn
    double distanceToGo = 0;   // NM to the end of the element flown
    double crossTrack = 0;     // NM, positive right of the track
    double altitude = 0;       // feet, of the guidance point
    double speed = 0;          // knots, of the guidance point
    double climbPerNm = 0;     // feet the guidance point climbs per NM the aircraft flies
};

// One drawn element of the route, in the order it is flown (absolute positions).
struct RouteStroke {
    enum Kind { moveTo = 0, lineTo = 1, arcCentre = 2 };
    Kind kind = moveTo;
    GeoPoint position;
};

// The chain of waypoints every pattern publishes and the flight director flies. Each
// waypoint owns one leg: the turn at the waypoint (an arc tangent to the straights before
// and after it) and, as the leg's junction with the next, the straight to the next turn.
// The aircraft approaches a leg while it flies the straight into it and has reached it on
// its turn.
class GuidanceRoute {
  public:
    // Begin (id 10001), end (10000) or append a waypoint.
    void addPoint(const RoutePoint& point, int id, int phase);
    // A copy of point turned by the course change, moved that distance along the new course,
    // raised by the altitude change and given the speed.
    static RoutePoint offsetPoint(const RoutePoint& point, Angle courseChange, double distance,
                                  double altitudeChange, double speed);
    // Finds the element the present position is nearest to and the course to steer; false
    // (and nothing changed) with fewer than two waypoints.
    bool evaluate(const RoutePoint& present, RouteEvaluation& out);

    // The present position record of the flight director: when it is the first waypoint
    // after the begin, the first leg becomes an intercept from it.
    void setPresent(const RoutePoint& present) {
        present_ = present;
        presentKnown_ = true;
    }
    // Where the patterns start from; 0 N 0 E until the first present position arrives.
    const RoutePoint& present() const { return present_; }
    bool presentKnown() const { return presentKnown_; }

    int phase() const { return phase_; }
    void setPhase(int phase);
    bool ended() const { return ended_; }
    int waypointCount() const { return static_cast<int>(points_.size()); }
    // A waypoint as it was added, with its id and phase.
    const RoutePoint& waypoint(int index) const {
        return points_.at(static_cast<size_t>(index)).point;
    }
    int waypointId(int index) const { return points_.at(static_cast<size_t>(index)).id; }
    int waypointPhase(int index) const { return points_.at(static_cast<size_t>(index)).phase; }
    int legCount() const { return ended_ ? static_cast<int>(legs_.size()) : 0; }
    const std::string& distanceText() const { return distanceText_; }
    const RoutePoint& start() const { return start_; }
    // The legs of the current phase and their junctions, for the situation port.
    const std::vector<RouteStroke>& strokes() const { return strokes_; }
    // Forgets the chain (the route is idle until the next begin).
    void clear();

    struct Leg {
        int id = 0;
        int phase = 0;
        bool hasArc = false;
        bool rightTurn = false;
        bool usable = true;
        double radius = 0;                 // NM
        double centreX = 0, centreY = 0;   // NM east and north of the route start
        double arcFrom = 0, arcSweep = 0;  // bearing from the centre, radians; signed sweep
        double inX = 0, inY = 0;           // where the turn begins
        double outX = 0, outY = 0;         // where it ends and the straight begins
        double endX = 0, endY = 0;         // where the straight ends (the next turn begins)
        double course = 0;                 // radians, of the straight
        double length = 0;                 // NM, arc and straight
        // The straight's length and direction, worked out once for the search of every fix.
        double straight = 0;
        double alongX = 0, alongY = 0;
        double altitude = 0, nextAltitude = 0;
        double speed = 0, nextSpeed = 0;
    };
    const std::vector<Leg>& legs() const { return legs_; }

  private:
    struct Waypoint {
        RoutePoint point;
        int id = 0;
        int phase = 0;
        double x = 0, y = 0;  // NM east and north of the route start
    };
    void buildLegs();
    void buildStrokes();
    GeoPoint pointAt(double x, double y) const;

    RoutePoint start_;
    RoutePoint present_;
    bool presentKnown_ = false;
    bool firstIsPresent_ = false;
    bool ended_ = false;
    int phase_ = 0;
    // Kept between routes: clear() keeps the capacity, so a new route reuses the memory.
    std::vector<Waypoint> points_;
    std::vector<Leg> legs_;
    std::vector<RouteStroke> strokes_;
    std::string distanceText_;
};

GuidanceRoute& guidanceRoute();

}  // namespace corvan
