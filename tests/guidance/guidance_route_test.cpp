#include <gtest/gtest.h>

#include <cmath>

#include "guidance/guidance_route.hpp"
#include "guidance/leg_id.hpp"

namespace corvan {
namespace {

constexpr double degree = kGuidanceUnitsPerDegree;

RoutePoint at(double northNm, double eastNm, double speed = 90, double altitude = 1000) {
    RoutePoint p;
    p.position = pointFromDegrees(41.5 + northNm / 60,
                                  -70.0 + eastNm / 60 / std::cos(41.5 * 3.14159265358979 / 180));
    p.speed = speed;
    p.altitude = altitude;
    return p;
}

double courseDegrees(Angle a) {
    return a / degree;
}

TEST(GuidanceRoute, FewerThanTwoPointsChangeNothing) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0), -21, 0);
    route.addPoint(at(0, 0), LegId::endRoute, LegId::routePhase);
    RouteEvaluation e;
    e.legId = 77;
    EXPECT_FALSE(route.evaluate(at(1, 1), e));
    EXPECT_EQ(e.legId, 77);
}

TEST(GuidanceRoute, CoincidingPointsGiveADefinedCourse) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0), -21, 0);
    route.addPoint(at(0, 0), -22, 0);
    route.addPoint(at(0, 0), LegId::endRoute, LegId::routePhase);
    RouteEvaluation e;
    ASSERT_TRUE(route.evaluate(at(0.5, 0.5), e));
    EXPECT_TRUE(std::isfinite(e.distanceToGo));
    EXPECT_TRUE(std::isfinite(e.crossTrack));
}

TEST(GuidanceRoute, OffsetPointTurnsMovesRaisesAndTakesTheSpeed) {
    RoutePoint p = at(0, 0, 90, 500);
    p.course = 0;
    const RoutePoint q = GuidanceRoute::offsetPoint(p, kQuarterCircle, 2.0, 300, 70);
    EXPECT_EQ(q.course, kQuarterCircle);
    EXPECT_DOUBLE_EQ(q.altitude, 800);
    EXPECT_DOUBLE_EQ(q.speed, 70);
    Angle b = 0;
    EXPECT_NEAR(rangebearing(p.position, q.position, b), 2.0, 1e-4);
    EXPECT_NEAR(courseDegrees(b), 90, 0.01);
}

// A straight north: steering follows the side and the distance off the track, at most a
// quarter circle, and the guidance point is interpolated.
TEST(GuidanceRoute, SteersBackOntoAStraightAtMostAQuarterCircle) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0, 80, 1000), -21, 0);
    route.addPoint(at(4, 0, 100, 2000), -22, 0);
    route.addPoint(at(8, 0), -23, 0);
    route.addPoint(at(8, 0), LegId::endRoute, LegId::routePhase);
    struct Row {
        double east;
        double course;  // expected steering course, degrees
    };
    for (const Row r : {Row{0, 0}, Row{0.125, 315}, Row{-0.0625, 22.5}, Row{3, 270}, Row{-3, 90}}) {
        RouteEvaluation e;
        ASSERT_TRUE(route.evaluate(at(2, r.east), e));
        EXPECT_NEAR(courseDegrees(e.steeringCourse), r.course, 0.2) << r.east;
        EXPECT_TRUE(e.approaching);
        EXPECT_EQ(e.legId, -22);
        EXPECT_EQ(e.flags, 16);  // no turn at a point straight ahead
    }
    RouteEvaluation e;
    route.evaluate(at(2, 0), e);
    EXPECT_NEAR(e.altitude, 1500, 1);
    EXPECT_NEAR(e.speed, 90, 0.1);
    EXPECT_NEAR(e.distanceToGo, 2, 0.01);
    EXPECT_EQ(route.distanceText(), "2.0 NM");
}

// The guidance point climbs with the aircraft's progress along the straight: nothing while
// the aircraft flies across it or has not reached it, or a descent would be asked for without
// end while the aircraft comes in from the side.
TEST(GuidanceRoute, GuidancePointClimbsOnlyWithProgressAlongTheStraight) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0, 80, 1000), -21, 0);
    route.addPoint(at(4, 0, 80, 2000), -22, 0);
    route.addPoint(at(8, 0, 80, 2000), -23, 0);
    route.addPoint(at(8, 0), LegId::endRoute, LegId::routePhase);
    struct Row {
        double north, east;
        double track;       // degrees
        double climbPerNm;  // feet per NM flown
    };
    for (const Row r : {Row{2, 0, 0, 250}, Row{2, 0.1, 60, 125}, Row{2, -3, 90, 0},
                        Row{2, 0, 180, 0}, Row{-1, 0, 0, 0}}) {
        RoutePoint present = at(r.north, r.east);
        present.course = angleFromReal(r.track * degree);
        RouteEvaluation e;
        ASSERT_TRUE(route.evaluate(present, e));
        EXPECT_EQ(e.legId, -22);
        EXPECT_NEAR(e.climbPerNm, r.climbPerNm, 1) << r.north << " " << r.east << " " << r.track;
    }
}

// A right turn at the second point: approaching it shows the turn; on the arc it is reached.
TEST(GuidanceRoute, TurnIsReachedOnItsArc) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0), -3, 0);
    route.addPoint(at(2, 0), -2, 0);
    route.addPoint(at(2, 2), -1, 0);
    route.addPoint(at(2, 2), LegId::endRoute, LegId::routePhase);
    RouteEvaluation e;
    route.evaluate(at(1, 0), e);
    EXPECT_TRUE(e.approaching);
    EXPECT_EQ(e.legId, -2);
    EXPECT_EQ(e.flags, 2);
    // On the 0.195 NM arc round (2 - 0.195, 0.195).
    const double r = 0.195;
    route.evaluate(at(2 - r + r * std::sin(0.7), r - r * std::cos(0.7)), e);
    EXPECT_FALSE(e.approaching);
    EXPECT_EQ(e.legId, -2);
    EXPECT_EQ(e.flags, 0);
    EXPECT_NEAR(courseDegrees(e.steeringCourse), 0.7 * 180 / 3.14159265358979, 1.0);
}

// Legs of another phase do not take part; the junction into a leg of the phase does.
TEST(GuidanceRoute, OnlyTheCurrentPhaseIsFlown) {
    GuidanceRoute route;
    route.addPoint(at(0, 0), LegId::beginRoute, LegId::routePhase);
    route.addPoint(at(0, 0), -21, 1);
    route.addPoint(at(2, 0), -22, 1);
    route.addPoint(at(2, 3), -23, 0);
    route.addPoint(at(0, 3), -24, 0);
    route.addPoint(at(0, 3), LegId::endRoute, LegId::routePhase);
    route.setPhase(0);
    RouteEvaluation e;
    route.evaluate(at(1, 0.1), e);  // beside the phase-1 straight, nearer than anything else
    EXPECT_NE(e.legId, -22);
    EXPECT_FALSE(route.strokes().empty());
    route.setPhase(1);
    route.evaluate(at(1, 0.1), e);
    EXPECT_EQ(e.legId, -22);
    EXPECT_TRUE(e.inPhase);
}

}  // namespace
}  // namespace corvan
