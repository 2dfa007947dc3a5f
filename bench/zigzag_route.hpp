#pragma once

#include "guidance/guidance_route.hpp"
#include "guidance/leg_id.hpp"

namespace corvan::bench {

// A zigzag of 51 points (50 legs) of 2 NM with turns both ways, like a search pattern,
// south of Hyannis.
inline void buildZigzagRoute(GuidanceRoute& route) {
    RoutePoint p;
    p.position = pointFromDegrees(41.6, -70.3);
    p.speed = 100;
    p.altitude = 2000;
    route.addPoint(p, LegId::beginRoute, LegId::routePhase);
    for (int i = 0; i <= 50; ++i) {
        route.addPoint(p, LegId::firstPatternLeg - i, 0);
        const Angle turn = (i % 2 == 0 ? 1u : 0u - 1u) * static_cast<Angle>(kQuarterCircle / 2);
        p = GuidanceRoute::offsetPoint(p, turn, 2.0, 0, 100);
    }
    route.addPoint(p, LegId::endRoute, LegId::routePhase);
}

}  // namespace corvan::bench
