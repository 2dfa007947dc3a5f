#include <gtest/gtest.h>

#include <filesystem>

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "shell/corvan_dlg.hpp"
#include "panel/panel_command.hpp"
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

}  // namespace
}  // namespace corvan
