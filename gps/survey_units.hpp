#pragma once

namespace corvan {

// A degree of arc as 60 nautical miles of 6076.1155 feet: how the snapshot page turns
// spreads and steps of position into feet.
inline constexpr double feetPerDegree = 6076.1155 * 60;

inline double radiansFromDegrees(double degrees) {
    return degrees * 3.1415926535 * 0.005555555555555556;
}

}  // namespace corvan
