#include "tools/flightsim/cue_follower.hpp"

#include <algorithm>
#include <cmath>

namespace corvan::flightsim {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double standardRate = 3.0;    // degrees per second
constexpr double rollRate = 1.5;        // change of turn rate, degrees per second per second
constexpr double cueDegrees = 90;       // a steering cue of 1 is a 90 degree error
constexpr double turnPerDegree = 0.15;  // turn rate asked for one degree of error
// The cue moves smoothly towards its target; the pilot reads where it is going from how it
// moves, as a pilot does with any slow instrument.
constexpr double leadSeconds = 12;
constexpr double acceleration = 1.5;   // knots per second at most
constexpr double slowest = 50;         // knots
constexpr double climbResponse = 0.5;  // share of the vertical error taken out a second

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
    // The pilot turns against the track error the cue shows, at most at the standard rate,
    // and rolls into and out of the turn at a limited rate.
    const double led = cues.steering + leadSeconds * (cues.steering - lastSteering_);
    lastSteering_ = cues.steering;
    const double wantedTurn =
        std::clamp(-led * cueDegrees * turnPerDegree, -standardRate, standardRate);
    const double speedStep = std::clamp(cues.speed * airspeed_, -acceleration, acceleration);
    const double wantedClimb = climb_ - cues.vertical * stdClimbFeetPerMinute / 60 * climbResponse;
    for (int i = 0; i < 10; ++i) {
        const double dt = 0.1;
        turnRate_ += std::clamp(wantedTurn - turnRate_, -rollRate * dt, rollRate * dt);
        heading_ = std::fmod(heading_ + turnRate_ * dt + 360, 360.0);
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
