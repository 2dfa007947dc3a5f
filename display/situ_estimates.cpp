/*
 * Computes, for each fix, the targets of the values the situation port draws, and moves those
 * values one step every tick. aim sets the step to the remaining difference times the update
 * factor, so after 1/factor ticks the value reaches the target. Angle estimates go the short way
 * round and keep the fraction of a unit in carry, so slow turns still add up. freeze zeroes every
 * step and leaves the values where they are.
 */
#include "display/situ_estimates.hpp"

#include <algorithm>
#include <cmath>

namespace corvan {

namespace {
constexpr double pi = 3.1415926535;
}

void AngleEstimate::aim(Angle target, double factor) {
    // The difference is taken the short way round, and the old fraction is dropped when a new
    // target is aimed.
    increment = angleDifference(static_cast<int32_t>(target), static_cast<int32_t>(value)) * factor;
    carry = 0;
}

void AngleEstimate::step() {
    carry += increment;
    // Whole units are added and the fraction is carried: an increment of 2.5 adds 2 and then 3.
    const double whole = std::trunc(carry);
    carry -= whole;
    value = static_cast<Angle>(value + static_cast<Angle>(static_cast<int64_t>(whole)));
}

double densityRatio(double h) {
    // The ratio is 1 at sea level and falls as a quadratic in h.
    return 1 - 2.8564104818753835e-5 * h * (1 - 9.02208e-6 * h);
}

void SituEstimates::position(const PositionInput& in, double factor, double fullSpeed,
                             double cruiseSpeed, double pitchScale, double taxiMax) {
    // The floor keeps the later division by sigma finite at any altitude.
    const double sigma = std::max(densityRatio(in.altitude), 0.01);
    track.aim(in.track, factor);
    latitude.aim(static_cast<Angle>(in.position.lat), factor);
    longitude.aim(static_cast<Angle>(in.position.lon), factor);
    directionBug.aim(in.desiredTrack, factor);
    // Indicated speed as a fraction of the port's edge speed; it is 0 when the edge speed is not
    // positive.
    speedFraction.aim(fullSpeed > 0 ? in.trueAirspeed * sigma / fullSpeed : 0, factor);

    const double v = in.groundSpeed;
    // The bank for a standard-rate turn of π/60 rad/s at the present ground speed.
    standardRateBank = std::atan(v * knotsToFeetPerSecond * pi / (60 * gravity));
    const bool taxiing = v < taxiMax;
    // track.increment is in angle units per tick, and at 10 ticks a second the factor 10 gives
    // units per second.
    const double omega = track.increment / kUnitsPerRadian * 10;  // radians per second
    // The bank for a coordinated turn is atan(v·ω/g); while taxiing the bank is 0.
    bank.aim(taxiing ? 0 : std::atan(v * knotsToFeetPerSecond * omega / gravity), factor);

    double ladder = 0;
    if (!taxiing) {
        const double tas = in.trueAirspeed;
        const double edge = tas > 0 ? fullSpeed / tas : 0;
        const double cruise = cruiseSpeed > 0 ? fullSpeed / cruiseSpeed : 0;
        const double tilt = std::max(std::cos(bank.value), 0.1);
        // tilt is floored at 0.1 and the ladder is capped at 0.5, which is also its value with no
        // true airspeed.
        ladder =
            tas > 0
                ? std::min((edge * edge - cruise * cruise) * pitchScale * 0.001 / sigma / tilt, 0.5)
                : 0.5;
    }
    climb.aim(ladder, factor);
}

void SituEstimates::altitude(double climbRate, double fullSpeed, double factor) {
    const double speed = fullSpeed * speedFraction.value;
    // The climb angle is mapped onto -1 to 1 port fractions; below a speed of 20 the pitch aims at
    // 0.
    pitch.aim(speed >= 20 ? 2 / pi * std::atan2(climbRate, speed) : 0, factor);
}

void SituEstimates::step() {
    track.step();
    latitude.step();
    longitude.step();
    directionBug.step();
    speedFraction.step();
    bank.step();
    pitch.step();
    climb.step();
}

void SituEstimates::freeze() {
    track.increment = 0;
    latitude.increment = 0;
    longitude.increment = 0;
    directionBug.increment = 0;
    speedFraction.increment = 0;
    bank.increment = 0;
    pitch.increment = 0;
    climb.increment = 0;
}

}  // namespace corvan
