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

// A light aircraft whose pilot flies the guidance cues, in a steady wind: a bank from the
// steering cue (rolled in at a pilot's pace, at most the bank limit), the speed from the speed
// cue, the climb from the vertical cue within what the aircraft can climb and descend.
// Positions in degrees, north and east positive.
class CueFollower {
  public:
    // The bank a pilot flies a traffic pattern with.
    static constexpr double patternBank = 30;  // degrees

    CueFollower(double latitude, double longitude, double altitudeFeet, double heading,
                double airspeed);

    void setWind(double fromDegrees, double knots);
    // The steepest bank the pilot flies (degrees, 5 to 60).
    void setBankLimit(double degrees);
    // Flies one second with the cues (in steps of a tenth of a second).
    void fly(const FollowedCues& cues, double stdClimbFeetPerMinute);

    double latitude() const { return lat_; }
    double longitude() const { return lon_; }
    double altitude() const { return altitude_; }
    double heading() const { return heading_; }
    double airspeed() const { return airspeed_; }
    double bank() const { return bank_; }        // degrees, positive to the right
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
    double bank_ = 0;  // degrees
    double bankLimit_ = patternBank;
    double lastSteering_ = 0;
    double windFrom_ = 0;
    double windKnots_ = 0;
};

}  // namespace corvan::flightsim
