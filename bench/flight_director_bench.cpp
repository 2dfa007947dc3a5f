// One guidance cycle of the flight director per fix, flying a route of 50 legs: the
// evaluation of every element, the label of the leg ahead and the three cues.
#include <benchmark/benchmark.h>

#include "bench/zigzag_route.hpp"
#include "config/adaptation.hpp"
#include "config/flight_director.hpp"

namespace corvan {
namespace {

void BM_FlightDirectorCycle50Legs(benchmark::State& state) {
    theAdaptation() = Adaptation{};
    GuidanceRoute route;
    FlightDirector director(route);
    bench::buildZigzagRoute(route);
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
