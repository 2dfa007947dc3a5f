// Everything one GPS fix costs the cockpit program, with the demo database and the world
// database side by side: the situation display with every changed box redrawn, the RNAV page
// following the nearest airport and runway (its near lists), the marker list, the needles of
// three lines, and the flight director's cycle along a route of 50 legs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/rnav_lines_setup.hpp"
#include "bench/situ_bench_setup.hpp"
#include "bench/world_folder.hpp"
#include "bench/zigzag_route.hpp"
#include "config/flight_director.hpp"
#include "display/flight_director_path.hpp"
#include "navdb/rnav/nav_page.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// The cockpit's figures around the RNAV page of one database, flying the zigzag route.
class Cockpit {
  public:
    explicit Cockpit(const fs::path& database)
        : scratch_(fs::temp_directory_path() / ("per_fix_bench_" + std::to_string(::getpid()))) {
        setCurrentHost(&host_);
        theAdaptation() = Adaptation{};
        theAdaptation().fontdata = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/ft10_15.bmp";
        fs::create_directories(scratch_);
        page_ = std::make_unique<NavPage>(database);
        page_->load(scratch_ / "selfile.dat");
        root_.create(1, 0, 0, 480, 640, nullptr);
        situ_.create(0, 0, 0, 470, 441, &root_);
        page_->create(2, 0, 441, 470, 189, &root_);
        bench::buildZigzagRoute(route_);
        director_.pathMode();
        setPathSource(&path_);
        root_.Show(1, 1);
        bench::showThreeLines(*page_);
        for (int i = 0; i < 5; ++i) {
            fix();
        }
    }
    ~Cockpit() {
        setPathSource(nullptr);
        page_.reset();
        setCurrentHost(nullptr);
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }
    Cockpit(const Cockpit&) = delete;
    Cockpit& operator=(const Cockpit&) = delete;

    // One second along a climbing circle of 3 NM radius south of Hyannis at about 120 kt.
    // The aircraft never jumps: a jump of more than a mile between fixes (a replay started
    // elsewhere) sorts the near lists afresh, which is no part of a fix in flight.
    void fix() {
        constexpr double pi = 3.14159265358979323846;
        constexpr double radiusDegrees = 3.0 / 60;
        const double t = 36000 + second_;
        const double turn = 2 * pi * second_ / 565;  // 18.85 NM at 120 kt
        const double lat = 41.55 + radiusDegrees * std::cos(turn);
        const double lonWest = 70.30 - radiusDegrees * std::sin(turn) / std::cos(lat * pi / 180);
        const double track = std::fmod(turn * 180 / pi + 90, 360);
        situ_.position(GpsFix{t, lat, lonWest, 120, track, 0, 16});
        situ_.altitude(GpsAltitudeFix{t, 1, 7, 1500 + 3.0 * (second_ % 200)});
        ++second_;
    }
    const Bitmap& screen() { return host_.screenPixels(); }  // looked at, not drawn on
    int airports() const { return page_->airports().size(); }

  private:
    bench::ScreenHost host_;
    fs::path scratch_;
    std::unique_ptr<NavPage> page_;
    Item root_;
    Situ situ_;
    GuidanceRoute route_;
    FlightDirector director_{route_};
    FlightDirectorPath path_{director_};
    int second_ = 0;
};

// Arg 0: the demo database shipped with the program; 1: the world database.
void BM_CockpitFix(benchmark::State& state) {
    fs::path folder = fs::path(CORVAN_SOURCE_DIR) / "resources" / "faadata";
    if (state.range(0) == 1) {
        std::string reason;
        folder = bench::worldFolder(reason);
        if (folder.empty()) {
            state.SkipWithError(reason.c_str());
            return;
        }
    }
    Cockpit cockpit(folder);
    for (auto _ : state) {
        cockpit.fix();
        benchmark::DoNotOptimize(cockpit.screen().data());
    }
    state.counters["airports"] = cockpit.airports();
}
BENCHMARK(BM_CockpitFix)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
