#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/runway_page.hpp"
#include "navdb/airport_db.hpp"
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
        airports = std::make_unique<AirportDb>(std::filesystem::path(CORVAN_SOURCE_DIR) /
                                               "resources/faadata");
        ring::forEach(airports->head(), [&](RingLink* e) {
            if (std::string(static_cast<Airport*>(e)->ident) == "KHYA") {
                khya = static_cast<Airport*>(e);
            }
        });
        ASSERT_NE(khya, nullptr);
        page.airport = [this] { return khya; };
        page.wind = [] { return PolarVector{}; };
    }
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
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
    ASSERT_EQ(shown.lines.size(), 5U);
    EXPECT_EQ(shown.lines[1].substr(0, 3), "06 ");
    EXPECT_EQ(shown.lines[1][24], 'L');  // left-hand traffic unless the runway says R
    EXPECT_EQ(shown.lines[1].substr(26, 4), "ANY ");
    EXPECT_EQ(shown.selected, 1);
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
