// Cost of one planner recompute (nearest-first search of every database, display list rebuild,
// paint) at the home position, at several zoom levels. The painted benchmarks draw with the
// window's own painter into an offscreen 1920 x 1000 image.
// The database folder comes from PLANNER_BENCH_FAADATA (a world database made by
// tools/navdb-build); without it the small test database is used.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "planner/map/planner_view.hpp"
#include "planner/qt_map_painter.hpp"

namespace corvan::planner {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1000;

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

// The map's symbols and labels need a GUI application; no display is needed.
void needGui() {
    static int argc = 1;
    static char name[] = "planner_recompute_bench";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

// What the map widget does on a paint event, into an image of the window's format.
void paintInto(QImage& image, const PlannerView& view) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    QtMapPainter mapPainter(painter);
    view.paint(mapPainter);
}

// The default scale halved this many times: 0 the default, 3 the labels' limit, 6 the widest.
double zoomedOut(int64_t halvings) {
    return kInitialScale / std::pow(2.0, static_cast<double>(halvings));
}

void countShown(benchmark::State& state, const PlannerView& view) {
    size_t symbols = 0;
    for (int i = 0; i < kPointedTypes; ++i) {
        symbols += view.map().symbols(static_cast<PointedType>(i)).size();
    }
    state.counters["radius_nm"] = view.radiusNm();
    state.counters["symbols"] = static_cast<double>(symbols);
    state.counters["labels"] = static_cast<double>(view.map().labels().size());
    state.counters["outlines"] = static_cast<double>(view.map().runwayOutlines().size());
}

// A maximised window on a 1920 x 1080 screen; the argument is the scale in 1e-7 dots/unit.
void BM_Recompute(benchmark::State& state) {
    PlannerView& view = sharedView();
    view.setCentre(kHomePosition);
    view.setScale(static_cast<double>(state.range(0)) / 1e7);
    NullPainter painter;
    for (auto _ : state) {
        view.resize(kWidth, kHeight);  // empties the lists, so the rebuild always runs
        view.paint(painter);
    }
    benchmark::DoNotOptimize(painter.drawn);
    countShown(state, view);
}
BENCHMARK(BM_Recompute)->Arg(1000)->Arg(125)->Arg(16)->Unit(benchmark::kMillisecond);

// Panning by one dot: the same searches and a rebuild into the nodes the last one freed.
void BM_Pan(benchmark::State& state) {
    PlannerView& view = sharedView();
    view.setScale(static_cast<double>(state.range(0)) / 1e7);
    view.resize(kWidth, kHeight);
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

// Recompute and paint as a pilot sees them: the home position moved east and back by one dot
// each time (so the search and the rebuild always run), painted into a 1920 x 1000 image. The
// argument is the number of halvings of the default scale.
void BM_RecomputeAndPaint(benchmark::State& state) {
    needGui();
    PlannerView& view = sharedView();
    view.setCentre(kHomePosition);
    view.setScale(zoomedOut(state.range(0)));
    view.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const auto dot = static_cast<int32_t>(std::lround(1 / view.projection().lonScale));
    int32_t step = dot;
    for (auto _ : state) {
        GeoPoint centre = view.centre();
        centre.lon += step;
        step = -step;
        view.setCentre(centre);
        view.recompute();
        paintInto(image, view);
    }
    benchmark::DoNotOptimize(image.constBits());
    view.setCentre(kHomePosition);
    view.recompute();
    countShown(state, view);
    // To look at what was measured: PLANNER_BENCH_PNG names a folder for the home map.
    if (const char* folder = std::getenv("PLANNER_BENCH_PNG")) {
        paintInto(image, view);
        image.save(QString::fromLocal8Bit(folder) +
                   QString("/recompute_and_paint_%1.png").arg(state.range(0)));
    }
}
BENCHMARK(BM_RecomputeAndPaint)
    ->DenseRange(0, 6)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The zoom keys at the widest scale: "S" there changes nothing, "A" and "S" in turn move
// between the two widest scales; each key is followed by a paint.
void BM_ZoomKeyAtWidest(benchmark::State& state) {
    needGui();
    PlannerView& view = sharedView();
    view.setCentre(kHomePosition);
    view.setScale(kMinimumScale);
    view.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const bool alternate = state.range(0) != 0;
    bool out = false;
    for (auto _ : state) {
        view.key(alternate && !out ? 'A' : 'S');
        out = !out;
        paintInto(image, view);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_ZoomKeyAtWidest)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvan::planner
