#pragma once

#include <cstdint>

namespace corvan {

// Binary angles: a full circle is 2^32 units; a short angle is 16 bits. The factors keep the
// values the database files were written with (a circle of 2^32 - 2 and 2^16 - 2 units).
inline constexpr double kUnitsPerDegree = 11930464.705555556;
inline constexpr double kUnitsPerRadian = 683565275.2776594;
inline constexpr double kUnitsPerArcSecond = 3314.017973765432;
inline constexpr double kShortUnitsPerDegree = 182.0388888888889;
inline constexpr double kShortUnitsPerRadian = 10430.060040882381;
inline constexpr double kNmPerUnit = 5.029141905265461e-06;
inline constexpr double kNmPerRadian = 3437.7467708831973;

using Angle = uint32_t;       // course or bearing, clockwise from true north
using SignedAngle = int32_t;  // latitude, longitude, variation
using ShortAngle = int16_t;

// Magnetic variation meaning "unknown": headings are then shown true.
inline constexpr Angle kUnknownVariation = 0x80000000u;

// Truncating conversion of a real number of units to a 32-bit angle that wraps like the
// fixed-point arithmetic it stands for (a value beyond the 32-bit range keeps its low bits).
inline uint32_t angleFromReal(double units) {
    if (!(units == units) || units > 9.2e18 || units < -9.2e18) {
        return 0;
    }
    return static_cast<uint32_t>(static_cast<int64_t>(units));
}

inline int32_t signedAngleFromReal(double units) {
    return static_cast<int32_t>(angleFromReal(units));
}

// 32-bit wrapping difference a - b, read as signed: the short way round the circle.
inline int32_t angleDifference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t angleSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int16_t shortAngleFromReal(double units) {
    if (!(units == units) || units > 9.2e18 || units < -9.2e18) {
        return 0;
    }
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(units)));
}

}  // namespace corvan
