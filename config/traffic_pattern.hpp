#pragma once

#include <array>
#include <string>

#include "config/leg_namer.hpp"
#include "guidance/guidance_route.hpp"

namespace corvan {

// How the aircraft joins the circuit.
enum class PatternEntry : int { direct = 0, base = 1, downwind = 2, pattern = 3, any = 4 };

// The seven points of the circuit round a threshold: P1 the threshold looking out, P2 on the
// final, P3 at the base turn, P4 on the downwind, P5 at the downwind turn, P6 at the
// crosswind turn, P7 on the climb-out. Index 0 is not used.
std::array<RoutePoint, 8> trafficPatternPoints(const RoutePoint& threshold, bool rightHand,
                                               double speed);

// The traffic pattern: builds the circuit with its entry into the guidance route and names
// its legs, switching the route's phase as the entry gives way to the circuit.
class TrafficPattern : public LegNamer {
  public:
    explicit TrafficPattern(GuidanceRoute& route = guidanceRoute()) : route_(route) {}

    void build(const RoutePoint& threshold, bool rightHand, PatternEntry entry,
               const RoutePoint& present);
    std::string legLabel(int legId, bool approaching, bool inPhase) override;

  private:
    void addCircuit();

    GuidanceRoute& route_;
    RoutePoint threshold_;
    bool finalAnnounced_ = false;  // "ON FINAL" given and no other leg since
    std::array<RoutePoint, 8> p_{};
};

TrafficPattern& trafficPattern();

}  // namespace corvan
