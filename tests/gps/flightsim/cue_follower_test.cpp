#include "tools/flightsim/cue_follower.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace corvan::flightsim {
namespace {

constexpr double pi = 3.14159265358979323846;

// The turn a bank gives a light aircraft at 79 knots: g tan(bank) / v.
double turnRate(double bankDegrees, double knots) {
    return 9.80665 * std::tan(bankDegrees * pi / 180) / (knots * 0.514444) * 180 / pi;
}

// A full steering cue banks the aircraft no steeper than the limit, rolled in at a pilot's
// pace, and turns it at the rate that bank gives.
TEST(CueFollower, BanksUpToTheLimitAndTurnsAsTheBankGives) {
    for (const double limit : {30.0, 15.0}) {
        CueFollower plane(41.6, -70.3, 1500, 0, 79);
        plane.setBankLimit(limit);
        plane.fly({-0.6, 0, 0}, 500);
        EXPECT_LE(std::fabs(plane.bank()), 10.0 + 1e-9) << "rolled in within a second";
        for (int s = 0; s < 10; ++s) {
            plane.fly({-0.6, 0, 0}, 500);
        }
        EXPECT_NEAR(plane.bank(), limit, 1e-9);
        const double before = plane.heading();
        plane.fly({-0.6, 0, 0}, 500);
        EXPECT_NEAR(std::remainder(plane.heading() - before, 360.0), turnRate(limit, 79), 0.01);
    }
}

// However hard the cue asks, the aircraft climbs and descends only as a light aircraft can.
TEST(CueFollower, ClimbsAndDescendsWithinItsRates) {
    for (const double cue : {-0.6, 0.6}) {
        CueFollower plane(41.6, -70.3, 3000, 0, 79);
        for (int s = 0; s < 60; ++s) {
            plane.fly({0, 0, cue}, 500);
        }
        EXPECT_LE(plane.climbRate() * 60, 1000 + 1e-6);
        EXPECT_GE(plane.climbRate() * 60, -1500 - 1e-6);
        EXPECT_GT(std::fabs(plane.climbRate() * 60), 900);
    }
}

}  // namespace
}  // namespace corvan::flightsim
