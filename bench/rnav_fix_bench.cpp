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

#include "config/adaptation.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "tools/navdb-build/navdb_build.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// The folder of the world database; empty (with the reason) when there is none.
const fs::path& worldFolder(std::string& reason) {
    static std::string why;
    static const fs::path folder = []() -> fs::path {
        if (const char* dir = std::getenv("CORVAN_NAVDB_DIR"); dir != nullptr && *dir != '\0') {
            return dir;
        }
        navbuild::BuildOptions options;
        const char* shared = std::getenv("CORVAN_SHARED_DIR");
        options.from = fs::path(shared != nullptr && *shared != '\0' ? shared : CORVAN_SHARED_DIR) /
                       "navdata" / "xplane";
        if (!fs::exists(options.from)) {
            why = "no world navdata in " + options.from.string() + " and no CORVAN_NAVDB_DIR";
            return {};
        }
        options.to = fs::temp_directory_path() / ("rnav_bench_world_" + std::to_string(::getpid()));
        fs::create_directories(options.to);
        navbuild::BuildSummary summary;
        if (!navbuild::buildDatabase(options, summary, why)) {
            return {};
        }
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(
                fs::temp_directory_path() / ("rnav_bench_world_" + std::to_string(::getpid())),
                ignored);
        });
        return options.to;
    }();
    reason = why;
    return folder;
}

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
    // Line A the nearest airport, line B the nearest VOR, line C the runway approach.
    PageId active = PageId::rnav;
    auto send = [&](int code, int value) {
        PanelCommand c{code, value};
        page->handle(c, active);
    };
    for (const int steps : {-1, 0, 3}) {
        send(command::knob4, 1);
        send(command::knob4, 1);
        send(command::id, 0);
        for (int i = 0; i < std::abs(steps); ++i) {
            send(command::knob2, steps < 0 ? -1 : 1);
        }
        send(command::nav, 0);
        send(command::selectKnob, 1);
    }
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
