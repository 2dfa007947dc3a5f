/*
 * Closed-loop checks of the flight director's bug and PANIC modes. Each case builds a CueFollower,
 * puts the director in a mode, and calls fly(), which once a simulated second feeds the follower's
 * position, track, speed and climb rate into cycleUpdate and hands the director's steering, speed
 * and vertical cues back to the follower. SetUp resets the shared adaptation so StdClimb starts
 * from its defaults in each test. The rows of one test share a director, so each row first sets a
 * new mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan {
namespace {

using flightsim::CueFollower;
using flightsim::FollowedCues;

constexpr double displayGain = 0.1;  // one fix a second, ten ticks between fixes

class BugPanicLoopTest : public ::testing::Test {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }
    // One iteration is one simulated second, and the cues read right after cycleUpdate are the
    // ones computed from the state just given.
    void fly(CueFollower& plane, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            director.cycleUpdate(pointFromDegrees(plane.latitude(), plane.longitude()),
                                 plane.altitude(), angleFromReal(plane.track() * kUnitsPerDegree),
                                 plane.groundSpeed(), plane.climbRate(), displayGain);
            const GuidanceCues& c = director.cues();
            plane.fly({c.steering, c.speed, c.vertical}, theAdaptation().StdClimb);
        }
    }
    GuidanceRoute route;
    FlightDirector director{route};
};

// After the turn onto the bug the track stays within 2 degrees of it, in calm air and in a
// crosswind.
TEST_F(BugPanicLoopTest, BugHeadingIsHeld) {
    struct Row {
        double from;
        double bug;
        double wind;
    };
    for (const Row r : {Row{0, 90, 0}, Row{0, 270, 0}, Row{200, 30, 15}, Row{45, 300, 15}}) {
        CueFollower plane(41.6, -70.3, 2000, r.from, 100);
        // The wind blows from 90 degrees right of the bug, a crosswind to the held track; e.g. bug
        // 30 gives wind from 120.
        plane.setWind(r.bug + 90, r.wind);
        director.bugMode(angleFromReal(r.bug * kUnitsPerDegree), 2000);
        fly(plane, 180);  // the turn
        for (int s = 0; s < 120; ++s) {
            fly(plane, 1);
            // std::remainder folds the difference into -180..180, so tracks of 359 and 1 differ by
            // 2, not 358.
            EXPECT_LE(std::fabs(std::remainder(plane.track() - r.bug, 360.0)), 2.0)
                << r.from << " to " << r.bug << " at " << s;
        }
    }
}

TEST_F(BugPanicLoopTest, PanicClimbsToASafeHeight) {
    struct Row {
        double altitude;   // given to PANIC
        double elevation;  // of the airport
        double reached;
    };
    // The expected heights are at least 2000 ft above the field: 1000 given at 55 ft reaches 2055,
    // 3000 stays at 3000, 500 at 800 reaches 2800.
    for (const Row r : {Row{1000, 55, 2055}, Row{3000, 55, 3000}, Row{500, 800, 2800}}) {
        CueFollower plane(41.6, -70.3, r.altitude, 90, 100);
        director.panic(r.altitude, r.elevation);
        fly(plane, 900);
        EXPECT_NEAR(plane.altitude(), r.reached, 50) << r.altitude << " " << r.elevation;
        // A climb rate near zero shows the aircraft has levelled off, not merely passed the
        // height.
        EXPECT_LE(std::fabs(plane.climbRate()), 1.0);
    }
}

}  // namespace
}  // namespace corvan
