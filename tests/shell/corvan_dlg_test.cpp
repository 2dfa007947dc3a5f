/*
 * Tests the main window through a fake host that records timers, cursor, message boxes, questions,
 * posted commands and close and shutdown requests. Each test builds the window on that host,
 * usually calls onCreate, then drives it with onTimer, onCommand, line and right-button calls and
 * checks what the host and the screen root show. The adaptation is one global object shared by
 * every test, so the fixture fixes the ports and font and resets the whole adaptation afterwards.
 * Control lines are answered by answerControlLine against the same window and host.
 */
#include "shell/corvan_dlg.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "display/glyph_table.hpp"
#include "panel/message_line.hpp"
#include "panel/panel_command.hpp"
#include "shell/control_commands.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

class CorvanDlgTest : public ::testing::Test {
  protected:
    // The window member is already built when this body runs, so these settings only reach what
    // onCreate does later; clearing the loaded font makes the next load read fontdata again.
    CorvanDlgTest() {
        // No serial hardware in these tests, and the shipped font.
        theAdaptation().swport = 0;
        theAdaptation().gpsport = 0;
        theAdaptation().fontdata = test::fontPath("ft10_15.bmp");
        forgetLoadedFont();
    }
    // Resetting to a default Adaptation keeps a port number or the shutdown flag set by one test
    // from reaching the next.
    void TearDown() override {
        theAdaptation() = Adaptation{};
        forgetLoadedFont();
    }
    test::FakeHost host;
    CorvanDlg window{host};
};

TEST_F(CorvanDlgTest, StartsOnTheIntroductionWithTheHeartbeat) {
    ASSERT_TRUE(window.onCreate());
    EXPECT_EQ(window.screenRoot().activePage(), PageId::intro);
    EXPECT_EQ(window.screenRoot().view(), ViewId::skyPlot);
    // The hundred given to the heartbeat timer matches the hundred ticks that take a message box
    // away after ten seconds in a later test.
    EXPECT_EQ(host.timers.at(CorvanDlg::displayTimer), 100);
    EXPECT_EQ(host.cursor, std::make_pair(640, 0));
    EXPECT_TRUE(host.crossCursor);
}

TEST_F(CorvanDlgTest, WithoutTheHeartbeatTheStartStops) {
    // The host refuses to start this timer, and the window then reports it and stops starting: it
    // never reaches the introduction page.
    host.failingTimers.push_back(CorvanDlg::displayTimer);
    window.onCreate();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Timer 2 did not start"});
    EXPECT_EQ(window.screenRoot().activePage(), PageId::rnav);
}

TEST_F(CorvanDlgTest, APortThatCannotOpenIsShownAndLeftOut) {
    // A port number the host cannot open; the failure is reported once, the port stays empty and
    // the start still goes on.
    theAdaptation().gpsport = 17;
    ASSERT_TRUE(window.onCreate());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rfind("CComm Construction Failure:", 0), 0u) << host.messages[0];
    EXPECT_EQ(window.ports().port(17), nullptr);
    EXPECT_TRUE(host.timerRunning(CorvanDlg::displayTimer));
    EXPECT_EQ(window.screenRoot().activePage(), PageId::intro);
}

TEST_F(CorvanDlgTest, AMessageBoxInFlightWaitsForNoClick) {
    ASSERT_TRUE(window.onCreate());
    window.onCommand(command::nav, 0);  // leaves the introduction
    const PageId page = window.screenRoot().activePage();
    const Bitmap before = host.screen();
    host.messageBox("NULL runway in update");
    // One heartbeat is enough to pick the box up from the host and draw it over the display.
    window.onTimer(CorvanDlg::displayTimer);
    EXPECT_EQ(window.messageBoxes().text(), "NULL runway in update");
    EXPECT_NE(host.screen(), before);  // drawn over the display at once
    // The next button only takes the box away.
    const int invalidations = host.invalidations;
    // This first button press is used up by the box and changes no page; only the second press
    // below is handled as GOTO.
    window.onCommand(command::goTo, 0);
    EXPECT_FALSE(window.messageBoxes().up());
    EXPECT_EQ(window.screenRoot().activePage(), page);
    EXPECT_GT(host.invalidations, invalidations);  // the display under it is drawn again
    window.onCommand(command::goTo, 0);
    EXPECT_NE(window.screenRoot().activePage(), page);
}

TEST_F(CorvanDlgTest, AMessageBoxGoesByItselfAfterTenSeconds) {
    ASSERT_TRUE(window.onCreate());
    host.messageBox("Error: garbage");
    host.messageBox("Error: garbage");
    // Ninety-nine ticks keep the box up and the hundredth takes it away, so the same text raised
    // twice does not add a second ten seconds.
    for (int tick = 1; tick < 100; ++tick) {
        window.onTimer(CorvanDlg::displayTimer);
    }
    EXPECT_TRUE(window.messageBoxes().up());
    window.onTimer(CorvanDlg::displayTimer);
    EXPECT_FALSE(window.messageBoxes().up());
    // Lines from the receiver are no button: they never take a box away.
    host.messageBox("Error: garbage");
    window.onCommand(command::drainLines, 0);
    EXPECT_TRUE(window.messageBoxes().up());
}

// Without the fixture, this test sets and resets the adaptation itself; the box was raised before
// the window existed and is shown by the window's constructor.
TEST(CorvanDlgBoxes, BoxesFromBeforeTheWindowAreShownInIt) {
    theAdaptation().swport = 0;
    theAdaptation().gpsport = 0;
    test::FakeHost host;
    host.messageBox("config/form1.dat wrong version");
    CorvanDlg window(host);
    EXPECT_EQ(window.messageBoxes().text(), "config/form1.dat wrong version");
    theAdaptation() = Adaptation{};
}

TEST_F(CorvanDlgTest, APortMissingAtStartIsLookedForOnceASecond) {
    const std::string link = testing::TempDir() + "corvan_missing_gps";
    // The link is removed first so that the port named through CORVAN_COM2 is missing when the
    // window starts.
    std::filesystem::remove(link);
    test::ScopedEnvironment device("CORVAN_COM2", link);
    theAdaptation().gpsport = 2;
    ASSERT_TRUE(window.onCreate());
    // Shown in the window without waiting, and the start goes on.
    EXPECT_EQ(window.messageBoxes().text().rfind("CComm Construction Failure:", 0), 0u);
    EXPECT_EQ(window.screenRoot().activePage(), PageId::intro);
    EXPECT_EQ(window.ports().port(2), nullptr);

    test::PseudoTerminal receiver;
    ASSERT_TRUE(receiver.valid());
    std::filesystem::create_symlink(receiver.slavePath(), link);
    // Nine ticks are not enough; the tenth retries the port and finds the pseudo terminal, and the
    // tick after that shows PORT 2 BACK.
    for (int tick = 1; tick < 10; ++tick) {
        window.onTimer(CorvanDlg::displayTimer);
    }
    EXPECT_EQ(window.ports().port(2), nullptr);  // not before a second has passed
    window.onTimer(CorvanDlg::displayTimer);
    ASSERT_NE(window.ports().port(2), nullptr);
    window.onTimer(CorvanDlg::displayTimer);
    EXPECT_EQ(lastMessage(), "PORT 2 BACK");
    // The receiver's lines come through the port found.
    receiver.send("$GPGGA,120000,4140.0,N,07017.0,W,1,05,1.0,30.0,M,,*\n");
    // The line arrives apart from the test's own calls, so the ring is polled for up to two
    // seconds in steps of ten milliseconds.
    for (int wait = 0; wait < 200 && window.lineRing().empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(window.lineRing().empty());
    // The port is closed before the link it was opened through is removed.
    window.onClose();
    std::filesystem::remove(link);
}

TEST_F(CorvanDlgTest, UnknownCodeIsReported) {
    window.onCreate();
    window.onCommand(38, 0);
    EXPECT_EQ(lastMessage(), "Unknown char User15");
}

TEST_F(CorvanDlgTest, CloseRunsTheShutdownWalkOnce) {
    window.onCreate();
    window.onClose();
    // A second close must not walk the shutdown again.
    window.onClose();
    EXPECT_EQ(window.screenRoot().shutdownWalks(), 1);
    EXPECT_FALSE(host.timerRunning(CorvanDlg::displayTimer));
}

TEST_F(CorvanDlgTest, RightButtonAsksAndOnlyYesCloses) {
    // The host's answers are used in order: the first question is declined, the second accepted.
    host.answers = {false, true};
    window.onRightButton();
    EXPECT_EQ(host.closeRequests, 0);
    window.onRightButton();
    EXPECT_EQ(host.closeRequests, 1);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"End the session", "End the session"}));
}

TEST_F(CorvanDlgTest, ShutdownOfTheComputerOnlyWhenAllowed) {
    window.onCommand(command::shutdownComputer, 0);
    EXPECT_EQ(host.shutdownRequests, 0);
    EXPECT_EQ(lastMessage(), "SHUTDOWN NOT ALLOWED");
    // Only with this flag set does the command reach the host.
    theAdaptation().shutdown = 1;
    window.onCommand(command::shutdownComputer, 0);
    EXPECT_EQ(host.shutdownRequests, 1);
}

TEST_F(CorvanDlgTest, ReceivedLinesWakeTheWindowUnlessMinimised) {
    window.lineReceived("$GPRMC");
    host.minimised = true;
    // While minimised the second line posts nothing; the single drainLines posted is enough, since
    // draining empties the ring of both lines.
    window.lineReceived("$GPGGA");
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::drainLines, 0}}));
    window.onCommand(command::drainLines, 0);
    EXPECT_TRUE(window.lineRing().empty());
}

TEST_F(CorvanDlgTest, ControlLines) {
    window.onCreate();
    struct Case {
        const char* line;
        const char* answer;
    };
    // A request is either two whole numbers, code and value, with spaces allowed around them, or a
    // known word; a number too big to read is an unknown request, not a command.
    const Case cases[] = {
        {"36 0", "ok"},
        {"  25 -3  ", "ok"},
        {"25", "error expected <code> <value>"},
        {"25 x", "error expected <code> <value>"},
        {"25 1 2", "error expected <code> <value>"},
        {"screenshot", "error screenshot needs a file name"},
        {"screenshot /tmp/x.png", "error no screenshots from the fake host: /tmp/x.png"},
        {"guidance", "mode OFF steer 0.000 speed 0.000 vertical 0.000 countdown - leg -"},
        {"guidance now", "error unknown request"},
        {"hello", "error unknown request"},
        {"", "error unknown request"},
        {"99999999999 0", "error unknown request"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerControlLine(c.line, window, host), c.answer) << c.line;
    }
    // Only the two lines answered ok were posted, in order and with their values as read.
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{36, 0}, {25, -3}}));
    showMessage("KEY BOUNCE");
    // The state answer carries the message line set just before it.
    EXPECT_EQ(answerControlLine("state", window, host),
              "page 15 view 1 airport KCQX runway 06 message KEY BOUNCE");
}

// PANIC, on any page, first starts the climb to a safe height above the current airport.
TEST_F(CorvanDlgTest, PanicStartsTheClimbOnAnyPage) {
    window.onCreate();
    // The panic command is sent straight after the start, while the introduction is still the
    // active page.
    window.onCommand(command::panic, 0);
    EXPECT_EQ(answerControlLine("guidance", window, host).substr(0, 10), "mode PANIC");
    EXPECT_GE(flightDirector().targetAltitude(), theAdaptation().SafeAlt);
}

}  // namespace
}  // namespace corvan
