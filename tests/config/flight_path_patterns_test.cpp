#include "config/flight_path_patterns.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/pattern_setup.hpp"
#include "guidance/leg_id.hpp"
#include "panel/message_line.hpp"
#include "tests/config/flight_path_fixture.hpp"

namespace corvan {
namespace {

constexpr int patternToggle = 23;

bool near(const GeoPoint& a, const GeoPoint& b) {
    Angle ignored = 0;
    return rangebearing(a, b, ignored) < 0.001;
}

// The flight path page and the pattern setup page joined as in the program: commands pass
// between them the way the page dispatch hands them on.
class FlightPathPatternsTest : public test::FlightPathFixture {
  protected:
    void SetUp() override {
        FlightPathFixture::SetUp();
        connectPatterns(page, setup);
        director.setPatternNamer(&setup);
        page.start(khyaPosition());
        add(0, "KHYA");
        add(1, "LFV", 2500);
        add(1, "MVY");
        page.recomputeNow();
        GeoPoint west = khyaPosition();
        move(west, PolarVector{0xC0000000u, 5.0f});
        director.cycleUpdate(west, 3000, 0, 120, 0, 0.3);
    }

    // A command to whichever page is up, handed on while a page names another one.
    PageId dispatch(PageId at, int code, int value = 0) {
        PanelCommand c{code, value};
        for (int hops = 0; hops < 4; ++hops) {
            PageId next = at;
            if (at == PageId::flightPath) {
                page.handle(c, next);
            } else if (at == PageId::patternSetup) {
                setup.handle(c, next);
            } else {
                return at;
            }
            if (next == at) {
                return at;
            }
            at = next;
        }
        return at;
    }

    // From the flight path's action menu at waypoint index to the setup page.
    PageId holdSearchPatternAt(int index) {
        if (page.view() != FlightPathPage::table) {
            dispatch(PageId::flightPath, command::id);  // back to the leg table
        }
        dispatch(PageId::flightPath, command::selectKnob, index - page.selectedWaypoint());
        dispatch(PageId::flightPath, command::goTo);  // the action menu
        dispatch(PageId::flightPath, command::selectKnob, 3);
        return dispatch(PageId::flightPath, command::goTo);
    }

    PatternSetup setup{director, route};
};

TEST_F(FlightPathPatternsTest, HoldingArmedAtAWaypointStartsAtTheNextOne) {
    ASSERT_EQ(holdSearchPatternAt(1), PageId::patternSetup);
    EXPECT_TRUE(near(setup.context().point, page.waypoint(1)));
    EXPECT_EQ(setup.callingPage(), 2);
    EXPECT_EQ(setup.shown().title, "HOLDING PATTERN");
    dispatch(PageId::patternSetup, command::knob1, 15);  // 2500 ft
    EXPECT_EQ(dispatch(PageId::patternSetup, command::goTo), PageId::flightPath);
    EXPECT_EQ(page.patternAt(), 1);
    dispatch(PageId::flightPath, command::goTo);
    EXPECT_EQ(page.shown().lines[3], "HOLDING ENABLED");

    page.startGuidance();
    page.legLabel(2, false, true);  // at the armed waypoint: the path goes on
    EXPECT_EQ(route.start().position, page.waypoint(0));
    EXPECT_EQ(page.legLabel(3, false, true), "AT MVY");
    // The holding now: the route begins at its fix, at the altitude set on the page.
    EXPECT_EQ(page.runningAt(), 1);
    EXPECT_TRUE(near(route.start().position, page.waypoint(1)));
    ASSERT_GT(route.legCount(), 2);
    EXPECT_DOUBLE_EQ(route.legs().back().altitude, 2500);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_EQ(setup.legLabel(-15, true, true), "HD TN IN");
    dispatch(PageId::flightPath, command::navId);
    EXPECT_EQ(page.shown().lines[3], "HOLDING RUNNING");
    // Command 23 while it runs takes up the path again.
    dispatch(PageId::flightPath, patternToggle, 1);
    EXPECT_EQ(page.runningAt(), -1);
    EXPECT_EQ(route.start().position, page.waypoint(0));
}

TEST_F(FlightPathPatternsTest, DataOnTheSetupPageDisarms) {
    holdSearchPatternAt(1);
    dispatch(PageId::patternSetup, command::goTo);
    ASSERT_EQ(page.patternAt(), 1);
    holdSearchPatternAt(0);
    EXPECT_EQ(dispatch(PageId::patternSetup, command::data), PageId::flightPath);
    EXPECT_EQ(page.patternAt(), -1);
}

TEST_F(FlightPathPatternsTest, TracklineOfferedOnlyFromTheFlightPath) {
    holdSearchPatternAt(0);
    dispatch(PageId::patternSetup, command::selectKnob, 1);
    EXPECT_EQ(setup.shown().title, "TRACKLINE PATTERN");
    EXPECT_EQ(setup.currentIndex(), PatternSetup::trackline);
    // Knob 2 changes the trackline's speed, not a direction.
    const double speed = setup.current()->speed();
    dispatch(PageId::patternSetup, command::knob2, 2);
    EXPECT_DOUBLE_EQ(setup.current()->speed(), speed + 4);
    dispatch(PageId::patternSetup, command::nav);

    // From a menu the page opens on the holding and steps over the trackline.
    PanelCommand fromMenu{command::goTo, 0};
    PageId at = PageId::patternSetup;
    setup.handle(fromMenu, at);
    EXPECT_EQ(setup.currentIndex(), PatternSetup::holding);
    for (const int v : {1, -1}) {
        dispatch(PageId::patternSetup, command::selectKnob, v);
        EXPECT_NE(setup.currentIndex(), PatternSetup::trackline) << v;
    }
}

TEST_F(FlightPathPatternsTest, TracklineArmedFliesThePathAndGivesItBack) {
    holdSearchPatternAt(0);
    dispatch(PageId::patternSetup, command::selectKnob, 1);
    ASSERT_EQ(setup.currentIndex(), PatternSetup::trackline);
    dispatch(PageId::patternSetup, command::goTo);
    ASSERT_EQ(page.patternAt(), 0);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);  // armed at the first: path flown
    dispatch(PageId::flightPath, command::goTo);
    EXPECT_EQ(page.shown().lines[3], "TRACKLINE ENABLED");

    page.legLabel(2, false, true);  // LFV reached: the trackline starts
    EXPECT_EQ(page.runningAt(), 0);
    EXPECT_EQ(route.phase(), 1);
    EXPECT_EQ(setup.legLabel(-22, true, true), "TO KHYA");
    EXPECT_EQ(setup.legLabel(LegId::reversal, true, true), "REVERSE");
    EXPECT_EQ(route.phase(), 0);
    // Back abeam where it began the trackline is done, and the path is flown again.
    EXPECT_EQ(setup.legLabel(-21, false, true), "AT \x11START");
    EXPECT_EQ(page.runningAt(), -1);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_EQ(route.start().position, page.waypoint(0));
}

TEST_F(FlightPathPatternsTest, WithNoPathTheHoldingIsFlownAtOnce) {
    page.path().clear();
    director.stop(true);
    ASSERT_EQ(holdSearchPatternAt(0), PageId::patternSetup);
    // One NM ahead of the aircraft, flying north.
    Angle bearing = 0;
    EXPECT_NEAR(rangebearing(director.present().position, setup.context().point, bearing), 1.0,
                0.01);
    EXPECT_EQ(dispatch(PageId::patternSetup, command::goTo), PageId::flightPath);
    EXPECT_EQ(page.patternAt(), -1);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_TRUE(route.ended());
    EXPECT_TRUE(near(route.start().position, setup.context().point));
    EXPECT_EQ(lastMessage().rfind("DIRECT C", 0), 0u) << lastMessage();

    // The trackline has no path to fly: nothing starts.
    director.stop(true);
    holdSearchPatternAt(0);
    dispatch(PageId::patternSetup, command::selectKnob, 1);
    ASSERT_EQ(setup.currentIndex(), PatternSetup::trackline);
    dispatch(PageId::patternSetup, command::goTo);
    EXPECT_EQ(director.mode(), FlightDirector::off);
    EXPECT_EQ(page.patternAt(), -1);
}

}  // namespace
}  // namespace corvan
