#include <benchmark/benchmark.h>

#include <string>

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "display/textfig.hpp"
#include "platform/null_host.hpp"
#include "panel/panel_command.hpp"
#include "shell/screen_root.hpp"

namespace corvan {
namespace {

void useShippedFont() {
    theAdaptation().fontdata = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/ft10_15.bmp";
    forgetLoadedFont();
}

// One repaint of the whole display as the window does it after a turn or a colour change:
// every page and view formed (surfaces, frames, strips, text), then the shown ones drawn to
// the screen. The introduction page is up, as at start.
void rootFormAndRefresh(benchmark::State& state) {
    NullHost host;
    setCurrentHost(&host);
    useShippedFont();
    ScreenRoot root;
    root.create(1, 0, 0, theAdaptation().cxb, theAdaptation().cyb, nullptr);
    root.dispatch(command::navData, 0);
    root.dispatch(command::idPanic, 0);
    for (auto _ : state) {
        root.Form(0);
        root.refresh();
    }
    setCurrentHost(nullptr);
}
BENCHMARK(rootFormAndRefresh)->Unit(benchmark::kMicrosecond);

// One page line taking a new text: 45 characters, selected, copied to the screen.
void textfigSettext(benchmark::State& state) {
    NullHost host;
    setCurrentHost(&host);
    useShippedFont();
    Item root;
    Textfig line;
    root.create(0, 0, 0, 480, 640, nullptr);
    line.create(0, 4, 20, 462, 16, &root);
    root.Show(1, 1);
    const std::string text = "   MAKE SURE HARDWARE AND WIRES DO NOT INTERF";
    for (auto _ : state) {
        line.settext(text, 0, -1);
    }
    setCurrentHost(nullptr);
}
BENCHMARK(textfigSettext)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvan
