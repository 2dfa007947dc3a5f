/*
 * Sets up the situation display for benchmarks, drawn on a host whose only working part is a 640
 * by 640 bitmap. SituBench installs its host as the current host before it creates the root item
 * and the display, and loads the font from the source tree. It then feeds five fixes one second
 * apart, with ten ticks after each one, so the timed loops start from a display that has already
 * run. fix() can be called again with later seconds to carry the same track on. The destructor
 * clears the current host so that nothing reaches the host after it is destroyed.
 */
#pragma once

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "display/situ.hpp"
#include "platform/host.hpp"

namespace corvan::bench {

// A screen and nothing else: drawing reaches the bitmap, everything else is ignored.
class ScreenHost : public Host {
  public:
    void post(int, int) override {}
    bool startTimer(int, int) override { return true; }
    void killTimer(int) override {}
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void beep() override {}
    Bitmap& screen() override { return screen_; }
    void present() override {}
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    void setTitle(const std::string&) override {}
    void minimise() override {}
    void restore() override {}
    bool isMinimised() const override { return false; }
    void setCursorPos(int, int) override {}
    void setCrossCursor() override {}
    bool syntheticInputAvailable() const override { return false; }
    void sendMouseMove(int, int) override {}
    void sendMouseButton(int, bool) override {}
    void sendKey(int, bool) override {}
    void shutdownSystem() override {}
    void close() override {}

  private:
    // Every drawing call lands in this bitmap, so the benchmarks can read the pixels back.
    Bitmap screen_{640, 640};
};

// The situation display as the program lays it out, on a fake host's screen, after a few
// seconds of a climbing turn.
struct SituBench {
    SituBench() {
        // The host goes in before any item is created and stays until the destructor clears it.
        setCurrentHost(&host);
        theAdaptation().fontdata = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/ft10_15.bmp";
        root.create(1, 0, 0, 480, 640, nullptr);
        situ.create(0, 0, 0, 470, 441, &root);
        root.Show(1, 1);
        // Five fixes with ten ticks after each fill the display with history before anything is
        // timed.
        for (int i = 0; i < 5; ++i) {
            fix(i);
            for (int t = 0; t < 10; ++t) {
                situ.tick();
            }
        }
    }
    ~SituBench() { setCurrentHost(nullptr); }
    void fix(int second) {
        // Each later second moves the latitude by 0.0004 degrees, the fifth field by 3 and the
        // altitude by 8.3; second 5 gives latitude 37.692 and altitude 1541.5.
        const double t = 61200 + second;
        situ.position(GpsFix{t, 37.69 + second * 0.0004, 121.82, 90, 250.0 + 3 * second, 0, 16});
        situ.altitude(GpsAltitudeFix{t, 1, 7, 1500 + 8.3 * second});
    }

    ScreenHost host;
    Item root;
    Situ situ;
};

}  // namespace corvan::bench
