/*
 * Times the canvas drawing ellipses, arcs and chords 400 dots across on a 420-dot bitmap. Each
 * figure's box runs from 10 to 410, leaving a 10-dot margin. Every benchmark draws the same figure
 * over and over on one canvas, and ClobberMemory after each draw keeps the pixel writes from being
 * optimised away.
 */
#include <benchmark/benchmark.h>

#include "platform/canvas.hpp"

namespace corvan {
namespace {

// Curves the size of the situation port's speed circles and compass ring (about 400 dots
// across), drawn every 100 ms.
constexpr int size = 400;

void hollowEllipse(benchmark::State& state) {
    Bitmap bitmap(size + 20, size + 20);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::none());
    // The pen width is state.range(0), which is 1 or 3 from the Arg list below.
    canvas.selectPen({PenStyle::solid, static_cast<int>(state.range(0)), rgb(255, 0, 0)});
    for (auto _ : state) {
        canvas.ellipse(10, 10, 10 + size, 10 + size);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(hollowEllipse)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The port's six critical-speed rings are dotted.
void dottedEllipse(benchmark::State& state) {
    Bitmap bitmap(size + 20, size + 20);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::none());
    canvas.selectPen({PenStyle::dot, 1, rgb(255, 0, 0)});
    for (auto _ : state) {
        canvas.ellipse(10, 10, 10 + size, 10 + size);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(dottedEllipse)->Unit(benchmark::kMicrosecond);

void filledEllipse(benchmark::State& state) {
    Bitmap bitmap(size + 20, size + 20);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::solid(rgb(0, 0, 255)));
    for (auto _ : state) {
        canvas.ellipse(10, 10, 10 + size, 10 + size);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(filledEllipse)->Unit(benchmark::kMicrosecond);

void quarterArc(benchmark::State& state) {
    Bitmap bitmap(size + 20, size + 20);
    Canvas canvas(bitmap);
    canvas.selectPen({PenStyle::solid, 2, rgb(255, 200, 0)});
    for (auto _ : state) {
        // The box's centre is (210, 210). The start point (1000, 210) lies on the ray to its right
        // and the end point (210, -1000) on the ray above it.
        canvas.arc(10, 10, 10 + size, 10 + size, 1000, 210, 210, -1000);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(quarterArc)->Unit(benchmark::kMicrosecond);

void halfChord(benchmark::State& state) {
    Bitmap bitmap(size + 20, size + 20);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::solid(rgb(0, 0, 255)));
    for (auto _ : state) {
        // Start (1000, 210) and end (-1000, 210) lie right and left of the centre, so the chord
        // cuts along the horizontal diameter.
        canvas.chord(10, 10, 10 + size, 10 + size, 1000, 210, -1000, 210);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(halfChord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
