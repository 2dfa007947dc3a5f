/*
 * Checks the traffic pattern builder three ways: the seven points trafficPatternPoints lays around
 * a threshold, for both left- and right-hand traffic, against hand-made runway-frame offsets; the
 * phase, waypoint count and leg ids TrafficPattern::build leaves on a GuidanceRoute for each
 * entry; and the labels legLabel gives as the route moves from its entry onto the circuit. Each
 * test first resets theAdaptation to a default Adaptation, so its results do not depend on what an
 * earlier test left there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/adaptation.hpp"
#include "config/traffic_pattern.hpp"
#include "guidance/leg_id.hpp"

namespace corvan {
namespace {

// Used only to turn the 230 degree course into radians for the expected offsets.
constexpr double pi = 3.14159265358979323846;

// The points laid out by hand in the runway's frame (NM ahead along the landing direction
// and to its right), against the points the pattern builds.
TEST(TrafficPattern, PointsOfBothSides) {
    theAdaptation() = Adaptation{};
    RoutePoint t;
    t.position = pointFromDegrees(41.674222, -70.267580);
    t.course = angleFromReal(230 * kGuidanceUnitsPerDegree);
    t.altitude = 55;
    // The float value of 0.7 widened back to double, so the expected legs use that exact number.
    const double s7 = static_cast<double>(0.7f);
    struct Expected {
        double ahead;
        double right;  // for left-hand traffic; mirrored for right-hand
        double height;
    };
    // Entry 0 is left empty so that e[k] matches point p[k]; only P1 to P7 are checked. P1 is the
    // threshold itself, P3 to P5 run 0.7 NM to the side at 800 to 1000 ft, and P6 and P7 come back
    // onto the centreline, descending to 400 ft.
    const Expected e[8] = {{},
                           {0, 0, 0},
                           {-s7, 0, 400},
                           {-s7, -s7, 800},
                           {-s7 + 1.0, -s7, 1000},
                           {-s7 + 2.0, -s7, 1000},
                           {-s7 + 2.0, 0, 600},
                           {-s7 + 2.0 - s7, 0, 400}};
    // 230 degrees in radians, about 4.014; cos is about -0.643 and sin about -0.766.
    const double h = 230 * pi / 180;
    for (const bool rightHand : {false, true}) {
        const auto p = trafficPatternPoints(t, rightHand, 79);
        for (int k = 1; k <= 7; ++k) {
            // Right-hand traffic mirrors only the lateral offset; the distance along the runway
            // and the height stay the same.
            const double right = rightHand ? -e[k].right : e[k].right;
            // Rotates (ahead, right) by the course into north and east. For P2 (ahead -0.7, right
            // 0): north = -0.7 x -0.643 = 0.450 and east = -0.7 x -0.766 = 0.536 NM.
            const double north = e[k].ahead * std::cos(h) - right * std::sin(h);
            const double east = e[k].ahead * std::sin(h) + right * std::cos(h);
            // Offsets are compared in NM to within 0.001 NM, well above the float rounding in s7.
            EXPECT_NEAR(northoffset(p[static_cast<size_t>(k)].position, t.position), north, 1e-3)
                << "P" << k << (rightHand ? " right" : " left");
            EXPECT_NEAR(eastoffset(p[static_cast<size_t>(k)].position, t.position), east, 1e-3)
                << "P" << k << (rightHand ? " right" : " left");
            // Heights are above the threshold's altitude of 55, so P4 is expected at 1055.
            EXPECT_DOUBLE_EQ(p[static_cast<size_t>(k)].altitude, 55 + e[k].height) << "P" << k;
        }
    }
}

// The route starts in phase 3, so the check that build puts it in phase 0 shows that build sets
// the phase and does not keep it. The circuit's 8 legs end on -7 again, closing the loop.
TEST(TrafficPattern, AnyBuildsOnlyTheCircuitInPhaseZero) {
    theAdaptation() = Adaptation{};
    GuidanceRoute route;
    route.setPhase(3);
    TrafficPattern pattern(route);
    RoutePoint t;
    t.position = pointFromDegrees(41.67, -70.27);
    RoutePoint present;
    present.position = pointFromDegrees(41.6, -70.2);
    pattern.build(t, false, PatternEntry::any, present);
    EXPECT_EQ(route.phase(), 0);
    ASSERT_EQ(route.waypointCount(), 8);
    int i = 0;
    for (const int id : {-7, -6, -5, -4, -3, -2, -1, -7}) {
        EXPECT_EQ(route.legs()[static_cast<size_t>(i++)].id, id);
    }
}

TEST(TrafficPattern, EntriesAndTheirPhases) {
    theAdaptation() = Adaptation{};
    struct Row {
        PatternEntry entry;
        int phase;
        int waypoints;
    };
    // Direct, base and downwind entries each leave the route in phase 1, led by leg -10, with one
    // more waypoint than the entry before: 11, 12 and 13.
    for (const Row r : {Row{PatternEntry::direct, 1, 11}, Row{PatternEntry::base, 1, 12},
                        Row{PatternEntry::downwind, 1, 13}}) {
        GuidanceRoute route;
        TrafficPattern pattern(route);
        RoutePoint t;
        t.position = pointFromDegrees(41.67, -70.27);
        RoutePoint present;
        present.position = pointFromDegrees(41.6, -70.2);
        route.setPresent(present);
        pattern.build(t, false, r.entry, present);
        EXPECT_EQ(route.phase(), r.phase);
        EXPECT_EQ(route.waypointCount(), r.waypoints);
        EXPECT_EQ(route.legs().front().id, -10);
    }
}

// The second argument of legLabel picks "ON" or "TN" for the same leg. Asking for the label of
// final leg -1 with true also switches the route from the entry to the bare 8-waypoint circuit in
// phase 0.
TEST(TrafficPattern, LabelsAndTheSwitchToTheCircuit) {
    theAdaptation() = Adaptation{};
    GuidanceRoute route;
    TrafficPattern pattern(route);
    RoutePoint t;
    t.position = pointFromDegrees(41.67, -70.27);
    RoutePoint present;
    present.position = pointFromDegrees(41.6, -70.2);
    pattern.build(t, false, PatternEntry::downwind, present);
    EXPECT_EQ(pattern.legLabel(-3, true, true), "ON DOWN");
    EXPECT_EQ(pattern.legLabel(-3, false, true), "TN BASE");
    // Leg -9 belongs to the entry and is labelled as the direct leg.
    EXPECT_EQ(pattern.legLabel(-9, true, true), "ON DIRCT");
    EXPECT_EQ(route.phase(), 1);
    // This call is what drops the entry legs: the phase and the waypoint count checked next change
    // only here.
    EXPECT_EQ(pattern.legLabel(-1, true, true), "ON FINAL");
    EXPECT_EQ(route.phase(), 0);
    EXPECT_EQ(route.waypointCount(), 8);
    // Past the final's start the circuit's own final turn is not announced again.
    EXPECT_EQ(pattern.legLabel(-2, false, true), "");
    // After final's start has been reported, its labels come in order: on final, then turn to the
    // runway.
    EXPECT_EQ(pattern.legLabel(-1, true, true), "ON FINAL");
    // Once the runway turn has been given, the final turn of the following circuit is announced
    // again.
    EXPECT_EQ(pattern.legLabel(-1, false, true), "TN RNWAY");
    EXPECT_EQ(pattern.legLabel(-2, false, true), "TN FINAL");  // the next round
}

}  // namespace
}  // namespace corvan
