#pragma once

#include "navdb/geodesy.hpp"

namespace corvan {

// A value the port draws, moved a little every tick so that it reaches its target in about
// one fix interval: each fix sets the increment to (target - value) x the update factor.
struct Estimate {
    double value = 0;
    double increment = 0;
    void aim(double target, double factor) { increment = (target - value) * factor; }
    void step() { value += increment; }
};

// The same for a 32-bit angle, the short way round.
struct AngleEstimate {
    Angle value = 0;
    double increment = 0;  // angle units per tick
    double carry = 0;      // fraction of a unit not yet added
    void aim(Angle target, double factor);
    void step();
};

// What one position fix brings to the estimates.
struct PositionInput {
    GeoPoint position;
    Angle track = 0;
    double groundSpeed = 0;   // knots
    double trueAirspeed = 0;  // knots
    double altitude = 0;      // feet
    Angle desiredTrack = 0;
};

// The estimates the situation port draws from, and their targets.
class SituEstimates {
  public:
    static constexpr double gravity = 9.801 / 0.0254 / 12;  // ft/s^2
    static constexpr double knotsToFeetPerSecond = 1.6878099;

    // Speeds at the port's edge and of cruise, and the taxi limit, from the configuration.
    void position(const PositionInput& in, double factor, double fullSpeed, double cruiseSpeed,
                  double pitchScale, double taxiMax);
    void altitude(double climbRate, double fullSpeed, double factor);
    // Every tick.
    void step();
    // No fix for too long: nothing moves any more.
    void freeze();

    AngleEstimate track;
    AngleEstimate latitude;  // the position, as two angles
    AngleEstimate longitude;
    AngleEstimate directionBug;
    Estimate speedFraction;
    Estimate bank;   // radians, right wing down positive
    Estimate pitch;  // port fractions
    Estimate climb;  // port fractions
    double standardRateBank = 0;

    GeoPoint positionValue() const {
        return {static_cast<int32_t>(latitude.value), static_cast<int32_t>(longitude.value)};
    }
};

// Relative air density at an altitude in feet.
double densityRatio(double feet);

}  // namespace corvan
