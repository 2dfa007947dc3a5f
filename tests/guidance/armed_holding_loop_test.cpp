#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/flight_path_patterns.hpp"
#include "config/pattern_setup.hpp"
#include "panel/message_line.hpp"
#include "tests/config/flight_path_fixture.hpp"
#include "tests/guidance/loop_support.hpp"

namespace corvan {
namespace {

struct Case {
    const char* name;
    double windKnots;
};

// A holding at AFHAS armed on the flight path page through the pattern setup page, as the
// pilot does it: the path is flown to BOMLY, the waypoint after, and the holding takes over
// there. The aircraft comes back to AFHAS, enters and flies the racetrack.
class ArmedHoldingLoop : public test::FlightPathFixture,
                         public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        FlightPathFixture::SetUp();
        connectPatterns(page, setup);
        director.setPatternNamer(&setup);
        fix_ = record(3, "AFHAS")->pos;
        start_ = fix_;
        move(start_, PolarVector{0xC0000000u, 6.0f});  // 6 NM west of AFHAS
        page.start(start_);
        add(3, "AFHAS", 2000);
        add(3, "BOMLY", 2000);
        page.recomputeNow();
    }

    // A command to the page that is up, handed on between the flight path page and the
    // setup page while one names the other.
    void send(int code, int value = 0) {
        PanelCommand c{code, value};
        PageId at = page_;
        for (int hops = 0; hops < 4; ++hops) {
            PageId next = at;
            if (at == PageId::flightPath) {
                page.handle(c, next);
            } else {
                setup.handle(c, next);
            }
            if (next == at) {
                break;
            }
            at = next;
        }
        page_ = at;
    }

    PatternSetup setup{director, route};
    GeoPoint fix_;
    GeoPoint start_;
    PageId page_ = PageId::flightPath;
};

TEST_P(ArmedHoldingLoop, PathToTheNextWaypointThenTheHolding) {
    const double stdClimb = theAdaptation().StdClimb;
    flightsim::CueFollower plane(start_.lat / kUnitsPerDegree, start_.lon / kUnitsPerDegree, 2000,
                                 90, 100);
    plane.setWind(200, GetParam().windKnots);
    loop::fly(director, plane, stdClimb);

    // HOLD/SEARCH PATTERN at AFHAS, the holding at 2000 ft, armed with GOTO.
    send(command::goTo);
    send(command::selectKnob, 3);
    send(command::goTo);
    ASSERT_EQ(page_, PageId::patternSetup);
    send(command::knob1, 10);
    send(command::goTo);
    ASSERT_EQ(page_, PageId::flightPath);
    ASSERT_EQ(page.patternAt(), 0);
    ASSERT_EQ(director.mode(), FlightDirector::routeMode);  // armed at the first: path flown

    const double r = setup.current()->turnRadius();
    const double t = setup.current()->speed() / 60;
    const loop::Frame frame{fix_.lat / kUnitsPerDegree, fix_.lon / kUnitsPerDegree, 0};
    std::vector<std::string> announced;
    std::string entry;
    int crossings = 0;
    double worst = 0;
    double previousY = 0;
    for (int second = 0; second < 3600 && crossings < 3; ++second) {
        loop::fly(director, plane, stdClimb);
        loop::note(announced, director.announced());
        if (entry.empty() && page.patternRunning()) {
            entry = lastMessage();
        }
        double x = 0;
        double y = 0;
        frame.place(plane, x, y);
        if (page.patternRunning() && route.phase() == 1 && previousY < 0 && y >= 0 &&
            std::fabs(x) < 0.5) {
            ++crossings;  // inbound over the fix on the racetrack
        }
        if (crossings >= 1 && y > -t && y < 0) {
            worst = std::max(worst, std::min(std::fabs(x), std::fabs(x - 2 * r)));
        }
        previousY = y;
    }
    const auto at = [&](const char* text) {
        return std::find(announced.begin(), announced.end(), text) - announced.begin();
    };
    const auto count = static_cast<long>(announced.size());
    EXPECT_LT(at("AT AFHAS"), at("AT BOMLY")) << loop::joined(announced);
    EXPECT_LT(at("AT BOMLY"), at("HD ENTRY")) << loop::joined(announced);
    EXPECT_LT(at("HD ENTRY"), count) << loop::joined(announced);
    EXPECT_FALSE(entry.empty());
    EXPECT_EQ(crossings, 3) << "racetrack not flown; legs: " << loop::joined(announced);
    EXPECT_LE(worst, 0.3) << "off the racetrack's straights";
    EXPECT_EQ(page.runningAt(), 0);
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_NEAR(plane.altitude(), 2000, 100);
}

INSTANTIATE_TEST_SUITE_P(Afhas, ArmedHoldingLoop,
                         ::testing::Values(Case{"calm", 0}, Case{"wind", 15}),
                         [](const testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
}  // namespace corvan
