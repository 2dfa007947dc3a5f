/*
 * Drives the flight path page with panel commands over the fixture's demo databases and checks
 * what it shows and what it changes. The checks cover leg rows and totals, inserting, merging and
 * deleting waypoints, the file menu, path files written and read back, the lock list, edit modes,
 * scrolling, views and menus. A second fixture builds a path of KHYA, LFV and MVY with the
 * aircraft five NM west of KHYA. It checks going direct, leg labels, and a pattern armed at a
 * waypoint: the pattern starts one waypoint later and gives the path back when it stops.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/flight_path_page.hpp"
#include "panel/message_line.hpp"
#include "tests/config/flight_path_fixture.hpp"

namespace corvan {
namespace {

using FlightPathPageTest = test::FlightPathFixture;

// A start point that distance west of Barnstable, so that its leg to KHYA is that long.
GeoPoint westOf(GeoPoint p, float nm) {
    // Moving west puts the start point on a leg that runs due east to KHYA, which is why the rows
    // read 090`T.
    move(p, PolarVector{0xC0000000u, nm});  // 270 degrees
    return p;
}

// 10 NM at the fixture's 120 knots takes 10/120 h, which is 5 minutes. That shows as the leg time
// 5:00 and as the running total 0:05:00.
TEST_F(FlightPathPageTest, TenMilesAtOneTwentyKnotsTakeFiveMinutes) {
    page.start(westOf(khyaPosition(), 10.0f));
    add(0, "KHYA");
    send(command::navId);
    const std::string row = page.shown().lines[0];
    EXPECT_NE(row.find("10.0  APT KHYA"), std::string::npos) << row;
    EXPECT_NE(row.find("  5:00 0:05:00"), std::string::npos) << row;
    EXPECT_EQ(page.totalText(), " TOTAL  10.0                       0:05:00");
}

TEST_F(FlightPathPageTest, RowFormat) {
    page.start(westOf(khyaPosition(), 10.0f));
    add(0, "KHYA", 2500);
    // With the variation unknown, the row is expected to give the course as 090`T. The 2500 ft
    // altitude shows in hundreds, as 025.
    page.variation = [] { return kUnknownVariation; };
    send(command::navId);
    EXPECT_EQ(page.shown().title, FlightPathPage::header());
    EXPECT_EQ(page.shown().lines[0], "  090`T  10.0  APT KHYA   025  5:00 0:05:00 1");
}

TEST_F(FlightPathPageTest, EmptyPathShowsBlankRowsAndZeroTotal) {
    page.start(khyaPosition());
    const PathPageLines& shown = page.shown();
    // The lines vector has ten entries even with no waypoints. The table rows are blank, and the
    // total is read from index 7.
    ASSERT_EQ(shown.lines.size(), 10u);
    for (int row = 0; row < FlightPathPage::visibleRows; ++row) {
        EXPECT_EQ(shown.lines[static_cast<size_t>(row)], "");
    }
    // selected is -1 when there is no waypoint to select.
    EXPECT_EQ(shown.lines[7], " TOTAL   0.0                       0:00:00");
    EXPECT_EQ(shown.selected, -1);
}

// With one waypoint, idRnav deletes nothing. Once MVY is added, the same command leaves only MVY,
// so the selected first waypoint, LFV, is the one removed.
TEST_F(FlightPathPageTest, TheOnlyWaypointCannotBeDeleted) {
    page.start(khyaPosition());
    add(1, "LFV");
    send(command::idRnav);
    EXPECT_EQ(page.path().count(), 1);
    add(1, "MVY");
    send(command::idRnav);
    EXPECT_EQ(page.path().count(), 1);
    EXPECT_STREQ(page.path().at(0).record()->ident, "MVY");
}

TEST_F(FlightPathPageTest, IdInsertsACopyThatMergesAwayUnchanged) {
    page.start(khyaPosition());
    add(0, "KHYA");
    add(1, "LFV");
    send(command::id);  // first ID: choose mode only (the mode was already 1 in the table)
    // The inserted copy holds the same LFV record as its neighbour, so that record counts two
    // holders.
    EXPECT_EQ(page.path().count(), 3);
    EXPECT_EQ(page.selectedWaypoint(), 1);
    EXPECT_STREQ(page.path().at(1).record()->ident, "LFV");
    EXPECT_EQ(page.path().at(1).record()->holders, 2);
    // Moving the selection off the copy, with the copy unchanged, merges it away: the count drops
    // back to 2 and the holders to 1.
    send(command::selectKnob, 1);
    EXPECT_EQ(page.path().count(), 2);
    EXPECT_EQ(page.path().at(1).record()->holders, 1);
}

// currentAid is set to return ACK as the RNAV point. ID on an empty path inserts that point. knob4
// then steps to another VOR, and knob2 with -1 switches the waypoint to an airport whose ident
// does not start with '*'.
TEST_F(FlightPathPageTest, IdAfterTheLastTakesTheRnavPoint) {
    page.start(khyaPosition());
    NavRecord* ack = record(1, "ACK");
    page.currentAid = [ack] { return std::pair<int, NavRecord*>(1, ack); };
    send(command::id);
    ASSERT_EQ(page.path().count(), 1);
    EXPECT_EQ(page.path().at(0).record(), ack);
    send(command::knob4, 1);  // another VOR
    EXPECT_NE(page.path().at(0).record(), ack);
    EXPECT_EQ(page.path().at(0).kind, 1);
    send(command::knob2, -1);  // the nearest airport instead
    EXPECT_EQ(page.path().at(0).kind, 0);
    EXPECT_NE(page.path().at(0).record()->ident[0], '*');
}

// On the file menu, select row 1 is rename and row 0 is save. Renaming is refused while the path
// is named DEFAULT. Saving leaves for the saved-files page with code 15 and value 5 written into
// the command and DEFAULT as the pending name. The reply 15, 5 then writes config/DEFAULT.pth.
TEST_F(FlightPathPageTest, RenamingDefaultIsRefusedSavingIsAllowed) {
    page.start(khyaPosition());
    add(0, "KHYA");
    send(command::navData);
    ASSERT_EQ(page.view(), FlightPathPage::fileMenu);
    send(command::selectKnob, 1);
    EXPECT_EQ(send(command::goTo), PageId::flightPath);
    EXPECT_EQ(lastMessage(), "DEFAULT NAME PROTECTED");
    send(command::selectKnob, -1);
    EXPECT_EQ(send(command::goTo), PageId::savedFiles);
    EXPECT_EQ(lastCommand.code, 15);
    EXPECT_EQ(lastCommand.value, 5);
    EXPECT_EQ(theAdaptation().pendingFileName, "DEFAULT");
    send(15, 5);  // back from the saved-files page
    // Each written line begins with the kind number and the ident.
    EXPECT_NE(read("config/DEFAULT.pth").find("0 KHYA"), std::string::npos);
}

// When PathData names another path, rename is allowed and leaves with code 16 in the command.
TEST_F(FlightPathPageTest, RenameOfAnotherPathGoesToTheSavedFilesPage) {
    theAdaptation().PathData = "CAPE";
    page.start(khyaPosition());
    send(command::navData);
    send(command::selectKnob, 1);
    EXPECT_EQ(send(command::goTo), PageId::savedFiles);
    EXPECT_EQ(lastCommand.code, 16);
    send(command::selectKnob, 1);
}

// Every kind is written once, including an NDB taken from its database's head and an offset fix. A
// fresh FlightPath reading the file must give back the same records, kinds, altitudes and offset
// distances.
TEST_F(FlightPathPageTest, WrittenAndReadBackGivesTheSamePath) {
    page.start(khyaPosition());
    add(0, "KHYA", 1500);
    add(1, "LFV", 4500);
    add(3, "10990", 3000);
    add(4, "IACK", 1200);
    add(2, page.path().database(2)->head()->ident, 2000);
    // An offset point: 2.0 NM on the 045 radial of Marconi.
    fixes->nudgeoffset(page.path().at(2).held(), 20, true);
    ASSERT_TRUE(page.path().at(2).record()->isDerived());
    ASSERT_TRUE(page.path().write("config/CAPE.pth"));

    // The copy looks up idents in the same databases, so equal records show up as equal pointers.
    FlightPath copy(databases());
    copy.read("config/CAPE.pth");
    ASSERT_EQ(copy.count(), page.path().count());
    for (int i = 0; i < copy.count(); ++i) {
        const Waypoint& a = page.path().at(i);
        const Waypoint& b = copy.at(i);
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.record(), b.record()) << i;
        EXPECT_EQ(a.altitude, b.altitude) << i;
        EXPECT_EQ(a.record()->offset.dist, b.record()->offset.dist) << i;
    }
    // The copy is cleared before it goes out of scope, just as the fixture clears the page's path.
    copy.clear();
}

TEST_F(FlightPathPageTest, ReadingStopsAtTheFirstBadLineAndAMissingFileIsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        int waypoints;
    };
    // A line has six fields: kind, ident, two numbers, altitude and one more. Reading keeps the
    // lines before the first bad one and stops there. A kind of 7, a kind that is not a number, a
    // line with only four fields and an altitude of nan each count as bad.
    const Case cases[] = {
        {"good", "0 KHYA 0 0 1500 0\n1 LFV 0 0 3000 0\n", 2},
        {"kind out of range", "0 KHYA 0 0 1500 0\n7 LFV 0 0 3000 0\n1 MVY 0 0 1 0\n", 1},
        {"no number", "x KHYA 0 0 1500 0\n1 LFV 0 0 3000 0\n", 0},
        {"short line", "1 LFV 0 0\n1 MVY 0 0 1 0\n", 0},
        {"altitude not a number", "1 LFV 0 0 nan 0\n", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        write("config/TRY.pth", c.text);
        FlightPath path(databases());
        path.read("config/TRY.pth");
        EXPECT_EQ(path.count(), c.waypoints) << c.name;
        path.clear();
    }
    // A file that does not exist reads as an empty path.
    FlightPath path(databases());
    path.read("config/MISSING.pth");
    EXPECT_EQ(path.count(), 0);
}

// lockToggle with true adds a record only once, and with false removes it; removing a record that
// is not in the list changes nothing. ACK comes first although MVY was added first. Every change
// rewrites config/Locklist.pth, with 0 in the numeric fields.
TEST_F(FlightPathPageTest, LocklistKeepsOrderAndIsRewrittenAfterEveryChange) {
    page.start(khyaPosition());
    page.lockToggle(1, record(1, "MVY"), true);
    page.lockToggle(1, record(1, "ACK"), true);
    page.lockToggle(1, record(1, "MVY"), true);  // already there
    ASSERT_EQ(page.locked().count(), 2);
    EXPECT_STREQ(page.locked().at(0).record()->ident, "ACK");
    EXPECT_EQ(read("config/Locklist.pth"), "1 ACK 0 0 0 0\n1 MVY 0 0 0 0\n");
    page.lockToggle(1, record(1, "ACK"), false);
    EXPECT_EQ(read("config/Locklist.pth"), "1 MVY 0 0 0 0\n");
    page.lockToggle(1, record(1, "BOS"), false);  // not there: nothing to remove
    EXPECT_EQ(page.locked().count(), 1);

    // A second page over the same director and route reads the lock list when it starts, and MVY's
    // record carries kImportBit1.
    FlightPathPage again{director, route};
    again.setDatabases(databases());
    again.start(khyaPosition());
    ASSERT_EQ(again.locked().count(), 1);
    EXPECT_NE(record(1, "MVY")->flags & kImportBit1, 0);
}

TEST_F(FlightPathPageTest, CommandsThatLeave) {
    page.start(khyaPosition());
    struct Case {
        int code;
        PageId page;
    };
    for (const Case c : {Case{command::nav, PageId::leave}, Case{command::idPanic, PageId::intro},
                         Case{command::panic, PageId::flightPath}, Case{22, PageId::flightPath},
                         Case{1, PageId::rnav}, Case{11, PageId::rnav}, Case{29, PageId::rnav}}) {
        EXPECT_EQ(send(c.code), c.page) << c.code;
    }
}

// An ILS waypoint cannot take an offset, so rnav shows a message and the edit mode stays at
// choosing records.
TEST_F(FlightPathPageTest, OffsetEditingOnIlsIsRefused) {
    page.start(khyaPosition());
    add(4, "IACK");
    send(command::rnav);
    EXPECT_EQ(lastMessage(), "NO RNAV FOR ILS");
    EXPECT_EQ(page.editMode(), FlightPathPage::chooseRecord);
}

// knob1 steps the altitude by 100 ft with a floor of 0: 150 goes to 50, then to 0 rather than -50.
// knob4 moves the offset by 0.3 NM a click (3 clicks give 0.9 NM) and makes the record derived. A
// second rnav moves on to defining a point. ID returns to choosing records and inserts nothing.
TEST_F(FlightPathPageTest, EditModesChangeAltitudeAndOffset) {
    page.start(khyaPosition());
    add(1, "LFV", 150);
    send(command::rnav);
    EXPECT_EQ(page.editMode(), FlightPathPage::editOffset);
    send(command::knob1, -1);
    EXPECT_EQ(page.path().at(0).altitude, 50);
    send(command::knob1, -1);
    EXPECT_EQ(page.path().at(0).altitude, 0);
    send(command::knob4, 3);  // 0.9 NM
    EXPECT_TRUE(page.path().at(0).record()->isDerived());
    EXPECT_NEAR(page.path().at(0).record()->offset.dist, 0.9, 1e-5);
    send(command::rnav);
    EXPECT_EQ(page.editMode(), FlightPathPage::definePoint);
    send(command::id);
    EXPECT_EQ(page.editMode(), FlightPathPage::chooseRecord);
    EXPECT_EQ(page.path().count(), 1);  // the ID that left an edit mode inserted nothing
}

// There are ten waypoints. Selecting waypoint 6 scrolls the window to first row 1, which puts the
// selection on visible row 5. Stepping past the end stops the window at first row 3, so it does
// not scroll beyond the last waypoint. Coming back up, the selection sits on the second visible
// row until the window returns to row 0.
TEST_F(FlightPathPageTest, SelectionStaysBetweenSecondAndSecondLastRow) {
    page.start(khyaPosition());
    for (const char* id : {"BOS", "LFV", "MVY", "ACK", "PVD", "BOS", "LFV", "MVY", "ACK", "PVD"}) {
        add(1, id);
    }
    send(command::navId);
    EXPECT_EQ(page.firstRow(), 0);
    send(command::selectKnob, 6);
    EXPECT_EQ(page.selectedWaypoint(), 6);
    EXPECT_EQ(page.firstRow(), 1);
    EXPECT_EQ(page.shown().selected, 5);
    send(command::selectKnob, 5);
    EXPECT_EQ(page.firstRow(), 3);  // the last rows: no scrolling past the end
    send(command::selectKnob, -7);
    EXPECT_EQ(page.firstRow(), 1);  // the selection on the second row
    send(command::selectKnob, -1);
    EXPECT_EQ(page.firstRow(), 0);
}

// data switches between the table and a description of the selected waypoint; while the
// description is up, the select knob scrolls it. goTo from the table opens the four-entry action
// menu.
TEST_F(FlightPathPageTest, ViewsAndMenus) {
    page.start(khyaPosition());
    add(0, "KHYA");
    send(command::data);
    EXPECT_EQ(page.view(), FlightPathPage::description);
    EXPECT_EQ(page.shown().title, "KHYA");
    EXPECT_FALSE(page.shown().description.empty());
    send(command::selectKnob, 3);
    EXPECT_EQ(page.shown().scroll, 3);
    send(command::data);
    EXPECT_EQ(page.view(), FlightPathPage::table);
    send(command::goTo);
    EXPECT_EQ(page.view(), FlightPathPage::actionMenu);
    EXPECT_EQ(page.shown().lines,
              (std::vector<std::string>{"GO DIRECT", "GO_NEAREST", "STOP TRACK OR PATTERN",
                                        "HOLD/SEARCH PATTERN"}));
}

// File menu row 3 reverses the path in place and returns to the table.
TEST_F(FlightPathPageTest, ReverseOrder) {
    page.start(khyaPosition());
    add(1, "BOS");
    add(1, "LFV");
    add(1, "MVY");
    send(command::navData);
    send(command::selectKnob, 3);
    send(command::goTo);
    EXPECT_EQ(page.view(), FlightPathPage::table);
    EXPECT_STREQ(page.path().at(0).record()->ident, "MVY");
    EXPECT_STREQ(page.path().at(2).record()->ident, "BOS");
}

// Command 17 with value 0 reads nothing. With value 5 it reads the path named by PathData.
TEST_F(FlightPathPageTest, LoadCommandReadsThePathNamedByPathData) {
    page.start(khyaPosition());
    write("config/CAPE.pth", "1 LFV 0 0 3000 0\n1 ACK 0 0 2000 0\n");
    theAdaptation().PathData = "CAPE";
    send(17, 0);  // the file list left without a choice: nothing read
    EXPECT_EQ(page.path().count(), 0);
    send(17, 5);
    ASSERT_EQ(page.path().count(), 2);
    EXPECT_STREQ(page.path().at(1).record()->ident, "ACK");
}

}  // namespace
}  // namespace corvan

namespace corvan {
namespace {

// One director cycle five NM west of KHYA, at 3000 ft and 120 knots, gives the page a present
// position to guide from.
class FlightPathGuidanceTest : public test::FlightPathFixture {
  protected:
    void SetUp() override {
        FlightPathFixture::SetUp();
        page.start(khyaPosition());
        add(0, "KHYA");
        add(1, "LFV");
        add(1, "MVY");
        director.cycleUpdate(westOf(khyaPosition(), 5), 3000, 0, 120, 0, 0.3);
    }
};

TEST_F(FlightPathGuidanceTest, GoDirectBuildsTheRouteFromThePresentPosition) {
    // The first goTo opens the action menu. The second takes its row 0, GO DIRECT.
    send(command::goTo);
    EXPECT_EQ(send(command::goTo), PageId::flightPath);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_EQ(director.word(), " PATH ");
    EXPECT_EQ(route.waypointCount(), 4);  // the aircraft and three waypoints
    EXPECT_TRUE(route.ended());
    EXPECT_EQ(page.view(), FlightPathPage::table);
}

TEST_F(FlightPathGuidanceTest, LegLabels) {
    struct Case {
        int id;
        bool approaching;
        const char* label;
    };
    for (const Case c :
         {Case{1000, true, "TO KHYA"}, Case{1000, false, "TO KHYA"}, Case{1, true, "TO KHYA"},
          Case{1, false, "AT KHYA"}, Case{2, true, "TO LFV"}, Case{2, false, "AT LFV"},
          Case{4, true, "TO ???"}, Case{4, false, "AT ???"}}) {
        EXPECT_EQ(page.legLabel(c.id, c.approaching, true), c.label) << c.id;
    }
}

TEST_F(FlightPathGuidanceTest, ReachingTheLastWaypointEndsPathGuidance) {
    // Reaching waypoint 2 keeps route mode. Reaching MVY, the last waypoint, turns the director
    // off.
    page.startGuidance();
    page.legLabel(2, false, true);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_EQ(page.legLabel(3, false, true), "AT MVY");
    EXPECT_EQ(director.mode(), FlightDirector::off);
}

// Command 23 arms the pattern at selected waypoint 1 and marks that row with H. The pattern starts
// only on reaching the next waypoint (label id 3), and it then runs at 1. Stopping the director
// ends the pattern, and path guidance resumes.
TEST_F(FlightPathGuidanceTest, ArmedPatternStartsAtTheWaypointAfterIt) {
    int started = 0;
    page.pattern.start = [&] { ++started; };
    page.pattern.name = [] { return std::string("HOLDING"); };
    send(command::selectKnob, 1);
    send(23);
    EXPECT_EQ(page.patternAt(), 1);
    EXPECT_EQ(page.shown().lines[1].back(), 'H');
    send(command::goTo);
    EXPECT_EQ(page.shown().lines[3], "HOLDING ENABLED");
    page.startGuidance();
    page.legLabel(2, false, true);  // at the armed waypoint: not yet
    EXPECT_EQ(started, 0);
    page.legLabel(3, false, true);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(page.runningAt(), 1);
    EXPECT_TRUE(page.patternRunning());
    send(command::navId);
    EXPECT_EQ(page.shown().lines[3], "HOLDING RUNNING");
    // The pattern's end takes up the path again.
    director.stop(false);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_FALSE(page.patternRunning());
}

// Arming at waypoint 0 starts path guidance at once. A second 23 disarms, leaving patternAt at -1.
TEST_F(FlightPathGuidanceTest, PatternToggle) {
    send(23);  // armed at the first waypoint: guidance starts at once
    EXPECT_EQ(page.patternAt(), 0);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    send(23);
    EXPECT_EQ(page.patternAt(), -1);
}

// Action menu row 3 leaves for the pattern setup page with value 2 in the command, and hands
// patternPoint the selected waypoint's position.
TEST_F(FlightPathGuidanceTest, HoldSearchPatternOpensTheSetupAtTheWaypoint) {
    GeoPoint given;
    page.patternPoint = [&](const GeoPoint& p) { given = p; };
    send(command::selectKnob, 1);
    send(command::goTo);
    send(command::selectKnob, 3);
    EXPECT_EQ(send(command::goTo), PageId::patternSetup);
    EXPECT_EQ(lastCommand.value, 2);
    EXPECT_EQ(given, record(1, "LFV")->pos);
}

}  // namespace
}  // namespace corvan
