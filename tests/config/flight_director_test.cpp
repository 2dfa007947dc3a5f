#include <gtest/gtest.h>

#include <cmath>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/traffic_pattern.hpp"

namespace corvan {
namespace {

constexpr double degree = kGuidanceUnitsPerDegree;

class FlightDirectorTest : public ::testing::Test {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }
    Angle cycle(double altitude, double trackDegrees, double speed, double climb, double gain) {
        return director.cycleUpdate(pointFromDegrees(41.6, -70.3), altitude,
                                    angleFromReal(trackDegrees * degree), speed, climb, gain);
    }
    GuidanceRoute route;
    FlightDirector director{route};
};

TEST_F(FlightDirectorTest, ModeWordsAndTags) {
    EXPECT_EQ(director.word(), "      ");
    director.pathMode();
    EXPECT_EQ(director.word(), " PATH ");
    EXPECT_EQ(director.tag(), "");
    director.bugMode(0, 1000);
    EXPECT_EQ(director.word(), "  BUG  ");
    EXPECT_EQ(director.tag(), "B");
    director.panic(1000, 55);
    EXPECT_EQ(director.word(), " PANIC ");
    EXPECT_EQ(director.tag(), "P");
    director.land(RoutePoint{});
    EXPECT_EQ(director.word(), " LAND ");
    EXPECT_TRUE(director.landing());
    director.stop(true);
    EXPECT_EQ(director.mode(), FlightDirector::off);
    EXPECT_EQ(director.word(), "      ");
    EXPECT_FALSE(director.landing());
}

TEST_F(FlightDirectorTest, PanicClimbsToTheLargerOfAltitudeAndSafeHeight) {
    director.panic(1000, 55);
    EXPECT_DOUBLE_EQ(director.targetAltitude(), 2055);
    director.panic(5000, 55);
    EXPECT_DOUBLE_EQ(director.targetAltitude(), 5000);
}

// The bug error is halved and limited to 3 degrees a second of turn before it is applied:
// a 10 degree error while flying straight asks for the full 3 degrees, a sixtieth of a
// circle being a cue of 1.
TEST_F(FlightDirectorTest, BugErrorIsLimitedToThreeDegrees) {
    struct Row {
        double bug;
        double steering;
    };
    for (const Row r : {Row{10, -3.0 / 6}, Row{-10, 3.0 / 6}, Row{4, -2.0 / 6}}) {
        director.bugMode(angleFromReal(std::fmod(90 + r.bug + 360, 360) * degree), 1000);
        cycle(1000, 90, 100, 0, 1);  // first cycle: no turn known yet
        cycle(1000, 90, 100, 0, 1);
        EXPECT_NEAR(director.cues().steering, r.steering, 1e-6) << r.bug;
    }
}

// Climbing with 250 ft to go blends the target speed halfway between cruise and Vy.
TEST_F(FlightDirectorTest, SpeedTargetBlendsBelowFiveHundredFeet) {
    const Adaptation& a = theAdaptation();
    struct Row {
        double below;
        double speed;
    };
    for (const Row r : {Row{250, (a.CruiseSpeed + a.SpeedVy) / 2}, Row{600, a.SpeedVy},
                        Row{-300, static_cast<double>(a.CruiseSpeed)}}) {
        director.bugMode(0, 3000);
        cycle(3000 - r.below, 0, 100, 0, 1);
        EXPECT_NEAR(director.targetSpeed(), r.speed, 1e-9) << r.below;
    }
}

TEST_F(FlightDirectorTest, VerticalCueFromTheClimbRate) {
    director.bugMode(0, 3000);
    cycle(2000, 0, 100, 500.0 / 60, 1);  // climbing at the standard rate with 1000 ft to go
    EXPECT_NEAR(director.cues().vertical, 0, 1e-9);
    cycle(2750, 0, 100, 500.0 / 60, 1);  // 250 ft to go: half the rate is wanted
    EXPECT_NEAR(director.cues().vertical, 0.5, 1e-9);
    cycle(2750, 0, 100, 500.0 / 60, 0.5);  // the gain takes half the way
    EXPECT_NEAR(director.cues().vertical, 0.5, 1e-9);
}

TEST_F(FlightDirectorTest, StopClearsTheCuesAndTheRoute) {
    TrafficPattern pattern(route);
    director.setTrafficPatternNamer(&pattern);
    RoutePoint t;
    t.position = pointFromDegrees(41.67, -70.27);
    t.course = angleFromReal(230 * degree);
    cycle(1500, 0, 100, 0, 1);
    pattern.build(t, false, PatternEntry::downwind, director.present());
    director.land(t);
    cycle(1500, 10, 100, 0, 1);
    EXPECT_NE(director.cues().steering, 0);
    EXPECT_FALSE(route.strokes().empty());
    EXPECT_FALSE(director.announced().empty());
    director.stop(false);
    EXPECT_EQ(director.cues().steering, 0);
    EXPECT_TRUE(route.strokes().empty());
}

}  // namespace
}  // namespace corvan
