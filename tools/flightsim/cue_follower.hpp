#pragma once

namespace corvan::flightsim {

// The guidance cues as the flight director reports them (steering: positive when the track
// lies right of the course to steer; speed: positive when faster is wanted; vertical:
// positive when climbing faster than wanted).
struct FollowedCues {
    double steering = 0;
    double speed = 0;
    double vertical = 0;
};

// A light aircraft whose pilot flies the guidance cues: a bank from the steering cue up to
// a standard-rate turn, the speed from the speed cue, the climb from the vertical cue, in a
// steady wind. Positions in degrees, north and east positive.
class CueFollower {
  public:
    CueFollower(double latitude, double longitude, double altitudeFeet, double heading,
                double airspeed);

    void setWind(double fromDegrees, double knots);
    // Flies one second with the cues (in steps of a tenth of a second).
    void fly(const FollowedCues& cues, double stdClimbFeetPerMinute);

    double latitude() const { return lat_; }
    double longitude() const { return lon_; }
    double altitude() const { return altitude_; }
    double heading() const { return heading_; }
    double airspeed() const { return airspeed_; }
    double climbRate() const { return climb_; }  // feet per second
    double groundSpeed() const;
    double track() const;  // degrees true

  private:
    void groundVector(double& north, double& east) const;

    double lat_;
    double lon_;
    double altitude_;
    double heading_;
    double airspeed_;
    double climb_ = 0;
    double turnRate_ = 0;  // degrees per second
    double lastSteering_ = 0;
    double windFrom_ = 0;
    double windKnots_ = 0;
};

}  // namespace corvan::flightsim
