// One GPS fix on the RNAV page with the world database loaded: the nearest airport and
// runway, the approach record when the runway changes, and the needles of the three lines.
// CORVAN_NAVDB_DIR names a folder of .lst files; without it the world extract in the shared
// navdata folder (CORVAN_SHARED_DIR, else the one beside the source) is converted into a
// temporary folder first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/rnav_lines_setup.hpp"
#include "bench/world_folder.hpp"
#include "config/adaptation.hpp"
#include "navdb/rnav/nav_page.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;
using bench::worldFolder;

// Flying at 120 kt with a fix a second from Hyannis; every line with its OBS on and the
// three lines showing an airport, a VOR and the runway approach.
void BM_NavPageFix(benchmark::State& state) {
    std::string reason;
    const fs::path& folder = worldFolder(reason);
    if (folder.empty()) {
        state.SkipWithError(reason.c_str());
        return;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("rnav_bench_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    auto page = std::make_unique<NavPage>(folder);
    page->load(scratch / "selfile.dat");
    bench::showThreeLines(*page);
    GeoPoint aircraft = pointFromDegrees(41.67, -70.28);
    const PolarVector step{angleFromReal(250 * kUnitsPerDegree), 120.0f / 3600};
    int markers = 0;
    for (auto _ : state) {
        move(aircraft, step);
        markers += page->fix(aircraft, 1500, 16);
    }
    benchmark::DoNotOptimize(markers);
    state.counters["airports"] = page->airports().size();
    page.reset();
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_NavPageFix)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
