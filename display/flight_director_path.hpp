/*
 * Adapts the flight director to the path source the situation display reads. Most queries pass
 * straight through to the director, while the route strokes are copied into legs_ by each
 * cycleUpdate after the director itself updates. legs() therefore reflects the route as of the
 * last cycle, and endApproach both stops the director and clears that copy.
 */
#pragma once

#include <vector>

#include "config/flight_director.hpp"
#include "display/path_source.hpp"

namespace corvan {

// The flight director and its guidance route as the situation display sees them.
class FlightDirectorPath : public PathSource {
  public:
    explicit FlightDirectorPath(FlightDirector& director = flightDirector())
        : director_(director) {}

    Angle cycleUpdate(const GeoPoint& position, double altitudeFeet, Angle track,
                      double groundSpeed, double climbRate, double gain) override;
    bool active() const override { return director_.mode() != FlightDirector::off; }
    const std::vector<RouteLeg>& legs() const override { return legs_; }
    Aim aim() const override;
    double targetSpeed() const override { return director_.targetSpeed(); }
    bool approachActive() const override { return director_.landing(); }
    void endApproach() override;
    void takeBug(Angle bug) override;
    bool bugFollowsRoute() const override { return director_.mode() == FlightDirector::bugOnRoute; }
    std::string distanceText() const override;
    std::string modeText() const override;

  private:
    void refreshLegs();

    FlightDirector& director_;
    // Empty while the director is off or its route has not ended, and emptied by endApproach until
    // the next cycleUpdate.
    std::vector<RouteLeg> legs_;
};

}  // namespace corvan
