#pragma once

#include <string>

namespace corvan {

// Leg ids of the guidance chain. Ids from 0 up are flight path legs; -1 to -10 the traffic
// pattern, whose turns use a fixed radius; from -21 down the legs of a pattern in order.
namespace LegId {
inline constexpr int beginRoute = 10001;
inline constexpr int endRoute = 10000;
inline constexpr int routePhase = 10000;  // phase argument of begin and end
inline constexpr int auxiliary = -11;     // a point that is never announced
inline constexpr int reversal = -12;
inline constexpr int firstPatternLeg = -21;

inline bool trafficPattern(int id) {
    return id <= -1 && id >= -10;
}
}  // namespace LegId

// The label of a leg that a pattern does not name itself: "T" approaching or "A" reached,
// a two-character leg code and the current phase.
std::string defaultLegLabel(int id, bool approaching, int phase);

}  // namespace corvan
