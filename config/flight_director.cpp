/*
 * Keeps the one flight director's guidance mode and turns each new fix into cues. The mode setters
 * only set the mode, its display word and tag, and the targets; cycleUpdate then computes a
 * steering target by mode, lets the route modes evaluate the guidance route for the desired track,
 * altitude, leg label and countdown, and smooths all three cues toward their targets by the gain.
 * Leg labels come from one of three namers chosen by the range of the leg id, with neutral ones
 * standing in for any not set.
 */
#include "config/flight_director.hpp"

#include <algorithm>
#include <cmath>

#include "config/adaptation.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr double sixtiethOfCircle = 71582788;  // the turn that gives a full cue
constexpr int32_t largestBugError = 35791394;  // a 120th of a circle: 3 degrees
// Every steering and speed target is clamped to this; the vertical target is not.
constexpr double cueLimit = 0.6;
// A countdown is shown only once the end of the leg is less than this many seconds away.
constexpr double countdownSeconds = 10;

FlightPathLink neutralFlightPath;
LegNamer neutralNamer;

// Traffic pattern legs whose end is counted down.
bool countedDown(int legId) {
    // Every flight path leg (id 0 and up) and the listed traffic pattern legs; setup page pattern
    // legs (below -10) are never counted down.
    return legId > 0 || legId == -10 || legId == -8 || legId == -7 || legId == -5 || legId == -4 ||
           legId == -2;
}

}  // namespace

FlightDirector& flightDirector() {
    // Built on first call, on the default guidance route.
    static FlightDirector director;
    return director;
}

std::string FlightDirector::guidanceLine() const {
    const char* name = "OFF";
    switch (mode_) {
        case panicClimb:
            name = "PANIC";
            break;
        case bugHeading:
        case bugOnRoute:
            name = "BUG";
            break;
        case routeMode:
            name = landing_ ? "LAND" : "PATH";
            break;
        case off:
            break;
    }
    return formatText("mode %s steer %.3f speed %.3f vertical %.3f countdown %s leg %s", name,
                      cues_.steering, cues_.speed, cues_.vertical,
                      countdown_.empty() ? "-" : countdown_.c_str(),
                      announced_.empty() ? "-" : announced_.c_str());
}

void FlightDirector::setFlightPath(FlightPathLink* link) {
    flightPath_ = link;
}
void FlightDirector::setPatternNamer(LegNamer* namer) {
    patternNamer_ = namer;
}
void FlightDirector::setTrafficPatternNamer(LegNamer* namer) {
    trafficNamer_ = namer;
}

void FlightDirector::setMode(Mode mode, const char* word, const char* tag) {
    mode_ = mode;
    word_ = word;
    tag_ = tag;
}

void FlightDirector::pathMode() {
    setMode(routeMode, " PATH ", "");
    landing_ = false;
}

void FlightDirector::panic(double altitudeFeet, double airportElevationFeet) {
    stop(false);
    setMode(panicClimb, " PANIC ", "P");
    // Example: at 1200 feet over an airport at 500 with SafeAlt 1000 the target is 1500; at 2000
    // feet it stays 2000.
    targetAltitude_ = std::max(altitudeFeet, airportElevationFeet + theAdaptation().SafeAlt);
}

void FlightDirector::bugMode(Angle bugAngle, double holdAltitudeFeet) {
    setMode(bugHeading, "  BUG  ", "B");
    landing_ = false;
    bug_ = bugAngle;
    targetAltitude_ = holdAltitudeFeet;
}

void FlightDirector::followRouteWithBug() {
    setMode(bugOnRoute, "  BUG  ", "B");
    landing_ = false;
}

void FlightDirector::land(const RoutePoint& threshold) {
    setMode(routeMode, " LAND ", "");
    landing_ = true;
    threshold_ = threshold;
}

void FlightDirector::stop(bool clear) {
    // A running pattern keeps the mode and cues and has its guidance restarted; only without one
    // does the director go off with zeroed cues and speed target. With clear, the pattern's
    // indexes are dropped first.
    FlightPathLink& path = flightPath_ != nullptr ? *flightPath_ : neutralFlightPath;
    if (clear) {
        path.clearPatternIndexes();
    }
    route_.clear();
    landing_ = false;
    countdown_.clear();
    announced_.clear();
    flags_ = 0;
    if (!path.patternRunning()) {
        setMode(off, "      ", "");
        cues_ = {};
        targetSpeed_ = 0;
    } else {
        path.restartGuidance();
    }
}

void FlightDirector::setPresentLeg(int legId) {
    presentLeg_ = legId;
    if (legId == LegId::auxiliary) {
        announced_.clear();
        countdown_.clear();
    }
}

std::string FlightDirector::dispatchLabel(int legId, bool approaching, bool inPhase) {
    LegNamer* namer = nullptr;
    // Ids 0 and up go to the flight path, below -10 to the setup pattern, -1 to -10 to the traffic
    // pattern.
    if (legId >= 0) {
        namer = flightPath_;
    } else if (legId < -10) {
        namer = patternNamer_;
    } else {
        namer = trafficNamer_;
    }
    return (namer != nullptr ? *namer : neutralNamer).legLabel(legId, approaching, inPhase);
}

// Flies the route: the steering target from the course to steer, the label and countdown
// of the leg ahead. Answers the route's speed at the guidance point (0: none).
double FlightDirector::evaluateRoute(const RoutePoint& now, Angle& desired) {
    RouteEvaluation e;
    // No evaluation: countdown and flags go, the announcement stays, and desired is left at the
    // track.
    if (!route_.evaluate(now, e)) {
        countdown_.clear();
        flags_ = 0;
        return 0;
    }
    flags_ = e.flags;
    presentLeg_ = e.legId;
    const std::string text = dispatchLabel(e.legId, e.approaching, e.inPhase);
    // An empty label keeps the last announcement.
    if (!text.empty()) {
        announced_ = text;
    }
    countdown_.clear();
    if (e.approaching && now.speed > 0) {
        // Distance over speed per hour, in seconds: 0.25 to go at speed 120 gives 7.5, shown as
        // "7".
        const double seconds = e.distanceToGo * 3600 / now.speed;
        if (seconds < countdownSeconds && countedDown(e.legId)) {
            countdown_ = formatText("%d", static_cast<int>(seconds));
        }
    }
    desired = e.steeringCourse;
    targetAltitude_ = e.altitude;
    routeClimb_ = e.climbPerNm * now.speed / 3600;
    return e.speed;
}

void FlightDirector::verticalCues(const RoutePoint& now, double climbRate, double gain,
                                  double routeSpeed) {
    const Adaptation& a = theAdaptation();
    const double delta = targetAltitude_ - now.altitude;
    double speed = a.CruiseSpeed;
    if (delta > 500) {
        speed = a.SpeedVy;
    } else if (delta > 0) {
        // Between 0 and 500 feet below the target the speed blends linearly: 250 feet below gives
        // half cruise speed and half SpeedVy.
        speed = a.CruiseSpeed * (1 - 0.002 * delta) + 0.002 * delta * a.SpeedVy;
    }
    // A route flown at its own speed (a traffic pattern at the climb speed) is not left at
    // cruise speed for a descent.
    if (routeSpeed > 0 && routeSpeed < speed) {
        speed = routeSpeed;
    }
    targetSpeed_ = speed;
    if (speed > 0) {
        // Example: target 100 at ground speed 80 gives 0.2; the cue moves by gain times its
        // distance from that.
        const double wanted = std::clamp((speed - now.speed) / speed, -cueLimit, cueLimit);
        cues_.speed += gain * (wanted - cues_.speed);
    }
    // StdClimb is per minute, hence the divisions by 60: with 600 and 250 feet to go the wanted
    // climb is 10 * 0.5 = 5 feet per second, before the route's own rate.
    const double rate = delta >= 0 ? a.StdClimb : -a.StdClimb;
    // Along a route the guidance point itself climbs or descends (a final to the threshold):
    // that rate comes on top of the one that takes out the height error, or the aircraft
    // would trail the descent all the way down and cross the threshold high.
    const double wantedClimb =
        (std::fabs(delta) >= 500 ? rate / 60 : std::fabs(delta) * rate / 60 * 0.002) +
        (routeSpeed > 0 ? routeClimb_ : 0);
    // Skipped when StdClimb is 0, as it divides; the target is the climb excess as a share of the
    // standard climb.
    if (a.StdClimb != 0) {
        const double target = (climbRate - wantedClimb) / a.StdClimb * 60;
        cues_.vertical += gain * (target - cues_.vertical);
    }
}

Angle FlightDirector::cycleUpdate(const GeoPoint& position, double altitudeFeet, Angle track,
                                  double groundSpeed, double climbRateFeetPerSecond, double gain) {
    RoutePoint now;
    now.position = position;
    now.altitude = altitudeFeet;
    now.speed = groundSpeed;
    now.course = track;
    // One cycle per fix, fixes once a second: the track change is the turn rate.
    const double turn =
        havePresent_ ? static_cast<double>(angleDifference(static_cast<int32_t>(track),
                                                           static_cast<int32_t>(present_.course)))
                     : 0.0;
    Angle desired = track;
    double steer = 0;
    double routeSpeed = 0;
    // Reset each cycle so only a route evaluated in this cycle adds its climb.
    routeClimb_ = 0;
    switch (mode_) {
        case panicClimb:
            // Only the turn is steered against: the cue centres when the track stops changing.
            steer = turn / sixtiethOfCircle;
            break;
        case bugHeading: {
            // The cue centres when the turn per fix equals half the bug error, at most 3 degrees
            // either way.
            const int32_t error = std::clamp(
                angleDifference(static_cast<int32_t>(bug_), static_cast<int32_t>(track)) / 2,
                -largestBugError, largestBugError);
            steer = (turn - error) / sixtiethOfCircle;
            desired = bug_;
            break;
        }
        case bugOnRoute:
        case routeMode: {
            routeSpeed = evaluateRoute(now, desired);
            // 90 degrees off the course to steer gives 1 before the clamp to 0.6.
            steer = angleDifference(static_cast<int32_t>(track), static_cast<int32_t>(desired)) /
                    kGuidanceUnitsPerDegree / 90;
            // With fewer than two waypoints there is no leg to steer along.
            if (route_.waypointCount() < 2) {
                steer = 0;
            }
            break;
        }
        case off:
            break;
    }
    // First-order smoothing: gain 1 takes the target at once, gain 0 freezes the cue.
    cues_.steering += gain * (std::clamp(steer, -cueLimit, cueLimit) - cues_.steering);
    if (mode_ != off) {
        verticalCues(now, climbRateFeetPerSecond, gain, routeSpeed);
    } else {
        // With the director off, the speed and vertical cues decay toward 0 by the gain each
        // cycle.
        cues_.speed -= gain * cues_.speed;
        cues_.vertical -= gain * cues_.vertical;
    }
    present_ = now;
    havePresent_ = true;
    // Hands this fix to the route as its present point.
    route_.setPresent(present_);
    return desired;
}

}  // namespace corvan
