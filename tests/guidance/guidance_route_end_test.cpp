#include <gtest/gtest.h>

#include <cmath>

#include "guidance/guidance_route.hpp"
#include "guidance/leg_id.hpp"

namespace corvan {
namespace {

RoutePoint north(double nm) {
    RoutePoint p;
    p.position = pointFromDegrees(41.5 + nm / 60, -70.0);
    p.speed = 90;
    p.altitude = 1000;
    return p;
}

// The last waypoint has no turn: it is approached on the straight into it and reached once
// the aircraft is past it.
TEST(GuidanceRouteEnd, TheLastWaypointIsReachedWhenPassed) {
    GuidanceRoute route;
    route.addPoint(north(0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(north(0), 1, 0);
    route.addPoint(north(5), 2, 0);
    route.addPoint(north(10), 3, 0);
    route.addPoint(north(10), LegId::endRoute, LegId::routePhase);
    struct Case {
        double at;
        bool approaching;
        int legId;
    };
    for (const Case c : {Case{7, true, 3}, Case{9.9, true, 3}, Case{10.1, false, 3},
                         Case{3, true, 2}}) {
        RouteEvaluation e;
        ASSERT_TRUE(route.evaluate(north(c.at), e));
        EXPECT_EQ(e.approaching, c.approaching) << c.at;
        EXPECT_EQ(e.legId, c.legId) << c.at;
    }
}

}  // namespace
}  // namespace corvan
