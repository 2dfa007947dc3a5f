#include "tools/flightsim/cue_follower.hpp"

#include <algorithm>
#include <cmath>

namespace corvan::flightsim {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double gravity = 9.80665;           // m/s2
constexpr double metresPerSecond = 0.514444;  // one knot
constexpr double cueDegrees = 90;             // a steering cue of 1 is a 90 degree error
// The bank a pilot rolls in for one degree of track error, and how fast: about two degrees a
// degree, rolled in at 10 degrees a second (a light aircraft rolls three times as fast).
constexpr double bankPerDegree = 1;
constexpr double rollRate = 10;  // degrees per second
// The cue covers a tenth of the way to its target each second; the pilot reads where it is
// going from how it moves, as with any slow instrument.
constexpr double leadSeconds = 9;
constexpr double acceleration = 1.5;   // knots per second at most
constexpr double slowest = 50;         // knots
constexpr double climbResponse = 0.5;  // share of the vertical error taken out a second
// What a light aircraft climbs at full power and descends at without gaining speed.
constexpr double bestClimb = 1000 / 60.0;  // feet per second
constexpr double steepestDescent = -1500 / 60.0;

double radians(double degrees) {
    return degrees * pi / 180;
}

}  // namespace

CueFollower::CueFollower(double latitude, double longitude, double altitudeFeet, double heading,
                         double airspeed)
    : lat_(latitude),
      lon_(longitude),
      altitude_(altitudeFeet),
      heading_(heading),
      airspeed_(airspeed) {}

void CueFollower::setWind(double fromDegrees, double knots) {
    windFrom_ = fromDegrees;
    windKnots_ = knots;
}

void CueFollower::setBankLimit(double degrees) {
    bankLimit_ = std::clamp(degrees, 5.0, 60.0);
}

void CueFollower::groundVector(double& north, double& east) const {
    north = airspeed_ * std::cos(radians(heading_)) - windKnots_ * std::cos(radians(windFrom_));
    east = airspeed_ * std::sin(radians(heading_)) - windKnots_ * std::sin(radians(windFrom_));
}

double CueFollower::groundSpeed() const {
    double north = 0;
    double east = 0;
    groundVector(north, east);
    return std::hypot(north, east);
}

double CueFollower::track() const {
    double north = 0;
    double east = 0;
    groundVector(north, east);
    const double t = std::atan2(east, north) * 180 / pi;
    return t < 0 ? t + 360 : t;
}

void CueFollower::fly(const FollowedCues& cues, double stdClimbFeetPerMinute) {
    // The pilot banks against the track error the cue shows, up to the bank limit, and rolls
    // into and out of the turn at a pilot's pace; the bank turns the aircraft at the rate its
    // airspeed gives.
    const double led = cues.steering + leadSeconds * (cues.steering - lastSteering_);
    lastSteering_ = cues.steering;
    const double wantedBank =
        std::clamp(-led * cueDegrees * bankPerDegree, -bankLimit_, bankLimit_);
    const double speedStep = std::clamp(cues.speed * airspeed_, -acceleration, acceleration);
    const double wantedClimb =
        std::clamp(climb_ - cues.vertical * stdClimbFeetPerMinute / 60 * climbResponse,
                   steepestDescent, bestClimb);
    for (int i = 0; i < 10; ++i) {
        const double dt = 0.1;
        bank_ += std::clamp(wantedBank - bank_, -rollRate * dt, rollRate * dt);
        const double turnRate =
            gravity * std::tan(radians(bank_)) / (airspeed_ * metresPerSecond) * 180 / pi;
        heading_ = std::fmod(heading_ + turnRate * dt + 360, 360.0);
        airspeed_ = std::max(slowest, airspeed_ + speedStep * dt);
        climb_ += (wantedClimb - climb_) * dt;
        altitude_ += climb_ * dt;
        double north = 0;
        double east = 0;
        groundVector(north, east);
        lat_ += north * dt / 3600 / 60;
        lon_ += east * dt / 3600 / 60 / std::cos(radians(lat_));
    }
}

}  // namespace corvan::flightsim
