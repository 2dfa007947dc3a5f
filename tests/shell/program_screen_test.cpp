#include <gtest/gtest.h>

#include <filesystem>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/pattern_setup.hpp"
#include "display/glyph_table.hpp"
#include "panel/panel_command.hpp"
#include "shell/corvan_dlg.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/golden.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// The whole program in this process on a fake host, in a working folder laid out like the
// demo's: the timers fire by hand, so every screen is the same on every run.
class ProgramScreenTest : public testing::Test {
  protected:
    ProgramScreenTest() {
        folder_ = fs::temp_directory_path() / ("corvan-program-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        const fs::path resources = fs::path(CORVAN_SOURCE_DIR) / "resources";
        fs::create_directories(folder_ / "Corvan");
        for (const char* part : {"config", "flight"}) {
            fs::copy(resources / part, folder_ / "Corvan" / part);
        }
        fs::copy(resources / "faadata", folder_ / "Corvan" / "faadata");
        before_ = fs::current_path();
        fs::current_path(folder_ / "Corvan");
        theAdaptation() = Adaptation{};
        EXPECT_TRUE(theAdaptation().loadAtStartup("demo"));
        theAdaptation().fontdata = test::fontPath("ft10_15.bmp");
        forgetLoadedFont();
    }
    ~ProgramScreenTest() override {
        fs::current_path(before_);
        fs::remove_all(folder_);
        theAdaptation() = Adaptation{};
        forgetLoadedFont();
    }

    // One replayed second: a recorded line, then ten ticks of the heartbeat.
    void second() {
        window.onTimer(CorvanDlg::replayTimer);
        for (int tick = 0; tick < 10; ++tick) {
            window.onTimer(CorvanDlg::displayTimer);
        }
    }

    test::FakeHost host;
    CorvanDlg window{host};

  private:
    fs::path folder_;
    fs::path before_;
};

TEST_F(ProgramScreenTest, ReplayingTheDemoFlight) {
    ASSERT_TRUE(window.onCreate());
    window.onPaint();
    test::compareWithGolden(host.screen(), "tests/shell/golden", "program_introduction");

    window.onCommand(command::nav, 0);
    theAdaptation().Starttime = 180;  // straight to the climb-out
    window.onCommand(command::replay, 0);
    ASSERT_TRUE(window.replaying());
    ASSERT_TRUE(host.timerRunning(CorvanDlg::replayTimer));
    for (int i = 0; i < 20; ++i) {  // turning crosswind
        second();
    }
    EXPECT_EQ(window.screenRoot().view(), ViewId::situ);
    test::compareWithGolden(host.screen(), "tests/shell/golden", "program_replay_landscape");

    window.onLeftButton();  // the display turns upright
    window.onPaint();
    second();
    test::compareWithGolden(host.screen(), "tests/shell/golden", "program_replay_portrait");

    window.onCommand(command::replay, 0);
    EXPECT_FALSE(window.replaying());
    EXPECT_FALSE(host.timerRunning(CorvanDlg::replayTimer));
}

TEST_F(ProgramScreenTest, HoldPatternSelectsTheHeightFlownAndStartsTheHolding) {
    ASSERT_TRUE(window.onCreate());
    window.onCommand(command::nav, 0);
    theAdaptation().Starttime = 180;
    window.onCommand(command::replay, 0);
    for (int i = 0; i < 5; ++i) {
        second();
    }
    window.onCommand(command::replay, 0);  // the last fix stays
    const Situ& situ = window.screenRoot().situ();
    ASSERT_GT(situ.altitudeFeet(), 100);
    // GOTO on line A's VOR opens the GO TO MENU; HOLD / PATTERN goes to the pattern page.
    window.onCommand(command::goTo, 0);
    ASSERT_EQ(window.screenRoot().activePage(), PageId::gotoMenu);
    EXPECT_FALSE(situ.heightOn());
    window.onCommand(command::selectKnob, 1);
    window.onCommand(command::goTo, 0);
    EXPECT_EQ(window.screenRoot().activePage(), PageId::patternSetup);
    EXPECT_TRUE(situ.heightOn());
    EXPECT_EQ(situ.selectedHeight(), static_cast<int>(situ.altitudeFeet()));
    window.onCommand(command::goTo, 0);
    EXPECT_EQ(window.screenRoot().activePage(), PageId::rnav);
    EXPECT_EQ(flightDirector().mode(), FlightDirector::routeMode);
    EXPECT_EQ(patternSetup().currentIndex(), PatternSetup::holding);

    // EXECUTE PRE-SET PATTERN starts it again at once, from where the aircraft is now.
    flightDirector().stop(true);
    window.onCommand(command::goTo, 0);
    window.onCommand(command::selectKnob, 2);
    window.onCommand(command::goTo, 0);
    EXPECT_EQ(window.screenRoot().activePage(), PageId::rnav);
    EXPECT_EQ(flightDirector().mode(), FlightDirector::routeMode);
    EXPECT_EQ(patternSetup().currentIndex(), PatternSetup::holding);
    EXPECT_TRUE(flightDirector().guidance().ended());
    flightDirector().stop(true);
}

}  // namespace
}  // namespace corvan
