/*
 * Checks the geodesy helpers on cases whose answers are known by hand. Distances are in nautical
 * miles, so one minute of latitude, and one minute of longitude on the equator, is one mile.
 * Angles use the unsigned fixed-point Angle, so bearings run from 0 up to 360 degrees, and
 * PolarVector pairs such a direction with a distance. move followed by vectorto, and vecadd
 * followed by vecsub, must each give back the vector they started from.
 */
#include "navdb/geodesy.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace corvan {
namespace {

TEST(GeodesyTest, OneMinuteOfLatitudeIsOneMile) {
    const GeoPoint a = pointFromDegrees(41.0, -70.0);
    const GeoPoint b = pointFromDegrees(41.0 + 1.0 / 60, -70.0);
    // 1/60 degree of latitude is one nautical mile, to within 1e-5.
    EXPECT_NEAR(distance(a, b), 1.0, 1e-5);
}

TEST(GeodesyTest, DistanceAcross180IsTheShortWayRound) {
    const GeoPoint east = pointFromDegrees(0, 179.5);
    const GeoPoint west = pointFromDegrees(0, -179.5);
    // One degree of longitude on the equator is 60 miles whichever way it is measured, not the 359
    // degrees the other way round.
    EXPECT_NEAR(distance(east, west), 60.0, 1e-3);
    EXPECT_NEAR(distance(west, east), 60.0, 1e-3);
    Angle bearing = 0;
    rangebearing(east, west, bearing);
    // From 179.5 E, the short way to 179.5 W crosses the date line going east, so the bearing is
    // 90, not 270.
    EXPECT_NEAR(bearing / kUnitsPerDegree, 90.0, 1e-6);  // eastward over the date line
}

TEST(GeodesyTest, BearingWestOfNorthReadsAbove180) {
    const GeoPoint a = pointFromDegrees(41, -70);
    Angle bearing = 0;
    rangebearing(a, pointFromDegrees(41, -70.1), bearing);
    // Due west reads as 270, not as -90.
    EXPECT_NEAR(bearing / kUnitsPerDegree, 270.0, 0.01);
    rangebearing(a, pointFromDegrees(40.9, -70), bearing);
    EXPECT_NEAR(bearing / kUnitsPerDegree, 180.0, 0.01);
}

TEST(GeodesyTest, MoveThenMeasureGivesTheVectorBack) {
    for (const double degrees : {0.0, 45.0, 135.0, 250.0, 359.0}) {
        GeoPoint p = pointFromDegrees(41.67, -70.28);
        const GeoPoint start = p;
        const PolarVector v{angleFromReal(degrees * kUnitsPerDegree), 12.5f};
        move(p, v);
        const PolarVector back = vectorto(start, p);
        EXPECT_NEAR(back.dist, 12.5, 0.01) << degrees;
        // Both directions are taken as signed before the difference, so 359.99 against 0.01
        // degrees is a small difference, not almost a full turn.
        const double diff =
            angleDifference(static_cast<int32_t>(back.dir), static_cast<int32_t>(v.dir)) /
            kUnitsPerDegree;
        EXPECT_NEAR(diff, 0.0, 0.05) << degrees;
    }
}

TEST(GeodesyTest, OffsetsEastAndNorth) {
    const GeoPoint r = pointFromDegrees(0, 10);
    // Half a degree of longitude on the equator is 30 miles, positive to the east and negative to
    // the west.
    EXPECT_NEAR(eastoffset(pointFromDegrees(0, 10.5), r), 30.0, 1e-3);
    EXPECT_NEAR(eastoffset(pointFromDegrees(0, 9.5), r), -30.0, 1e-3);
    EXPECT_NEAR(northoffset(pointFromDegrees(-0.5, 10), r), -30.0, 1e-3);
}

TEST(GeodesyTest, VectorSumAndDifference) {
    PolarVector a{0, 10};                                          // north
    const PolarVector b{angleFromReal(90 * kUnitsPerDegree), 10};  // east
    vecadd(a, b);
    // 10 miles north plus 10 miles east make sqrt(200), about 14.14 miles, at 45 degrees.
    EXPECT_NEAR(a.dist, std::sqrt(200.0), 1e-4);
    EXPECT_NEAR(a.dir / kUnitsPerDegree, 45.0, 1e-4);
    vecsub(a, b);
    EXPECT_NEAR(a.dist, 10.0, 1e-4);
    // After the subtraction the direction can land just below 360, so it is read signed and
    // compared with 0.
    EXPECT_NEAR(static_cast<int32_t>(a.dir) / kUnitsPerDegree, 0.0, 1e-4);
}

}  // namespace
}  // namespace corvan
