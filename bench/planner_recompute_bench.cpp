// Cost of one planner recompute (nearest-first sorts of every database, display list rebuild,
// paint into a painter that draws nothing) at the home position, at several zoom levels.
// The database folder comes from PLANNER_BENCH_FAADATA (a world database made by
// tools/navdb-build); without it the small test database is used.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "planner/map/planner_view.hpp"

namespace corvan::planner {
namespace {

class NullPainter : public MapPainter {
  public:
    void polyline(std::span<const MapPoint> points) override { drawn += points.size(); }
    void text(MapPoint, std::string_view) override { ++drawn; }
    void icon(MapPoint, MapIcon) override { ++drawn; }
    size_t drawn = 0;
};

std::filesystem::path databaseFolder() {
    if (const char* folder = std::getenv("PLANNER_BENCH_FAADATA")) {
        return folder;
    }
    return std::filesystem::path(CORVAN_SOURCE_DIR) / "tests/planner/fixtures/faadata";
}

PlannerView& sharedView() {
    static const std::unique_ptr<PlannerView> view = [] {
        auto made = std::make_unique<PlannerView>(
            loadPlannerDatabases(databaseFolder()),
            std::filesystem::temp_directory_path() / "planner-bench-notes.txt");
        made->start();
        return made;
    }();
    return *view;
}

// A maximised window on a 1920 x 1080 screen; the argument is the scale in 1e-7 dots/unit.
void BM_Recompute(benchmark::State& state) {
    PlannerView& view = sharedView();
    view.setCentre(kHomePosition);
    view.setScale(static_cast<double>(state.range(0)) / 1e7);
    NullPainter painter;
    for (auto _ : state) {
        view.resize(1920, 1000);  // empties the lists, so the rebuild always runs
        view.paint(painter);
    }
    benchmark::DoNotOptimize(painter.drawn);
    size_t symbols = 0;
    for (int i = 0; i < kPointedTypes; ++i) {
        symbols += view.map().symbols(static_cast<PointedType>(i)).size();
    }
    state.counters["radius_nm"] = view.radiusNm();
    state.counters["symbols"] = static_cast<double>(symbols);
    state.counters["outlines"] = static_cast<double>(view.map().runwayOutlines().size());
}
BENCHMARK(BM_Recompute)->Arg(1000)->Arg(125)->Arg(16)->Unit(benchmark::kMillisecond);

// Panning by one dot: the same sorts and a rebuild into the nodes the last one freed.
void BM_Pan(benchmark::State& state) {
    PlannerView& view = sharedView();
    view.setScale(static_cast<double>(state.range(0)) / 1e7);
    view.resize(1920, 1000);
    NullPainter painter;
    int32_t step = 10000;
    for (auto _ : state) {
        GeoPoint centre = view.centre();
        centre.lon += step;
        step = -step;
        view.setCentre(centre);
        view.recompute();
        view.paint(painter);
    }
    benchmark::DoNotOptimize(painter.drawn);
}
BENCHMARK(BM_Pan)->Arg(1000)->Arg(125)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvan::planner
