/*
 * Tests ScreenRoot's page dispatch: the active page's handler gets the command and may rewrite the
 * PageId, and a changed page's handler then gets the same command, until a handler leaves the page
 * as it is. Further tests cover command values clamped on entry, special pages 1, 10 and 16, map
 * and data view toggles, going stale after ticks without a fix, brightness, and the snapshot
 * page's statistics. The first fixture makes the fake host current before create and clears it in
 * its destructor. The second fixture runs the real RNAV, DATA and FAA FILES pages and zeroes
 * DataPage's static shown flag around each test.
 */
#include "shell/screen_root.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "config/adaptation.hpp"
#include "panel/message_line.hpp"
#include "panel/panel_command.hpp"
#include "shell/data_page.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// A page that moves to a fixed page on one code and records what it saw.
class MovingPage : public PageHandler {
  public:
    MovingPage(int onCode, PageId to) : onCode_(onCode), to_(to) {}
    // The code is recorded before any move, so `seen` lists every call, including the one that
    // moves the page.
    void handle(PanelCommand& command, PageId& page) override {
        seen.push_back(command.code);
        if (command.code == onCode_) {
            page = to_;
        }
    }
    std::vector<int> seen;

  private:
    int onCode_;
    PageId to_;
};

class ScreenRootTest : public ::testing::Test {
  protected:
    ScreenRootTest() {
        setCurrentHost(&host);
        root.create(1, 0, 0, 480, 640, nullptr);
    }
    // A valid fix from the receiver restarts the count of ticks without one.
    void validFix() {
        root.parser().parse("$GPRMC,101530,A,4139.800,N,07016.800,W,095.0,270.0,010203,015.0,W*");
    }
    ~ScreenRootTest() override { setCurrentHost(nullptr); }
    test::FakeHost host;
    ScreenRoot root;
};

// With no handler for the situ page yet, three stub handlers are set so that a chain of moves can
// be followed.
TEST_F(ScreenRootTest, AChainOfMovesEndsWhereAHandlerKeepsThePage) {
    MovingPage rnav(3, PageId::data);
    MovingPage data(3, PageId::gotoMenu);
    MovingPage gotoMenu(99, PageId::rnav);
    root.setHandler(PageId::rnav, &rnav);
    root.setHandler(PageId::data, &data);
    root.setHandler(PageId::gotoMenu, &gotoMenu);

    // Trace: rnav sees code 3 and moves to data; data sees 3 and moves to gotoMenu; gotoMenu sees
    // 3, not 99, and keeps the page. Each handler is called once.
    root.dispatch(command::rnav, 5);

    EXPECT_EQ(root.activePage(), PageId::gotoMenu);
    EXPECT_EQ(rnav.seen, std::vector<int>{3});
    EXPECT_EQ(data.seen, std::vector<int>{3});
    EXPECT_EQ(gotoMenu.seen, std::vector<int>{3});
    EXPECT_EQ(root.shownPage(), PageId::gotoMenu);
    EXPECT_TRUE(root.pageFigure(PageId::gotoMenu)->shown());
}

// The control socket posts any int: a page takes at most mostCommandValue knob steps, so
// no knob arithmetic overflows (negating INT_MIN, stepping past INT_MAX).
TEST_F(ScreenRootTest, CommandValuesAreBoundedWhereTheyEnter) {
    struct ValuePage : PageHandler {
        void handle(PanelCommand& command, PageId&) override { seen = command.value; }
        int seen = 0;
    } page;
    root.setHandler(PageId::rnav, &page);
    struct Row {
        int sent;
        int taken;
    };
    // Values outside ±mostCommandValue are clamped to the nearer bound, so INT_MIN becomes
    // -mostCommandValue; values inside, such as -3, pass through unchanged.
    for (const Row r :
         {Row{INT_MIN, -mostCommandValue}, Row{INT_MAX, mostCommandValue},
          Row{-123456789, -mostCommandValue}, Row{mostCommandValue + 1, mostCommandValue},
          Row{-3, -3}, Row{mostCommandValue, mostCommandValue}}) {
        root.dispatch(command::knob4, r.sent);
        EXPECT_EQ(page.seen, r.taken) << r.sent;
    }
}

TEST_F(ScreenRootTest, PageSixteenCallsNoHandler) {
    MovingPage rnav(3, PageId::noHandler);
    root.setHandler(PageId::rnav, &rnav);
    root.dispatch(command::rnav, 0);
    ASSERT_EQ(root.activePage(), PageId::noHandler);
    // On page 16 the second dispatch reaches no handler, so rnav still has only one recorded call.
    root.dispatch(command::rnav, 0);
    EXPECT_EQ(rnav.seen.size(), 1u);
    EXPECT_EQ(root.activePage(), PageId::noHandler);
}

TEST_F(ScreenRootTest, PageOneIsShownAsTheRnavPage) {
    MovingPage rnav(2, PageId::situ);
    root.setHandler(PageId::rnav, &rnav);
    // The ID code moves the active page to situ, but the figure shown stays the RNAV page.
    root.dispatch(command::id, 0);
    EXPECT_EQ(root.activePage(), PageId::situ);
    EXPECT_EQ(root.shownPage(), PageId::rnav);
    EXPECT_TRUE(root.pageFigure(PageId::rnav)->shown());
}

TEST_F(ScreenRootTest, LeavingThroughPageTenEndsOnTheRnavPage) {
    MovingPage rnav(4, PageId::data);
    MovingPage data(0, PageId::leave);
    root.setHandler(PageId::rnav, &rnav);
    root.setHandler(PageId::data, &data);
    root.dispatch(command::data, 0);
    ASSERT_EQ(root.activePage(), PageId::data);

    // NAV reaches data, whose code 0 moves the page to leave. Leave then lands on rnav, whose
    // handler also sees NAV and keeps the page.
    root.dispatch(command::nav, 0);

    EXPECT_EQ(root.activePage(), PageId::rnav);
    EXPECT_EQ(rnav.seen, (std::vector<int>{command::data, command::nav}));
    EXPECT_EQ(root.view(), ViewId::situ);  // NAV brings the situation display up first
}

TEST_F(ScreenRootTest, MapAndDataToggles) {
    ASSERT_EQ(root.view(), ViewId::skyPlot);
    root.toggleMapView();
    EXPECT_EQ(root.view(), ViewId::situ);
    root.toggleDataView();
    EXPECT_EQ(root.view(), ViewId::sentences);
    root.toggleMapView();  // from the sentences the map toggle goes to the sky plot
    EXPECT_EQ(root.view(), ViewId::skyPlot);
    root.toggleDataView();
    root.toggleDataView();  // back to the view before the sentences
    EXPECT_EQ(root.view(), ViewId::skyPlot);
    EXPECT_TRUE(root.viewFigure(ViewId::skyPlot).shown());
    EXPECT_FALSE(root.viewFigure(ViewId::sentences).shown());
}

TEST_F(ScreenRootTest, StaleAfterTheTwentySecondTickWithoutAFix) {
    root.setView(ViewId::situ);
    // Twenty-one ticks without a fix leave the view alone; the 22nd switches to the sky plot with
    // "NO HARDWARE".
    for (int tick = 0; tick < 21; ++tick) {
        root.tick(false);
    }
    EXPECT_EQ(root.view(), ViewId::situ) << "21 ticks are not stale yet";
    root.tick(false);
    EXPECT_EQ(root.view(), ViewId::skyPlot);
    EXPECT_EQ(root.skyPlotStatus(), "NO HARDWARE");

    validFix();
    root.tick(false);
    EXPECT_EQ(root.view(), ViewId::situ) << "a fix brings the situation display back";
}

TEST_F(ScreenRootTest, ReplayNeverGoesStale) {
    for (int tick = 0; tick < 100; ++tick) {
        // Ticks passed with `true` never switch the view, even after 100 of them.
        root.tick(true);
    }
    EXPECT_EQ(root.view(), ViewId::situ);
}

TEST_F(ScreenRootTest, TheIntroductionForcesTheSkyPlot) {
    root.dispatch(command::navData, 0);
    // NAV+DATA opens the options page, and ID+PANIC from there opens the introduction.
    root.dispatch(command::idPanic, 0);
    ASSERT_EQ(root.activePage(), PageId::intro);
    root.setView(ViewId::situ);
    validFix();
    // Even with a fresh fix, a tick on the introduction puts the sky plot back.
    root.tick(false);
    EXPECT_EQ(root.view(), ViewId::skyPlot);
}

TEST_F(ScreenRootTest, TheOptionsPageKeepsItsView) {
    root.dispatch(command::navData, 0);
    ASSERT_EQ(root.activePage(), PageId::options);
    // On the options page a tick leaves the sky plot that the fixture starts with.
    root.tick(false);
    EXPECT_EQ(root.view(), ViewId::skyPlot);
}

TEST_F(ScreenRootTest, BrightnessKnobStepsAndItsEnd) {
    // A step of -1 gives 90 % and a message, but posts nothing. A value of 0 then posts a single
    // reform command.
    root.dispatch(command::brightness, -1);
    EXPECT_EQ(lastMessage(), "BRIGHTNESS  90 %");
    EXPECT_EQ(root.activePage(), PageId::rnav);
    EXPECT_TRUE(host.takePosted().empty());
    root.dispatch(command::brightness, 0);
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::reform, 0}}));
    // The global adaptation is reset, so the brightness step does not reach later tests.
    theAdaptation() = Adaptation{};
}

TEST_F(ScreenRootTest, TheSnapshotPageTakesTheParsersFixesWhileItIsUp) {
    const auto differentialFix = [this] {
        validFix();
        // A GGA fix quality of 2 is a differential fix in NMEA.
        root.parser().parse("$GPGGA,101530,4139.800,N,07016.800,W,2,08,0.9,10.0,M,,,,*");
    };
    const RunningStatistic& samples = root.snapshotPage().survey().latitude();
    differentialFix();
    // Before the snapshot page is up, a fix adds no sample.
    EXPECT_EQ(samples.count(), 0);
    root.dispatch(command::snapshot, 0);  // STATISTICS, through the RNAV page
    ASSERT_EQ(root.activePage(), PageId::snapshot);
    differentialFix();
    EXPECT_EQ(samples.count(), 1);
    // 4139.800 N is 41 + 39.8 / 60 = 41.66333 degrees.
    EXPECT_NEAR(samples.mean(), 41.66333, 0.00001);
    root.dispatch(command::nav, 0);
    differentialFix();
    // After NAV leaves the page, further fixes add nothing.
    EXPECT_EQ(samples.count(), 1);
}

}  // namespace
}  // namespace corvan

namespace corvan {
namespace {

// The RNAV page, the DATA page and the FAA FILES page on the demo database.
class ScreenRootPagesTest : public ::testing::Test {
  protected:
    ScreenRootPagesTest() {
        setCurrentHost(&host);
        // The shown flag is static, so it is zeroed here and in the destructor to keep tests from
        // seeing each other's state.
        DataPage::shownFlag() = 0;
    }
    ~ScreenRootPagesTest() override {
        DataPage::shownFlag() = 0;
        setCurrentHost(nullptr);
    }
    test::FakeHost host;
    ScreenRoot root;
};

TEST_F(ScreenRootPagesTest, StartsOnLineAAndDataDescribesItsPoint) {
    // create returns 1 when the root is built, and the root starts on the RNAV page with line A
    // selected.
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    EXPECT_EQ(root.activePage(), PageId::rnav);
    EXPECT_EQ(root.navPage().selection(), selectLineA);
    EXPECT_EQ(root.navPage().statusText(), "A OBS off");
    root.dispatch(command::data, 0);
    EXPECT_EQ(root.activePage(), PageId::data);
    ASSERT_GT(root.dataPage().count(), 0);
    // The first note on DATA must begin with "VOR - "; the failure message prints the note.
    EXPECT_EQ(root.dataPage().getnote(0).rfind("VOR - ", 0), 0u) << root.dataPage().getnote(0);
    root.dispatch(command::data, 0);
    EXPECT_EQ(root.activePage(), PageId::rnav);
}

TEST_F(ScreenRootPagesTest, BugAndWindGoToTheSituationDisplayAndBack) {
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    // Turning the select knob down opens the situation display with the wind status, and turning
    // it up returns to RNAV with line A's status.
    root.dispatch(command::selectKnob, -1);
    EXPECT_EQ(root.activePage(), PageId::situ);
    EXPECT_EQ(root.navPage().statusText(), "Wind");
    root.dispatch(command::selectKnob, 1);
    EXPECT_EQ(root.activePage(), PageId::rnav);
    EXPECT_EQ(root.navPage().statusText(), "A OBS off");
}

// Entered from the options page and left with GOTO or NAV: back on the navigation page,
// not on to the GO TO menu or the runway page.
TEST_F(ScreenRootPagesTest, FaaFilesIsLeftForTheNavigationPage) {
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    // Each round first sends NAV to start from RNAV, then takes options, then DATA into FAA FILES,
    // then leaves with GOTO in one round and NAV in the other.
    for (const int leaving : {command::goTo, command::nav}) {
        root.dispatch(command::nav, 0);
        ASSERT_EQ(root.activePage(), PageId::rnav);
        root.dispatch(command::navData, 0);
        ASSERT_EQ(root.activePage(), PageId::options);
        root.dispatch(command::data, 0);  // on "SHOW FAA DATES"
        ASSERT_EQ(root.activePage(), PageId::faaFiles);
        ASSERT_EQ(root.faaFilesPage().count(), 6);
        root.dispatch(leaving, 0);
        EXPECT_EQ(root.activePage(), PageId::rnav) << leaving;
        // Leaving empties the page's list.
        EXPECT_EQ(root.faaFilesPage().count(), 0);
    }
}

TEST_F(ScreenRootPagesTest, FaaFilesListsTheSixHeaders) {
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    PanelCommand command{command::goTo, 0};
    PageId page = PageId::faaFiles;
    // The page's handler is called directly with GOTO, so the headers are listed without going
    // through the options page.
    root.faaFilesPage().handle(command, page);
    ASSERT_EQ(root.faaFilesPage().count(), 6);
    // The first header starts with APT and the sixth with MARKER.
    EXPECT_EQ(root.faaFilesPage().getnote(0).rfind("APT", 0), 0u);
    EXPECT_EQ(root.faaFilesPage().getnote(5).rfind("MARKER", 0), 0u);
}

}  // namespace
}  // namespace corvan
