#pragma once

#include <string>
#include <vector>

#include "display/nav_source.hpp"

namespace corvan {

// The aim of the flight director, in port fractions, with its marks.
struct Aim {
    double x = 0;
    double y = 0;
    int flags = 0;  // bit 2 / 1: right / left circle; bit 8 / 4: upper / lower circle
    double rate = 0;
    std::string label;
};

// What the situation display needs of the flight director and its guidance route. Until
// they are in, the neutral source answers: no route, no target, not active.
class PathSource {
  public:
    virtual ~PathSource() = default;

    // One guidance cycle with the new fix; the answer is the desired track (the target of
    // the direction bug).
    virtual Angle cycleUpdate(const GeoPoint& /*position*/, double /*altitudeFeet*/, Angle track,
                              double /*groundSpeed*/, double /*climbRate*/, double /*gain*/) {
        return track;
    }
    virtual bool active() const { return false; }
    // The route being flown, positions absolute; empty when there is none.
    virtual const std::vector<RouteLeg>& legs() const;
    virtual bool hasTarget() const { return false; }
    virtual GeoPoint target() const { return {}; }
    virtual Aim aim() const { return {}; }
    // Speed the route asks for, knots (0: none).
    virtual double targetSpeed() const { return 0; }
    // GOTO on the situation display: ends an active approach, else takes the bug.
    virtual bool approachActive() const { return false; }
    virtual void endApproach() {}
    virtual void takeBug(Angle /*bug*/) {}
    // While true, the heading bug is set to the desired track at every fix.
    virtual bool bugFollowsRoute() const { return false; }
    // Distance to the end of the leg ahead ("1.2 NM"); empty when no leg is ahead.
    virtual std::string distanceText() const { return {}; }
    // The guidance mode word and its countdown, for the situation display.
    virtual std::string modeText() const { return {}; }
};

PathSource& pathSource();
void setPathSource(PathSource* source);  // null: the neutral one

}  // namespace corvan
