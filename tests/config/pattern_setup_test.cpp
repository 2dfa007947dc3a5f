/*
 * Tests the pattern setup page on its own, over a guidance route and a flight director. The first
 * GOTO opens the page on a pattern and shows its fields; the knobs edit those fields. The select
 * knob walks the patterns but skips those a menu cannot reach, and the second GOTO starts the
 * chosen pattern. A direct or ILS track borrows the current slot until the next start, and no
 * start lays a route before a present position is known. Opened from the flight path page, GOTO
 * goes back there with a command to arm instead of starting anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/pattern_setup.hpp"
#include "guidance/leg_id.hpp"
#include "panel/message_line.hpp"
#include "panel/panel_command.hpp"

namespace corvan {
namespace {

class PatternSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }

    // The command is kept after handling because the page rewrites its code and value when it
    // hands over to another page.
    PageId send(int code, int value = 0) {
        PanelCommand c{code, value};
        PageId page = PageId::patternSetup;
        setup_.handle(c, page);
        last_ = c;
        return page;
    }

    GuidanceRoute route_;
    FlightDirector director_{route_};
    PatternSetup setup_{director_, route_};
    PanelCommand last_;

    // Direct, ILS and pattern starts all wait until the route has a present position.
    void knowPresent() {
        RoutePoint present;
        present.position = pointFromDegrees(41.5, -70.3);
        route_.setPresent(present);
    }
};

// Before any GOTO no pattern is chosen: current() is null, starting only shows a message, and the
// idRnav chord leaves the shown lines unchanged.
TEST_F(PatternSetupTest, StartingBeforeAnyPatternWasChosenSaysSo) {
    setup_.startCurrent();
    EXPECT_EQ(lastMessage(), "DEFAULT PATTERN NOT SET");
    EXPECT_EQ(setup_.current(), nullptr);
    // The reset chord has nothing to reset.
    const PageLines before = setup_.shown();
    EXPECT_EQ(send(command::idRnav), PageId::patternSetup);
    EXPECT_EQ(setup_.shown().lines, before.lines);
}

TEST_F(PatternSetupTest, FirstGotoChoosesTheHoldingAndShowsItsFields) {
    // The first GOTO only opens the page, on the holding. It does not start anything.
    EXPECT_EQ(send(command::goTo, 0), PageId::patternSetup);
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::holding);
    EXPECT_EQ(setup_.fieldGroup(), 1);
    const PageLines& s = setup_.shown();
    EXPECT_EQ(s.title, "HOLDING PATTERN");
    ASSERT_EQ(s.lines.size(), 6u);
    EXPECT_EQ(s.lines[0], "   ALT: 1000 FT");
    EXPECT_EQ(s.lines[2], "   DIR:  000`T S");
    EXPECT_EQ(s.lines[3], " SPEED:   95 KTS");
    EXPECT_EQ(s.lines[4], "  TIME:  1:00 MIN");
}

TEST_F(PatternSetupTest, KnobsChangeAltitudeDirectionAndSpeed) {
    send(command::goTo, 0);
    struct Row {
        int code;
        int value;
        int line;
        std::string text;
    };
    // knob1 steps the altitude by 100 ft with a floor of 0: 1000 - 900 is 100, then 0, then 300.
    // In these rows the direction and speed steps grow with the square of the clicks: 3 clicks add
    // 9 degrees, -2 clicks take 4 degrees off 9, and -2 clicks take 95 knots to 91.
    for (const Row& r : {Row{command::knob1, -9, 0, "   ALT:  100 FT"},
                         Row{command::knob1, -1, 0, "   ALT:    0 FT"},
                         Row{command::knob1, 3, 0, "   ALT:  300 FT"},
                         Row{command::knob2, 3, 2, "   DIR:  009`T S"},
                         Row{command::knob2, -2, 2, "   DIR:  005`T S"},
                         Row{command::knob4, -2, 3, " SPEED:   91 KTS"}}) {
        send(r.code, r.value);
        EXPECT_EQ(setup_.shown().lines[static_cast<size_t>(r.line)], r.text);
    }
    send(command::rnav);  // length and width
    send(command::knob2, -1);
    EXPECT_EQ(setup_.shown().lines[4], "  TIME:  1:00 MIN");
    EXPECT_EQ(setup_.shown().lines[5], std::string(10, ' ') + "\x11TURN");
}

// Opened from a menu, the select knob skips the trackline. It runs holding, parallel track,
// creeping line, square and sector, stops at the sector rather than wrapping, and 4 steps back
// reach the holding again.
TEST_F(PatternSetupTest, SelectKnobStepsToTheSearches) {
    send(command::goTo, 0);
    send(command::selectKnob, 1);  // over the trackline
    EXPECT_EQ(setup_.shown().title, "PARALLEL TRACK PATTERN");
    EXPECT_EQ(setup_.shown().lines[4].rfind(" WIDTH: ", 0), 0u);
    send(command::selectKnob, 1);
    EXPECT_EQ(setup_.shown().title, "CREEPING LINE PATTERN");
    send(command::selectKnob, 1);
    EXPECT_EQ(setup_.shown().title, "SQUARE PATTERN");
    send(command::selectKnob, 1);
    EXPECT_EQ(setup_.shown().title, "SECTOR PATTERN");
    send(command::selectKnob, 1);  // the last one
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::sector);
    send(command::selectKnob, -3);
    send(command::selectKnob, -1);
    EXPECT_EQ(setup_.shown().title, "HOLDING PATTERN");
}

// A left sector set up with the knobs and started from the page: its angle in the width
// field, its triangles in the route, its labels for the flight director.
TEST_F(PatternSetupTest, SectorIsSetUpAndStartedFromThePage) {
    RoutePoint present;
    present.position = pointFromDegrees(41.5, -70.3);
    route_.setPresent(present);
    setup_.setPoint(pointFromDegrees(41.6, -70.3));
    send(command::goTo, 0);
    send(command::selectKnob, 5);
    ASSERT_EQ(setup_.currentIndex(), PatternSetup::sector);
    EXPECT_EQ(setup_.shown().lines[4], " WIDTH:   60`");
    send(command::rnav);
    // For the sector, the width field is its angle, 60 by default. knob2 in the second field group
    // makes it -60, a left sector. Started, it leaves for the RNAV page with 2 + 5 * 3 + 1
    // waypoints in the route.
    send(command::knob2, -1);
    EXPECT_EQ(setup_.shown().lines[4], " WIDTH:  -60`");
    EXPECT_EQ(setup_.shown().lines[5], std::string(10, ' ') + "\x11TURN");
    EXPECT_EQ(send(command::goTo, 0), PageId::rnav);
    EXPECT_EQ(director_.mode(), FlightDirector::routeMode);
    ASSERT_TRUE(route_.ended());
    EXPECT_EQ(route_.waypointCount(), 2 + 5 * 3 + 1);
    EXPECT_EQ(setup_.legLabel(-12, true, false), "SE L0 1");
}

TEST_F(PatternSetupTest, AltitudeFiftyDownOneIsZero) {
    send(command::goTo, 0);
    // 50 ft minus one 100 ft step floors at 0 rather than going to -50.
    setup_.context().altitude = 50;
    send(command::knob1, -1);
    EXPECT_DOUBLE_EQ(setup_.context().altitude, 0);
}

// Select knob steps of any size or sign stay among the patterns a menu may offer.
TEST_F(PatternSetupTest, SelectKnobNeverReachesTheIlsNorTheTracklineFromAMenu) {
    send(command::goTo, 0);
    for (const int v : {-1, -5, 1, 3, -2}) {
        send(command::selectKnob, v);
        EXPECT_NE(setup_.currentIndex(), PatternSetup::ils) << v;
        EXPECT_NE(setup_.currentIndex(), PatternSetup::trackline) << v;
    }
}

// The second GOTO starts the holding and leaves for the RNAV page, with the command's code changed
// so the GOTO is spent. The route is complete and the message starts with DIRECT.
TEST_F(PatternSetupTest, SecondGotoStartsTheHoldingInPathModeAndSpendsTheGoto) {
    RoutePoint present;
    present.position = pointFromDegrees(41.5, -70.3);
    present.course = 0;
    route_.setPresent(present);
    setup_.setPoint(pointFromDegrees(41.6, -70.3));
    send(command::goTo, 0);
    EXPECT_EQ(send(command::goTo, 0), PageId::rnav);
    EXPECT_NE(last_.code, command::goTo);  // the RNAV page does not act on it
    EXPECT_TRUE(route_.ended());
    EXPECT_EQ(director_.mode(), FlightDirector::routeMode);
    EXPECT_EQ(lastMessage().rfind("DIRECT", 0), 0u) << lastMessage();
}

TEST_F(PatternSetupTest, FromTheFlightPathPageGotoReturnsThereToArm) {
    // Opened with value 2, the page records the flight path page as its caller. GOTO then returns
    // there with 23, 1 in the command to arm, and data returns with 23, 0 to disarm.
    send(command::goTo, 2);
    EXPECT_EQ(setup_.callingPage(), 2);
    EXPECT_EQ(send(command::goTo, 0), PageId::flightPath);
    EXPECT_EQ(last_.code, 23);
    EXPECT_EQ(last_.value, 1);
    send(command::goTo, 2);
    EXPECT_EQ(send(command::data), PageId::flightPath);
    EXPECT_EQ(last_.code, 23);
    EXPECT_EQ(last_.value, 0);
}

// Before the GPS gives a present position a direct track or an ILS would be laid from 0 N 0 E:
// both are refused until the position is known, then flown from it.
TEST_F(PatternSetupTest, DirectAndIlsWaitForAPresentPosition) {
    setup_.startDirect(pointFromDegrees(41.7, -70.2));
    EXPECT_EQ(lastMessage(), "NO POSITION YET");
    setup_.startIls(pointFromDegrees(41.67, -70.27), 0x40000000u, 50, 3, 79);
    EXPECT_EQ(lastMessage(), "NO POSITION YET");
    EXPECT_EQ(director_.mode(), FlightDirector::off);
    EXPECT_EQ(route_.waypointCount(), 0);
    knowPresent();
    setup_.startDirect(pointFromDegrees(41.7, -70.2));
    EXPECT_EQ(lastMessage(), "GO DIRECT");
    EXPECT_EQ(director_.mode(), FlightDirector::routeMode);
    ASSERT_GT(route_.waypointCount(), 0);
    EXPECT_EQ(route_.waypoint(0).position, route_.present().position);
}

// The holding's entry and every search's commence leg are chosen from the present position:
// the page's GOTO starts nothing before there is one.
TEST_F(PatternSetupTest, APatternStartedOnThePageWaitsForAPresentPosition) {
    send(command::goTo, 0);
    send(command::goTo, 0);
    EXPECT_EQ(lastMessage(), "NO POSITION YET");
    EXPECT_EQ(director_.mode(), FlightDirector::off);
    EXPECT_EQ(route_.waypointCount(), 0);
    knowPresent();
    send(command::goTo, 0);
    send(command::goTo, 0);
    EXPECT_EQ(director_.mode(), FlightDirector::routeMode);
    EXPECT_GT(route_.waypointCount(), 0);
}

// After a direct or ILS start, currentIndex reports ils and legLabel gives that track's labels.
// startCurrent gives the slot back to the holding.
TEST_F(PatternSetupTest, IlsAndDirectBorrowTheSlotUntilTheNextStart) {
    send(command::goTo, 0);
    send(command::goTo, 0);
    ASSERT_EQ(setup_.currentIndex(), PatternSetup::holding);
    knowPresent();
    setup_.startDirect(pointFromDegrees(41.7, -70.2));
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::ils);
    EXPECT_EQ(setup_.legLabel(-11, true, true), "DIRECT");
    EXPECT_EQ(lastMessage(), "GO DIRECT");
    EXPECT_EQ(director_.mode(), FlightDirector::routeMode);
    setup_.startIls(pointFromDegrees(41.67, -70.27), 0x40000000u, 50, 3, 79);
    EXPECT_EQ(lastMessage(), "STARTING ILS PATTERN");
    EXPECT_EQ(setup_.legLabel(-11, true, true), "ILS IN");
    setup_.startCurrent();
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::holding);
    EXPECT_EQ(setup_.legLabel(-18, true, true), "HD ENTRY");
}

// The page reopens on the pattern chosen before the direct track. A different choice made then is
// the one started, with PR labels.
TEST_F(PatternSetupTest, APatternChosenAfterGoDirectIsTheOneStarted) {
    send(command::goTo, 0);
    send(command::selectKnob, 3);  // the creeping line
    send(command::goTo, 0);
    knowPresent();
    setup_.startDirect(pointFromDegrees(41.7, -70.2));
    // Back on the page it opens with the pattern the direct track borrowed the slot from.
    send(command::goTo, 0);
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::creepingLine);
    send(command::selectKnob, -1);  // the parallel track instead
    send(command::goTo, 0);
    EXPECT_EQ(setup_.currentIndex(), PatternSetup::parallelTrack);
    EXPECT_EQ(setup_.legLabel(-18, true, true), "PR ENTRY");
}

// Starting from the page puts the director on the auxiliary leg and clears the announced text. The
// next cycle therefore announces the holding's entry, not the direct track.
TEST_F(PatternSetupTest, StartingPutsThePresentPositionOnTheUnannouncedLeg) {
    director_.setPatternNamer(&setup_);
    RoutePoint present;
    present.position = pointFromDegrees(41.5, -70.3);
    route_.setPresent(present);
    setup_.startDirect(pointFromDegrees(41.6, -70.3));
    director_.cycleUpdate(present.position, 1000, 0, 90, 0, 0.1);
    ASSERT_EQ(director_.announced(), "DIRECT");
    setup_.setPoint(pointFromDegrees(41.6, -70.3));
    send(command::goTo, 0);
    send(command::goTo, 0);
    EXPECT_EQ(director_.presentLeg(), LegId::auxiliary);
    EXPECT_EQ(director_.announced(), "");  // the direct track's text is gone
    director_.cycleUpdate(present.position, 1000, 0, 90, 0, 0.1);
    EXPECT_EQ(director_.announced(), "HD ENTRY");
}

// Every way off the page makes the next GOTO open it again instead of starting the pattern.
TEST_F(PatternSetupTest, CommandsThatLeaveOrStay) {
    struct Row {
        int code;
        PageId page;
    };
    for (const Row r :
         {Row{command::nav, PageId::rnav}, Row{command::idPanic, PageId::intro},
          Row{command::navData, PageId::rnav}, Row{command::navId, PageId::rnav},
          Row{command::snapshot, PageId::rnav}, Row{command::data, PageId::rnav},
          Row{command::panic, PageId::patternSetup}, Row{command::id, PageId::patternSetup},
          Row{command::rnav, PageId::patternSetup}}) {
        // The route is cleared for every row, so ended() shows whether the GOTO after leaving
        // started a pattern instead of opening the page.
        route_.clear();
        send(command::goTo, 0);
        EXPECT_EQ(send(r.code), r.page) << r.code;
        if (r.page != PageId::patternSetup) {
            EXPECT_EQ(send(command::goTo, 0), PageId::patternSetup) << r.code;
            EXPECT_FALSE(route_.ended()) << r.code << ": started instead of shown";
        }
        send(command::nav);
    }
}

// The idRnav chord takes the point and the direction from the route's present, and puts the speed
// back to 95 even though knob4 had raised it.
TEST_F(PatternSetupTest, ResetChordTakesThePresentPositionTrackAndClimbSpeed) {
    RoutePoint present;
    present.position = pointFromDegrees(41.5, -70.3);
    present.course = 0x40000000u;
    route_.setPresent(present);
    director_.cycleUpdate(present.position, 1000, present.course, 90, 0, 0.1);
    send(command::goTo, 0);
    send(command::knob4, 5);  // faster
    send(command::idRnav);
    EXPECT_EQ(setup_.context().point, present.position);
    EXPECT_EQ(setup_.context().direction, present.course);
    EXPECT_EQ(setup_.shown().lines[3], " SPEED:   95 KTS");
    EXPECT_EQ(setup_.shown().lines[2], "   DIR:  090`T W");
}

}  // namespace
}  // namespace corvan
