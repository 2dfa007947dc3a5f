/*
 * Tests IlsPattern, needsProcedureTurn and ilsThreshold directly on a GuidanceRoute. They cover
 * the final approach point on the glide path 3 NM out and the procedure-turn choice from the
 * aircraft's bearing off that point. They also cover the leg-label sequence with its turn back and
 * the finish callback, the direct-to mode, and the threshold placed from a glide-slope ground
 * point. The fixture sets a threshold on course 240 at 90 ft and 79 knots, and counts finish calls
 * in finished_. presentFromF3 sets the route's present position relative to the final approach
 * point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "config/adaptation.hpp"
#include "guidance/ils_pattern.hpp"
#include "guidance/leg_id.hpp"
#include "panel/message_line.hpp"

namespace corvan {
namespace {

class IlsPatternTest : public ::testing::Test {
  protected:
    void SetUp() override {
        theAdaptation() = Adaptation{};
        context_.finish = [this] { ++finished_; };
        threshold_.position = pointFromDegrees(41.67, -70.27);
        threshold_.course = angleFromReal(240 * kGuidanceUnitsPerDegree);
        threshold_.altitude = 90;
        threshold_.speed = 79;
    }
    // The aircraft at a bearing (degrees) and distance (NM) from the final approach point.
    void presentFromF3(double bearing, double distance) {
        RoutePoint p;
        p.position = threshold_.position;
        // The first move reaches the final approach point 3 NM from the threshold; the second
        // applies the requested bearing and distance from there.
        move(p.position, PolarVector{threshold_.course + 0x80000000u, 3});
        move(p.position, PolarVector{angleFromReal(bearing * kGuidanceUnitsPerDegree),
                                     static_cast<float>(distance)});
        p.speed = 90;
        p.altitude = 2000;
        route_.setPresent(p);
    }
    PatternContext context_;
    GuidanceRoute route_;
    RoutePoint threshold_;
    int finished_ = 0;
};

TEST_F(IlsPatternTest, FinalApproachPointsLieOnTheGlidePath) {
    presentFromF3(60, 5);  // outside, well off the final
    IlsPattern ils(context_, route_);
    ils.startIls(threshold_, 3.0);
    EXPECT_EQ(lastMessage(), "STARTING ILS PATTERN");
    EXPECT_FALSE(ils.direct());
    // 3 NM is 18228.3 ft, and 18228.3 × tan 3° ≈ 955.3 ft above the threshold.
    EXPECT_NEAR(ils.finalApproachPoint().altitude - threshold_.altitude, 955.3, 0.5);
    EXPECT_NEAR(distance(ils.finalApproachPoint().position, threshold_.position), 3.0, 1e-3);
    // Without its own name, the pattern keeps the base Pattern default.
    EXPECT_EQ(ils.name(), "UNKNOWN");
}

TEST_F(IlsPatternTest, ProcedureTurnOnlyFromTheRunwaySideOfTheFinalApproachPoint) {
    struct Row {
        double offCourse;  // bearing from F3 less the final approach course, degrees
        bool turn;
        int phase;
        int waypoints;
    };
    // Outside F3 (or exactly abeam): present, F3, F03, T. Inside: present, F3, P1, P2, P3,
    // P4, P1, F3, F03, T.
    for (const Row r :
         {Row{180, false, 0, 4}, Row{120, false, 0, 4}, Row{91, false, 0, 4}, Row{-91, false, 0, 4},
          Row{89, true, 1, 10}, Row{0, true, 1, 10}, Row{-60, true, 1, 10}}) {
        // With an offset of 0, the aircraft is 2 NM from F3 on bearing 240, between F3 and the
        // runway, so a turn is needed. Offsets of 91 or more fly straight in.
        presentFromF3(240 + r.offCourse, 2);
        IlsPattern ils(context_, route_);
        ils.startIls(threshold_, 3.0);
        EXPECT_EQ(ils.procedureTurn(), r.turn) << r.offCourse;
        EXPECT_EQ(route_.phase(), r.phase) << r.offCourse;
        EXPECT_EQ(route_.waypointCount(), r.waypoints) << r.offCourse;
    }
}

TEST_F(IlsPatternTest, ExactlyAbeamTheFinalApproachPointFliesStraightIn) {
    // ±0x40000000 and INT32_MIN give no turn, while ±0x3FFFFFFF and 0 give a turn, so each limit
    // itself belongs to the straight-in side.
    for (const int32_t b : {int32_t{0x40000000}, int32_t{-0x40000000}, INT32_MIN}) {
        EXPECT_FALSE(needsProcedureTurn(b)) << b;
    }
    for (const int32_t b : {int32_t{0x3FFFFFFF}, int32_t{-0x3FFFFFFF}, int32_t{0}}) {
        EXPECT_TRUE(needsProcedureTurn(b)) << b;
    }
}

TEST_F(IlsPatternTest, LabelsAndTheTurnBackAtTheOutboundEnd) {
    // Being 2 NM inside F3 on the final course means the pattern starts with a procedure turn in
    // phase 1.
    presentFromF3(240, 2);
    IlsPattern ils(context_, route_);
    ils.startIls(threshold_, 3.0);
    struct Row {
        int id;
        bool approaching;
        const char* text;
        int phase;
    };
    // Rows run in order: an approaching -14 moves the route to phase 0, and ids such as -11 and
    // -20 then read ILS IN.
    for (const Row r :
         {Row{-16, true, "ILS OUT", 1}, Row{-16, false, "ILS OUT", 1}, Row{-12, true, "ILS OUT", 1},
          Row{-12, false, "ILS TURN", 1}, Row{-13, true, "ILS AOUT", 1},
          Row{-13, false, "ILS REV", 1}, Row{-14, true, "ILS REV", 0},
          Row{-14, false, "ILS RTN", 0}, Row{-15, true, "ILS AIN", 0},
          Row{-15, false, "ILS INTR", 0}, Row{-17, false, "ILS LAND", 0},
          Row{-11, true, "ILS IN", 0}, Row{-20, true, "ILS IN", 0}}) {
        EXPECT_EQ(ils.legLabel(r.id, r.approaching, true), r.text) << r.id;
        EXPECT_EQ(route_.phase(), r.phase) << r.id;
    }
    // After the turn back: P2, P3, P4, P1, F3, F03, T.
    EXPECT_EQ(route_.waypointCount(), 7);
    EXPECT_EQ(finished_, 0);
    // Passing -20 returns an empty label and calls finish exactly once.
    EXPECT_EQ(ils.legLabel(-20, false, true), "");
    EXPECT_EQ(finished_, 1);
}

TEST_F(IlsPatternTest, DirectAnnouncesDirectAndEndsJustPastThePoint) {
    presentFromF3(0, 5);
    IlsPattern ils(context_, route_);
    const GeoPoint point = pointFromDegrees(41.8, -70.1);
    ils.startDirect(point);
    EXPECT_TRUE(ils.direct());
    // In direct mode every leg id gets the same DIRECT label.
    for (const int id : {-11, -20, -14}) {
        EXPECT_EQ(ils.legLabel(id, true, true), "DIRECT");
    }
    ASSERT_EQ(route_.waypointCount(), 3);
    const GuidanceRoute::Leg& last = route_.legs().back();
    EXPECT_EQ(last.id, -20);
    // The route begins at the point; its end lies 0.01 NM beyond, straight on from the
    // present position.
    EXPECT_NEAR(std::hypot(last.endX, last.endY), 0.01, 1e-4);
    EXPECT_EQ(finished_, 0);
    ils.legLabel(-20, false, true);
    EXPECT_EQ(finished_, 1);
    // Starting the ILS afterwards leaves direct mode.
    ils.startIls(threshold_, 3.0);
    EXPECT_FALSE(ils.direct());
}

// The distance back is the crossing height divided by tan(glide), then by the feet in one NM. 35
// ft at 3° gives 35 / 0.0524 ≈ 668 ft ≈ 0.110 NM. A glide of 0 uses the adaptation's 3.5°, and a
// crossing of 0 puts the threshold on the ground point.
TEST_F(IlsPatternTest, ThresholdFromTheGlidePathGroundPoint) {
    const GeoPoint ground = pointFromDegrees(41.67, -70.27);
    const Angle course = angleFromReal(244 * kGuidanceUnitsPerDegree);
    struct Row {
        double glide;
        int crossing;
        double usedGlide;
        double back;  // NM from the ground point to the threshold
    };
    for (const Row r :
         {Row{3, 35, 3, 35 / std::tan(3 * kGuidancePi / 180) / 6076.1155},
          Row{0, 50, 3.5, 50 / std::tan(3.5 * kGuidancePi / 180) / 6076.1155}, Row{3, 0, 3, 0}}) {
        theAdaptation().Threshold = r.crossing;
        theAdaptation().Glideslope = 3.5;
        const IlsThreshold t = ilsThreshold(ground, course, 33, r.glide, 79);
        EXPECT_DOUBLE_EQ(t.glideDegrees, r.usedGlide);
        // The threshold altitude is the elevation passed in, 33, plus the crossing height.
        EXPECT_DOUBLE_EQ(t.threshold.altitude, 33.0 + r.crossing);
        EXPECT_NEAR(distance(t.threshold.position, ground), r.back, 1e-4);
        EXPECT_EQ(t.threshold.course, course);
        EXPECT_DOUBLE_EQ(t.threshold.speed, 79);
    }
}

}  // namespace
}  // namespace corvan
