// One guidance cycle of the flight director per fix, flying a route of 50 legs: the
// evaluation of every element, the label of the leg ahead and the three cues.
#include <benchmark/benchmark.h>

#include <cmath>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/leg_id.hpp"

namespace corvan {
namespace {

// A zigzag of 51 points (50 legs) of 2 NM with turns both ways, like a search pattern.
void buildRoute(GuidanceRoute& route) {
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

void BM_FlightDirectorCycle50Legs(benchmark::State& state) {
    theAdaptation() = Adaptation{};
    GuidanceRoute route;
    FlightDirector director(route);
    buildRoute(route);
    director.pathMode();
    GeoPoint where = pointFromDegrees(41.62, -70.28);
    Angle track = 0;
    int i = 0;
    for (auto _ : state) {
        // Move along a little each fix so that the cues keep changing.
        where.lat += 100;
        track += 1000;
        benchmark::DoNotOptimize(
            director.cycleUpdate(where, 2000 + (i & 15), track, 100, 0.5, 0.1));
        ++i;
    }
}
BENCHMARK(BM_FlightDirectorCycle50Legs);

}  // namespace
}  // namespace corvan
