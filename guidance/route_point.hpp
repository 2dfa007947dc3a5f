#pragma once

#include "navdb/geodesy.hpp"

namespace corvan {

// Binary angles of the guidance: a full circle is 2^32 units. These are the factors the
// patterns were laid out with; pi is kept as written there.
inline constexpr double kGuidancePi = 3.1415926535;
inline constexpr double kGuidanceUnitsPerDegree = 11930464.705555556;  // 4294967294 / 360
inline constexpr double kGuidanceUnitsPerRadian = 683565275.2776594;   // 2147483647 / pi
inline constexpr Angle kQuarterCircle = 0x40000000u;

// Radius of a standard-rate turn (3 degrees a second) in NM at a speed in knots.
inline double standardRateRadius(double speedKnots) {
    return speedKnots / (60 * kGuidancePi);
}

// One point of a guidance chain: where, how fast, how high and which way, and the course and
// distance on to the next point of the chain.
struct RoutePoint {
    GeoPoint position;
    double speed = 0;     // knots
    double altitude = 0;  // feet
    Angle course = 0;
    Angle nextCourse = 0;
    double nextDistance = 0;  // NM
};

}  // namespace corvan
