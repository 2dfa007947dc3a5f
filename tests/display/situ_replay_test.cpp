#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "gps/flight_display.hpp"
#include "gps/flight_recorder.hpp"
#include "gps/flight_replay.hpp"
#include "tests/display/situ_fixture.hpp"
#include "tests/support/png_file.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;
using test::SituTest;

struct SituFlightDisplay : FlightDisplay {
    explicit SituFlightDisplay(Situ& situ) : situ_(situ) {}
    void setFlightLabel(const std::string& text) override { situ_.setFlightLabel(text); }
    void replayStarted() override {}
    void replayStopped() override { situ_.forgetRates(); }
    void pressNav() override {}
    Situ& situ_;
};

uint64_t screenHash(const Bitmap& screen) {
    uint64_t h = 1469598103934665603u;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            h = (h ^ screen.pixel(x, y)) * 1099511628211u;
        }
    }
    return h;
}

// The shipped demo flight replayed into the situation display, one recorded second per
// replay step and ten ticks between steps, as the program's timers would run them.
class SituReplayTest : public SituTest {
  protected:
    void SetUp() override {
        SituTest::SetUp();
        folder_ = fs::path(testing::TempDir()) / "situ_replay";
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "flight");
        fs::copy_file(fs::path(CORVAN_SOURCE_DIR) / "resources/flight/PATTERN.flt",
                      folder_ / "flight/PATTERN.flt");
        previous_ = fs::current_path();
        fs::current_path(folder_);
        theAdaptation().SimData = "PATTERN";
        theAdaptation().Starttime = 150;  // airborne, before the turn to downwind
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
        SituTest::TearDown();
    }
    fs::path folder_;
    fs::path previous_;
};

TEST_F(SituReplayTest, TheDisplayFliesTheDemoFlight) {
    createSitu();
    SituFlightDisplay display(situ);
    FlightRecorder recorder;
    FlightReplay replay(recorder, &situ, &display);
    replay.toggle();
    ASSERT_TRUE(replay.running());
    EXPECT_EQ(situ.text(SituElement::spareLine).text(), "REPLAY");

    uint64_t lastSecond = screenHash(host.screen());
    int unchangedSeconds = 0;
    int smoothSeconds = 0;
    Angle trackAtStart = 0;
    for (int second = 1; second <= 60; ++second) {
        replay.step();
        uint64_t lastTick = screenHash(host.screen());
        int movingTicks = 0;
        for (int i = 0; i < 10; ++i) {
            situ.tick();
            const uint64_t now = screenHash(host.screen());
            movingTicks += now != lastTick ? 1 : 0;
            lastTick = now;
        }
        const uint64_t now = screenHash(host.screen());
        // The first fix only sets the clock; from then on the time box changes every second.
        unchangedSeconds += second > 1 && now == lastSecond ? 1 : 0;
        lastSecond = now;
        // In turns and climbs the picture moves between fixes, not only at them.
        smoothSeconds += movingTicks >= 5 ? 1 : 0;
        if (second == 5) {
            trackAtStart = situ.estimates().track.value;
        }
    }
    EXPECT_EQ(unchangedSeconds, 0);
    EXPECT_GE(smoothSeconds, 20);
    EXPECT_NE(situ.estimates().track.value, trackAtStart);  // the card turned
    EXPECT_NE(situ.text(SituElement::altitude).text(), "");
    EXPECT_NE(situ.text(SituElement::fixLine).text(), "No Fix");
    if (const char* out = std::getenv("CORVAN_SCREENSHOT_DIR")) {
        test::writePng(host.screen(), std::string(out) + "/situ_replay.png");
    }
    replay.toggle();
    EXPECT_FALSE(replay.running());
    EXPECT_EQ(situ.text(SituElement::spareLine).text(), " ");
}

}  // namespace
}  // namespace corvan
