#pragma once

#include <functional>
#include <string>

#include "config/leg_namer.hpp"
#include "guidance/guidance_route.hpp"
#include "guidance/leg_id.hpp"

namespace corvan {

// The three cues the situation display shows, each between about -0.6 and 0.6 (steering:
// positive when the track lies right of the course to steer; speed: positive when faster is
// wanted; vertical: positive when the aircraft climbs faster than wanted).
struct GuidanceCues {
    double steering = 0;
    double speed = 0;
    double vertical = 0;
};

// Holds the guidance mode, flies the guidance route once per fix and turns the result into
// the cues, the desired track and the announcement of the leg ahead.
class FlightDirector {
  public:
    enum Mode { off = 0, panicClimb = 1, bugHeading = 2, bugOnRoute = 3, routeMode = 4 };

    explicit FlightDirector(GuidanceRoute& route = guidanceRoute()) : route_(route) {}

    void pathMode();
    // Stops the current mode, then climbs to the larger of the altitude and the airport's
    // elevation plus the safe height.
    void panic(double altitudeFeet, double airportElevationFeet);
    void bugMode(Angle bug, double holdAltitudeFeet);
    // Keeps flying the route in PATH mode, the heading bug following its desired track.
    void followRouteWithBug();
    void land(const RoutePoint& threshold);
    void stop(bool clear);

    // One cycle with a new fix (one a second); the answer is the desired track.
    Angle cycleUpdate(const GeoPoint& position, double altitudeFeet, Angle track,
                      double groundSpeed, double climbRateFeetPerSecond, double gain);

    Mode mode() const { return mode_; }
    bool landing() const { return mode_ == routeMode && landing_; }
    bool followsRoute() const { return mode_ == bugOnRoute || mode_ == routeMode; }
    const std::string& word() const { return word_; }
    const std::string& tag() const { return tag_; }
    const GuidanceCues& cues() const { return cues_; }
    const std::string& countdown() const { return countdown_; }
    const std::string& announced() const { return announced_; }
    const RoutePoint& present() const { return present_; }
    // The id of the leg the present position is on, as the last evaluation found it. A
    // pattern started at once puts it on the unannounced leg into the pattern (-11): the
    // leg text and countdown of what was flown before go, the next cycle names the new leg.
    int presentLeg() const { return presentLeg_; }
    void setPresentLeg(int legId);
    const RoutePoint& threshold() const { return threshold_; }
    double targetAltitude() const { return targetAltitude_; }
    double targetSpeed() const { return targetSpeed_; }
    int flags() const { return flags_; }
    GuidanceRoute& guidance() { return route_; }
    const GuidanceRoute& guidance() const { return route_; }
    // "mode <word> steer <cue> speed <cue> vertical <cue> countdown <text> leg <text>", a
    // dash for an empty text; the leg text last, as it may hold blanks.
    std::string guidanceLine() const;

    // The parts that name the legs: flight path (ids from 0 up), the running pattern of the
    // setup page (below -10) and the traffic pattern (-1 to -10). Null: the neutral one.
    void setFlightPath(FlightPathLink* link);
    void setPatternNamer(LegNamer* namer);
    void setTrafficPatternNamer(LegNamer* namer);

  private:
    void setMode(Mode mode, const char* word, const char* tag);
    double evaluateRoute(const RoutePoint& now, Angle& desired);
    std::string dispatchLabel(int legId, bool approaching, bool inPhase);
    void verticalCues(const RoutePoint& now, double climbRate, double gain, double routeSpeed);

    GuidanceRoute& route_;
    Mode mode_ = off;
    bool landing_ = false;
    std::string word_ = "      ";
    std::string tag_;
    RoutePoint present_;
    RoutePoint threshold_;
    bool havePresent_ = false;
    GuidanceCues cues_;
    std::string countdown_;
    std::string announced_;
    int flags_ = 0;
    int presentLeg_ = LegId::auxiliary;
    double targetAltitude_ = 0;
    double targetSpeed_ = 0;
    double routeClimb_ = 0;  // feet per second the route's guidance point climbs
    Angle bug_ = 0;
    FlightPathLink* flightPath_ = nullptr;
    LegNamer* patternNamer_ = nullptr;
    LegNamer* trafficNamer_ = nullptr;
};

FlightDirector& flightDirector();

}  // namespace corvan
