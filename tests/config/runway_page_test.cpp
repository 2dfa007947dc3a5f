#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/pattern_setup.hpp"
#include "config/runway_page.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/geodesy.hpp"
#include "navdb/ils_approaches.hpp"
#include "navdb/messages.hpp"
#include "navdb/ring.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// Barnstable from the demo database on the runway page.
class RunwayPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setCurrentHost(&host);
        setDatabaseExitHook([](int) {});
        theAdaptation() = Adaptation{};
        const auto folder = std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata";
        airports = std::make_unique<AirportDb>(folder);
        ils = std::make_unique<IlsDb>(folder);
        khya = find("KHYA");
        ASSERT_NE(khya, nullptr);
        page.airport = [this] { return khya; };
        page.wind = [] { return PolarVector{}; };
        page.approaches = [this](const Airport& a) { return approachesOf(*ils, a); };
    }
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
    }
    Airport* find(const std::string& ident) const {
        Airport* found = nullptr;
        ring::forEach(airports->head(), [&](RingLink* e) {
            if (static_cast<Airport*>(e)->ident == ident) {
                found = static_cast<Airport*>(e);
            }
        });
        return found;
    }
    PageId send(int code, int value = 0) {
        PanelCommand c{code, value};
        PageId p = PageId::pathPanic;
        page.handle(c, p);
        lastCode = c.code;
        return p;
    }

    test::FakeHost host;
    std::unique_ptr<AirportDb> airports;
    std::unique_ptr<IlsDb> ils;
    Airport* khya = nullptr;
    GuidanceRoute route;
    FlightDirector director{route};
    TrafficPattern pattern{route};
    RunwayPage page{director, pattern};
    int lastCode = 0;
};

TEST_F(RunwayPageTest, FirstGotoListsTheRunways) {
    EXPECT_EQ(send(command::goTo), PageId::pathPanic);
    const PageLines& shown = page.shown();
    EXPECT_EQ(shown.title, "SELECT RUNWAY / APPROACH");
    EXPECT_EQ(shown.lines[0], "KHYA ~ TOWER, AIRPORT ~ BARNSTABLE MUNI BOARDMAN POLANDO FLD");
    ASSERT_EQ(shown.lines.size(), 7U);  // four runway ends, then the ILS to 15 and to 24
    EXPECT_EQ(shown.lines[1].substr(0, 3), "06 ");
    EXPECT_EQ(shown.lines[1][24], 'L');  // left-hand traffic unless the runway says R
    EXPECT_EQ(shown.lines[1].substr(26, 4), "ANY ");
    EXPECT_EQ(shown.selected, 1);
}

// An approach reads like the runway it serves with code I and the glide slope's elevation;
// it has neither traffic side nor entry, so the knobs leave it alone.
TEST_F(RunwayPageTest, ApproachLinesFollowTheRunwayEnds) {
    send(command::goTo);
    EXPECT_EQ(page.shown().lines[5], "15  I    43  5252   151 I ILS  *");
    EXPECT_EQ(page.shown().lines[6], "24  I    33  5425   151 I ILS  *");
    // The RNAV page's nearest airport is the database's copy of it, "*-KHYA".
    airports->nearestrunway(khya->pos);
    const Airport& nearest = *airports->nearestRecord();
    ASSERT_EQ(std::string(nearest.ident), "*-KHYA");
    ASSERT_TRUE(page.open(nearest, {}));
    EXPECT_EQ(page.shown().lines.size(), 7U);
    page.select(6);
    send(command::knob2, 1);
    send(command::knob4, 2);
    EXPECT_EQ(page.shown().lines[6], "24  I    33  5425   151 I ILS  *");
}

// The second GOTO on an approach line flies that ILS as the RNAV page would: PATH mode to the
// threshold of 24 at the field, along the localizer course (229.7 degrees true).
TEST_F(RunwayPageTest, SecondGotoOnAnApproachFliesTheIls) {
    PatternSetup setup(director, route);
    RoutePoint present;
    present.position = khya->pos;
    route.setPresent(present);  // an ILS is flown from where the aircraft is
    GeoPoint ground;
    double courseDegrees = 0;
    page.startIls = [&](const GeoPoint& point, Angle course, int elevation, ShortAngle glide,
                        double speed) {
        ground = point;
        courseDegrees = course / kUnitsPerDegree;
        setup.startIls(point, course, elevation, glide / kShortUnitsPerDegree, speed);
    };
    send(command::goTo);
    page.select(6);
    EXPECT_EQ(send(command::goTo), PageId::rnav);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_FALSE(director.landing());
    EXPECT_EQ(setup.currentIndex(), PatternSetup::ils);
    EXPECT_NEAR(courseDegrees, 244.686 - 15, 0.01);
    // Runway 24's end: 41-40-27.20N 70-16-03.29W.
    const GeoPoint end24 =
        pointFromDegrees(41 + 40 / 60.0 + 27.20 / 3600, -(70 + 16 / 60.0 + 3.29 / 3600));
    const RoutePoint threshold =
        ilsThreshold(ground, angleFromReal(courseDegrees * kUnitsPerDegree), 33, 3, 80).threshold;
    EXPECT_LT(distance(threshold.position, end24), 0.1);
}

// A localizer without glide slope gives no ground point of a glide path: the end of the
// runway it serves stands for it (Norwood's localizer to 35).
TEST_F(RunwayPageTest, LocalizerWithoutGlideSlopeFliesToItsRunwayEnd) {
    const Airport* kowd = find("KOWD");
    ASSERT_NE(kowd, nullptr);
    GeoPoint ground;
    ShortAngle glide = -1;
    page.startIls = [&](const GeoPoint& point, Angle, int, ShortAngle g, double) {
        ground = point;
        glide = g;
    };
    ASSERT_TRUE(page.open(*kowd, {}));
    ASSERT_EQ(page.shown().lines.size(), 6U);
    EXPECT_EQ(page.shown().lines[5], "35  I    49  4007   100 I ILS   ");
    page.select(5);
    page.land();
    EXPECT_EQ(glide, 0);
    // Runway 35's end: 42-11-01.83N 71-10-17.64W.
    EXPECT_LT(distance(ground, pointFromDegrees(42 + 11 / 60.0 + 1.83 / 3600,
                                                -(71 + 10 / 60.0 + 17.64 / 3600))),
              0.001);
}

TEST_F(RunwayPageTest, WindPreselectsTheRunwayMostIntoIt) {
    page.wind = [] { return PolarVector{angleFromReal(235 * kUnitsPerDegree), 12.0f}; };
    send(command::goTo);
    EXPECT_EQ(page.shown().lines[static_cast<size_t>(page.shown().selected)].substr(0, 3), "24 ");
}

TEST_F(RunwayPageTest, KnobsSetSideAndEntry) {
    send(command::goTo);
    send(command::knob2, 1);
    EXPECT_EQ(page.shown().lines[1][24], 'R');
    send(command::knob2, 0);
    EXPECT_EQ(page.shown().lines[1][24], 'L');
    send(command::knob4, 2);
    EXPECT_EQ(page.shown().lines[1].substr(26, 4), "DOWN");
    send(command::knob4, 9);
    EXPECT_EQ(page.shown().lines[1].substr(25, 8), " DIRECT ");
    send(command::knob4, -9);
    EXPECT_EQ(page.shown().lines[1].substr(26, 4), "ANY ");
}

TEST_F(RunwayPageTest, SecondGotoLandsAndLeavesTheGotoSpent) {
    send(command::goTo);
    EXPECT_EQ(send(command::goTo), PageId::rnav);
    EXPECT_NE(lastCode, command::goTo);  // the RNAV page must not end the approach
    EXPECT_TRUE(director.landing());
    EXPECT_EQ(route.phase(), 0);                        // ANY: the circuit alone
    EXPECT_EQ(send(command::goTo), PageId::pathPanic);  // a new first GOTO
}

TEST_F(RunwayPageTest, OtherButtons) {
    send(command::goTo);
    EXPECT_EQ(send(command::id), PageId::pathPanic);
    EXPECT_EQ(lastMessage(), "NO ID IN AIRPORT");
    send(command::rnav);
    EXPECT_EQ(lastMessage(), "NO RNAV IN AIRPORT");
    EXPECT_EQ(send(command::panic), PageId::pathPanic);
    EXPECT_EQ(send(command::idPanic), PageId::intro);
    EXPECT_EQ(send(command::data), PageId::data);
    EXPECT_EQ(send(command::goTo), PageId::pathPanic);
    EXPECT_EQ(send(command::nav), PageId::rnav);
}

}  // namespace
}  // namespace corvan
