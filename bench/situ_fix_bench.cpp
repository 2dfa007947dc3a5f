#include <benchmark/benchmark.h>

#include "bench/situ_bench_setup.hpp"

namespace corvan {
namespace {

// One fix: position and altitude, with every box that changes redrawn to the screen.
void BM_SituFix(benchmark::State& state) {
    bench::SituBench b;
    int second = 5;
    for (auto _ : state) {
        b.fix(second++);
        benchmark::DoNotOptimize(b.host.screenPixels().data());
    }
}
BENCHMARK(BM_SituFix)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
