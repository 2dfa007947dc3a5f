/*
 * Tests NavPage, the navigation page with three lines A, B and C, each holding one NavLine slot
 * per kind of point. send() delivers knob and button commands and returns the page they lead to.
 * fix() gives a position, an altitude and a variation in degrees, and so sets the nearest runway,
 * the ILS approach record and the point each slot holds. load() and save() read and write the
 * selection file, which keeps the position and every line's kind, OBS mode and held point. Refused
 * commands add to the fixture's messages, and the fixture's active names the page now shown.
 */
#include "navdb/rnav/nav_page.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "navdb/airport.hpp"
#include "navdb/ring.hpp"
#include "tests/rnav/rnav_fixture.hpp"

namespace corvan {
namespace {

using test::at;

// Reads a whole file as text so that saved selection files can be compared exactly.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ends of KHYA's runways 24 and 06, and a point off Chatham (KCQX).
const GeoPoint khya24 = at(41.6725, -70.27139);
const GeoPoint khya06 = at(41.66611, -70.29167);

class NavPageTest : public test::RnavTest {
  protected:
    void SetUp() override {
        RnavTest::SetUp();
        // Every test starts from a page over the fixture databases after load; with no file
        // written, load finds none and the defaults stay.
        page = std::make_unique<NavPage>(fixtures());
        page->load(selfile());
    }
    std::unique_ptr<NavPage> page;
};

TEST_F(NavPageTest, WithoutASelectionFileTheDefaultsHold) {
    EXPECT_EQ(page->position(), (GeoPoint{0x1DA4AE1D, static_cast<int32_t>(0xCE3A324Fu)}));
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(page->shownkind(line), kindVor);
        EXPECT_EQ(page->obsmode(line), obsOff);
        EXPECT_NE(page->slot(line, kindVor).held(), nullptr);
    }
    EXPECT_EQ(page->selection(), selectLineA);
    EXPECT_EQ(page->statusText(), "A OBS off");
    // The nearest runway at the start position is Chatham's, and the ILS slots fly it.
    ASSERT_NE(page->lastrunway(), nullptr);
    EXPECT_STREQ(page->lastrunway()->airport->ident, "KCQX");
    // Line A's ILS slot holds the ILS database's approach record itself, not a real ILS.
    EXPECT_EQ(page->slot(0, kindIls).held(), page->ils().approachrecord());
}

TEST_F(NavPageTest, SelectionFileRoundTrip) {
    // Placed at the end of KHYA 24, so the nearest airport is KHYA and the next steps give line A
    // an airport with a 0.4 NM offset.
    page->fix(khya24, 600, 16);
    send(*page, command::knob4, 1);  // line A: OBS direct
    send(*page, command::id);
    send(*page, command::knob2, -1);  // line A shows the airports
    send(*page, command::nav);
    send(*page, command::rnav);
    send(*page, command::knob4, 2);  // an offset of 0.4 NM
    ASSERT_TRUE(page->save(selfile()));
    const std::string first = readAll(selfile());

    NavPage again(fixtures());
    again.load(selfile());
    EXPECT_EQ(again.position(), khya24);
    EXPECT_EQ(again.shownkind(0), kindApt);
    EXPECT_EQ(again.obsmode(0), obsDirect);
    EXPECT_FLOAT_EQ(again.slot(0, kindApt).held()->offset.dist, 0.4f);
    ASSERT_TRUE(again.save(selfile()));
    // A line that held the nearest airport comes back holding that airport itself.
    std::string expected = first;
    // Deleting every "*-" from the first file gives what the reloaded page writes; the NE check
    // proves the first file had at least one.
    for (size_t at = expected.find("*-"); at != std::string::npos; at = expected.find("*-")) {
        expected.erase(at, 2);
    }
    EXPECT_NE(first, expected);
    EXPECT_EQ(readAll(selfile()), expected);
    NavPage third(fixtures());
    third.load(selfile());
    ASSERT_TRUE(third.save(selfile()));
    EXPECT_EQ(readAll(selfile()), expected);
    // Three head lines and fifteen selections.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 18);
}

TEST_F(NavPageTest, DamagedSelectionFileKeepsTheDefaults) {
    // Every line of this file is unreadable, so load changes nothing and position, shown kind and
    // held airport stay at their defaults.
    std::ofstream(selfile()) << "north west\n9 -3 1\nx\n0 NOWHERE\n";
    NavPage damaged(fixtures());
    damaged.load(selfile());
    EXPECT_EQ(damaged.position().lat, 0x1DA4AE1D);
    EXPECT_EQ(damaged.shownkind(0), kindVor);
    EXPECT_NE(damaged.slot(0, kindApt).held(), nullptr);
}

TEST_F(NavPageTest, IlsSlotFollowsTheApproachRecord) {
    Ils* approach = page->ils().approachrecord();
    page->fix(khya24, 600, 16);
    ASSERT_NE(page->lastrunway(), nullptr);
    EXPECT_STREQ(page->lastrunway()->name, "24");
    // The approach record is renamed after the nearest runway, and the same object stays in the
    // slot when the runway changes from 24 to 06. Its course follows the runway: 243 degrees, then
    // 63.
    EXPECT_STREQ(approach->ident, "*24");
    EXPECT_NEAR(page->slot(1, kindIls).obs / kUnitsPerDegree, 243, 0.01);
    page->fix(khya06, 600, 16);
    EXPECT_STREQ(page->lastrunway()->name, "06");
    EXPECT_EQ(page->slot(1, kindIls).held(), approach);
    EXPECT_NEAR(page->slot(1, kindIls).obs / kUnitsPerDegree, 63, 0.01);
}

TEST_F(NavPageTest, DerivedIlsPointGivesWayToTheApproachRecord) {
    std::ofstream out(selfile());
    out << "497331741 -835046833\n4 4 4\n1 1 1\n";  // off Chatham
    for (int i = 0; i < 12; ++i) {
        out << "\n";
    }
    // The only nonblank selection holds IBCU with a leading '>', which load turns into a derived
    // ILS point held by line A's ILS slot.
    out << "4 >IBCU 1 0 0 0\n\n\n";
    out.close();
    NavPage derived(fixtures());
    derived.load(selfile());
    ASSERT_TRUE(derived.slot(0, kindIls).held()->isDerived());
    const int records = derived.ils().size();
    // Once the fix finds a nearest runway, the approach record takes the derived point's place in
    // the slot.
    derived.fix(khya24, 600, 16);
    EXPECT_EQ(derived.slot(0, kindIls).held(), derived.ils().approachrecord());
    EXPECT_EQ(derived.ils().size(), records - 1);  // the derived point is dropped
}

TEST_F(NavPageTest, ApproachMarkersOnlyWhileALineShowsTheApproach) {
    page->fix(khya24, 600, 16);
    const GeoPoint outer = page->ils().approachMarker(2);
    // Over the outer marker fix gives 0 while no line shows the ILS kind, and 4 once line A does.
    EXPECT_EQ(page->fix(outer, 1000, 16), 0);
    send(*page, command::id);
    for (int i = 0; i < 3; ++i) {
        send(*page, command::knob2, 1);  // one kind per step, to the ILS slot
    }
    EXPECT_EQ(page->shownkind(0), kindIls);
    EXPECT_EQ(page->fix(outer, 1000, 16), 4);
}

// One step of the knob moves one place, across the change of page in both directions.
TEST_F(NavPageTest, SelectKnobMovesBetweenBugWindAndLines) {
    // The select knob runs bug, wind, line A, B, C and stops at both ends. From line A, -1 gives
    // wind on the situation page. -5 stops at the bug, where -1 changes nothing. Then +1 gives
    // wind, the next +1 gives line A back on this page, and four more steps stop at line C.
    EXPECT_EQ(send(*page, command::selectKnob, -1), PageId::situ);
    EXPECT_EQ(page->statusText(), "Wind");
    EXPECT_EQ(page->knobMode(), 1);
    EXPECT_EQ(send(*page, command::selectKnob, -5), PageId::situ);
    EXPECT_EQ(page->selection(), selectBug);
    EXPECT_EQ(page->knobMode(), 0);
    EXPECT_EQ(send(*page, command::selectKnob, -1), PageId::situ);
    EXPECT_EQ(send(*page, command::selectKnob, 1), PageId::situ);
    EXPECT_EQ(send(*page, command::selectKnob, 1), PageId::rnav);
    EXPECT_EQ(page->statusText(), "A OBS off");
    for (int i = 0; i < 4; ++i) {
        send(*page, command::selectKnob, 1);
    }
    EXPECT_EQ(page->selection(), selectLast);
    EXPECT_EQ(page->statusText(), "C OBS off");
}

// The screen root's start: back and forth twice settles on line A.
TEST_F(NavPageTest, SettlingSequenceEndsOnLineA) {
    // -1, -1 reaches the bug and +1, +1 comes back to line A, so the selection and the active page
    // end as they started.
    for (const int v : {-1, -1, 1, 1}) {
        send(*page, command::selectKnob, v);
    }
    EXPECT_EQ(page->selection(), selectLineA);
    EXPECT_EQ(active, PageId::rnav);
}

TEST_F(NavPageTest, ButtonsNameTheirPages) {
    EXPECT_EQ(send(*page, command::navData), PageId::options);
    EXPECT_EQ(send(*page, command::snapshot), PageId::snapshot);
    EXPECT_EQ(send(*page, command::idPanic), PageId::intro);
    EXPECT_EQ(send(*page, command::navId), PageId::flightPath);
    EXPECT_EQ(send(*page, command::data), PageId::data);
}

TEST_F(NavPageTest, KnobModesAndTheirStatusTexts) {
    send(*page, command::id);
    EXPECT_EQ(page->statusText(), "A NAME");
    send(*page, command::rnav);
    EXPECT_EQ(page->statusText(), "A RNAV");
    send(*page, command::rnav);
    EXPECT_EQ(page->statusText(), "A DEFINE");
    // DATA remembers the mode; NAV comes back to OBS, then restores it.
    EXPECT_EQ(send(*page, command::data), PageId::data);
    active = PageId::rnav;  // the DATA page hands the NAV on
    send(*page, command::nav);
    EXPECT_EQ(page->knobmode(), knobDefine);
    send(*page, command::nav);
    EXPECT_EQ(page->knobmode(), knobObs);
    send(*page, command::knob4, 1);
    EXPECT_EQ(page->statusText(), "A OBS dir");
    send(*page, command::knob4, 5);
    send(*page, command::knob4, 1);
    EXPECT_EQ(page->statusText(), "A OBS on");
}

TEST_F(NavPageTest, RefusalsAreMessagesAndChangeNothing) {
    // idRnav on a database VOR is refused with "PERMANENT DATA", and rnav with the ILS shown is
    // refused with "NO RNAV FOR ILS"; the knob mode stays OBS.
    send(*page, command::idRnav);  // an ordinary VOR
    send(*page, command::id);
    for (int i = 0; i < 3; ++i) {
        send(*page, command::knob2, 1);  // to the ILS slot
    }
    send(*page, command::nav);
    send(*page, command::rnav);
    EXPECT_EQ(page->knobmode(), knobObs);
    EXPECT_EQ(messages, (std::vector<std::string>{"PERMANENT DATA", "NO RNAV FOR ILS"}));
}

TEST_F(NavPageTest, ObsKnobSwitchesTheLineOnAndRangeKnobStops) {
    send(*page, command::knob2, 3);
    EXPECT_EQ(page->obsmode(0), obsOn);
    int shown = -1;
    page->links.showRange = [&](int range) { shown = range; };
    // The range knob stays within 0 to 99: 2 - 5 gives 0 and 0 + 150 gives 99. showRange is told
    // the new value.
    theAdaptation().PortRange = 2;
    send(*page, command::knob1, -5);
    EXPECT_EQ(theAdaptation().PortRange, 0);
    EXPECT_EQ(shown, 0);
    send(*page, command::knob1, 150);
    EXPECT_EQ(theAdaptation().PortRange, 99);
}

TEST_F(NavPageTest, NameSteppingWithAPrefix) {
    send(*page, command::id);
    NavLine& vor = page->slot(0, kindVor);
    // In NAME the first knob1 step changes a letter and sorts the list by name. knob4 then steps
    // back to ACK, stopping if a step leaves the held point unchanged, then forward to HYA and
    // MVY.
    send(*page, command::knob1, 1);  // one letter must change: the list goes by name
    ASSERT_TRUE(page->database(kindVor).byname());
    while (std::strcmp(vor.held()->ident, "ACK") != 0) {
        const char* before = vor.held()->ident;
        send(*page, command::knob4, -1);
        ASSERT_NE(std::string(before), "ACK");
        if (std::string(before) == vor.held()->ident) {
            break;
        }
    }
    send(*page, command::knob4, 1);
    EXPECT_STREQ(vor.held()->ident, "HYA");
    send(*page, command::knob4, 1);
    EXPECT_STREQ(vor.held()->ident, "MVY");
    // Leaving NAME sorts by distance again.
    send(*page, command::nav);
    EXPECT_FALSE(page->database(kindVor).byname());
    EXPECT_EQ(vor.prefixlen, 0);
}

TEST_F(NavPageTest, GotoByKindOfPoint) {
    // The page GOTO leads to depends on the held point: a VOR gives the goto menu, the nearest
    // airport gives pathPanic, and an airport moved 0.1 NM by RNAV gives the goto menu again.
    EXPECT_EQ(send(*page, command::goTo), PageId::gotoMenu);  // a VOR
    send(*page, command::id);
    send(*page, command::knob2, -1);  // the nearest airport
    send(*page, command::nav);
    EXPECT_EQ(send(*page, command::goTo), PageId::pathPanic);
    send(*page, command::rnav);
    send(*page, command::knob4, 1);  // moved 0.1 NM away: a point, not a runway
    EXPECT_EQ(send(*page, command::goTo), PageId::gotoMenu);

    Angle course = 0;
    page->links.startIlsApproach = [&](const GeoPoint&, Angle c, int, ShortAngle, double) {
        course = c;
    };
    send(*page, command::id);
    for (int i = 0; i < 4; ++i) {
        send(*page, command::knob2, 1);  // from the airports to the ILS
    }
    send(*page, command::nav);
    // On an ILS, GOTO starts the approach through startIlsApproach with the slot's OBS as course
    // and stays on this page.
    EXPECT_EQ(send(*page, command::goTo), PageId::rnav);
    EXPECT_EQ(course, page->slot(0, kindIls).obs);
}

// A localizer without glide slope gives no glide-path ground point (the file leaves the last
// glide slope's position standing): GOTO flies to the end of the runway it serves, at that
// runway's elevation (Norwood's localizer to 35 in the demo database).
TEST_F(NavPageTest, GotoOnALocalizerWithoutGlideSlopeFliesToItsRunway) {
    NavPage demo(std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata");
    demo.load(selfile());
    const Runway* r35 = nullptr;
    // Airports and runways sit in rings; each link is cast to its record via NavRecord to find
    // KOWD runway 35.
    ring::forEach(demo.airports().head(), [&](RingLink* e) {
        const auto* apt = static_cast<Airport*>(static_cast<NavRecord*>(e));
        if (std::strcmp(apt->ident, "KOWD") == 0) {
            ring::forEach(apt->runways, [&](RingLink* r) {
                if (std::strcmp(static_cast<Runway*>(r)->name, "35") == 0) {
                    r35 = static_cast<Runway*>(r);
                }
            });
        }
    });
    ASSERT_NE(r35, nullptr);
    demo.fix(r35->pos, 500, 16);
    GeoPoint ground;
    int elevation = -1;
    demo.links.startIlsApproach = [&](const GeoPoint& p, Angle, int e, ShortAngle, double) {
        ground = p;
        elevation = e;
    };
    send(demo, command::id);
    // Both walks have a step limit, so a record that is never reached ends in the asserts below
    // instead of looping forever.
    for (int i = 0; i < 5 && demo.shownkind(0) != kindIls; ++i) {
        send(demo, command::knob2, 1);
    }
    NavLine& line = demo.slot(0, kindIls);
    for (int i = 0;
         i < 40 && line.held() != nullptr && std::strcmp(line.held()->ident, "IOWD") != 0; ++i) {
        send(demo, command::knob4, 1);
    }
    ASSERT_NE(line.held(), nullptr);
    ASSERT_STREQ(line.held()->ident, "IOWD");
    send(demo, command::nav);
    EXPECT_EQ(send(demo, command::goTo), PageId::rnav);
    EXPECT_EQ(ground, r35->pos);
    EXPECT_EQ(elevation, r35->e1);
}

TEST_F(NavPageTest, RunwayRouteOutlinesEachRunway) {
    page->fix(khya24, 600, 16);
    send(*page, command::id);
    send(*page, command::knob2, -1);
    NavLine& apt = page->slot(0, kindApt);
    // Updating the airport line in direct mode builds its route: six legs per runway outline, the
    // first of each six of kind 5 and the rest of kind 1, twelve for KHYA's two runways.
    apt.update(page->position(), 600, obsDirect);
    ASSERT_STREQ(apt.held()->ident, "*-KHYA");
    ASSERT_EQ(apt.route.size(), 12u);
    EXPECT_EQ(apt.route[0].kind, 5);
    EXPECT_EQ(apt.route[6].kind, 5);
    for (size_t i = 0; i < 12; ++i) {
        if (i % 6 != 0) {
            EXPECT_EQ(apt.route[i].kind, 1);
        }
    }
    // Each outline closes on its first corner.
    EXPECT_EQ(apt.route[0].position, apt.route[5].position);
    // Runway 24 (no displacement): its notch point is its end.
    const Runway* r24 = page->lastrunway();
    bool found = false;
    for (const RouteLeg& leg : apt.route) {
        found = found || leg.position == r24->pos;
    }
    EXPECT_TRUE(found);
}

TEST_F(NavPageTest, OffTheLinesTickGivesNothing) {
    // With line A's OBS off, tickLine gives null. After the knob4 steps the line yields an active
    // VOR point.
    EXPECT_EQ(page->tickLine(0, true), nullptr);
    send(*page, command::knob4, 2);
    send(*page, command::knob4, 2);
    const NavPoint* point = page->tickLine(0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->kind, kindVor);
    EXPECT_EQ(point->courseFlag, 1);
    EXPECT_TRUE(point->active);
}

TEST_F(NavPageTest, LearnedRunwayBecomesAUserAirport) {
    GeoPoint second = khya24;
    move(second, {angleFromReal(243 * kUnitsPerDegree), 0.2f});
    // The first learned runway is proposed as "#000". learnrunway reports the new record through
    // pathPoint, with KHYA and LEARNED in its text and both low flag bits set.
    const std::string name = page->proposeRunwayName(khya24);
    EXPECT_EQ(name, "#000");
    NavRecord* told = nullptr;
    page->links.pathPoint = [&](NavRecord* r) { told = r; };
    page->learnrunway(khya24, second, 60, true, name);
    ASSERT_NE(told, nullptr);
    EXPECT_STREQ(told->ident, "#000");
    EXPECT_NE(told->text.find(" KHYA "), std::string::npos) << told->text;
    EXPECT_NE(told->text.find("LEARNED"), std::string::npos);
    EXPECT_EQ(told->flags & 3, 3);
}

TEST_F(NavPageTest, VariationOnlyWhenMagnetic) {
    // Without a fix, or with Magnetic off, variationfor gives kUnknownVariation; after a fix it
    // gives the variation that fix passed, 16 degrees here.
    EXPECT_EQ(page->variationfor(), kUnknownVariation);  // no fix yet
    page->fix(khya24, 600, 16);
    EXPECT_EQ(page->variationfor(), angleFromReal(16 * kUnitsPerDegree));
    theAdaptation().Magnetic = false;
    EXPECT_EQ(page->variationfor(), kUnknownVariation);
}

TEST_F(NavPageTest, InfoOfTheSelectedPoint) {
    send(*page, command::id);
    send(*page, command::knob2, -1);
    page->fix(khya24, 600, 16);
    // The selected point is the nearest airport, so its info names KHYA and its runway 24.
    const std::string text = page->info();
    EXPECT_NE(text.find("KHYA"), std::string::npos) << text;
    EXPECT_NE(text.find("24 "), std::string::npos) << text;
}

TEST_F(NavPageTest, HeaderLinesOfTheSixFiles) {
    // One header line per database file, in the order APT, NDB, VOR, FIX, ILS, MARKER.
    const std::vector<std::string> lines = page->headerLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("APT", 0), 0u);
    EXPECT_EQ(lines[1].rfind("NDB", 0), 0u);
    EXPECT_EQ(lines[2].rfind("VOR", 0), 0u);
    EXPECT_EQ(lines[3].rfind("FIX", 0), 0u);
    EXPECT_EQ(lines[4].rfind("ILS", 0), 0u);
    EXPECT_EQ(lines[5].rfind("MARKER", 0), 0u);
}

}  // namespace
}  // namespace corvan

namespace corvan {
namespace {

using FreshPageTest = test::RnavTest;

TEST_F(FreshPageTest, AFixBeforeTheSelectionsFindsTheRunwayToo) {
    // Without load the page still finds the nearest runway at its first fix.
    NavPage fresh(fixtures());
    fresh.fix(khya24, 600, 16);
    ASSERT_NE(fresh.lastrunway(), nullptr);
    EXPECT_STREQ(fresh.lastrunway()->name, "24");
}

}  // namespace
}  // namespace corvan
