#include <benchmark/benchmark.h>

#include "bench/situ_bench_setup.hpp"

namespace corvan {
namespace {

// One 100 ms tick: estimates moved, the port repainted and copied to the screen, lamps.
void BM_SituTick(benchmark::State& state) {
    bench::SituBench b;
    for (auto _ : state) {
        b.situ.tick();
        benchmark::DoNotOptimize(b.host.screenPixels().data());
    }
}
BENCHMARK(BM_SituTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
