/*
 * Turns a parsed flight script into one position sample per simulated second. flyScript runs the
 * commands in order, converts their arguments with number and secondOfDay, and drives a single
 * Aircraft. place or placeOnRunway sets the start point and heading, which relative and circuit
 * later measure from; the setters change targets; fly, turn and direct advance the flight through
 * step, which moves speed, altitude, heading and position on in tenth-of-a-second steps. step
 * appends a sample every tenth step to the vector flyScript hands over. time, date and variation
 * go to FlightSettings instead of the aircraft, and the first argument that cannot be read stops
 * the run with a line-numbered error.
 */
#include "tools/flightsim/aircraft_sim.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace corvan::flightsim {

namespace {

constexpr double pi = 3.14159265358979323846;
// stepSeconds and stepsPerSecond must agree (0.1 s times 10 is one second): loops and sampling
// count the integer, while the motion sums use the double.
constexpr double stepSeconds = 0.1;
constexpr int stepsPerSecond = 10;
constexpr double standardRate = 3.0;             // degrees per second
// direct gives up after 3 * 3600 * 10 = 108000 steps.
constexpr int longestCommandSeconds = 3 * 3600;  // a direct that never arrives ends here

double radians(double degrees) {
    return degrees * pi / 180;
}

double degrees(double radians) {
    return radians * 180 / pi;
}

// fmod keeps the sign of its first operand, so negatives are shifted up: -30 becomes 330, and 720
// becomes 0.
double normalised(double angle) {
    angle = std::fmod(angle, 360.0);
    return angle < 0 ? angle + 360 : angle;
}

// Signed smallest turn from one heading to another, -180..180.
double turnBetween(double from, double to) {
    // From 350 to 10 gives normalised(-340) = 20, a right turn; from 10 to 350 gives 340, which
    // becomes -20.
    double d = normalised(to - from);
    return d > 180 ? d - 360 : d;
}

// stod skips leading whitespace, but any unread trailing text ("12abc") or an infinite or NaN
// value is rejected; stod's own invalid_argument or out_of_range also reach flyScript's catch.
double number(const std::string& text) {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(text);
    }
    return value;
}

struct Point {
    double latitude;
    double longitude;
};

class Aircraft {
  public:
    // While this is null, record does nothing.
    std::vector<FlightSample>* samples = nullptr;

    // Altitude and target both start at the field elevation, so the aircraft sits on the ground,
    // and elevation_ stays the floor for every later altitude; start_ and startHeading_ anchor
    // relative and circuit, and a sample is recorded at the current step count.
    void place(double latitude, double longitude, double elevation, double heading) {
        lat_ = latitude;
        lon_ = longitude;
        elevation_ = elevation;
        altitude_ = elevation;
        targetAltitude_ = elevation;
        heading_ = normalised(heading);
        start_ = {latitude, longitude};
        startHeading_ = heading_;
        record();
    }

    // On the ground at a runway threshold, heading for the far end.
    void placeOnRunway(Point threshold, Point farEnd, double elevation) {
        // Flat-earth offsets in nautical miles: one degree of latitude is 60 nm, and longitude is
        // scaled by the cosine of the latitude; a far end 0.01 degrees due north gives a length of
        // 0.6 nm and a heading of 0.
        const double north = (farEnd.latitude - threshold.latitude) * 60;
        const double east =
            (farEnd.longitude - threshold.longitude) * 60 * std::cos(radians(threshold.latitude));
        runwayLength_ = std::hypot(north, east);
        place(threshold.latitude, threshold.longitude, elevation, degrees(std::atan2(east, north)));
    }

    // One traffic pattern in the frame of the runway (or start point): side -1 left, +1 right.
    void circuit(double side, double patternAltitude, bool touchAndGo) {
        // Legs are points from relative, so the pattern follows the start heading; runwayLength_
        // is set only by placeOnRunway and is zero before that, when the upwind leg ends 1.1 nm
        // ahead of the start point.
        const double runwayHeading = startHeading_;
        const bool leftTurns = side < 0;
        const double midAltitude = (elevation_ + patternAltitude) / 2;
        setSpeed(70, 3);
        setAltitude(patternAltitude);
        direct(relative(runwayLength_ + 1.1, 0), nullptr);
        setSpeed(80, 1);
        direct(relative(runwayLength_ + 1.1, 0.9 * side), nullptr);
        setSpeed(90, 1);
        direct(relative(-1.0, 0.9 * side), nullptr);
        setSpeed(70, 1);
        // For side -1 the base heading is the runway heading plus 90, reached by a left turn from
        // the downwind heading, which is the runway heading plus 180.
        turn(!leftTurns, runwayHeading - 90 * side, standardRate);
        direct(relative(-1.35, 0.36 * side), &midAltitude);
        setSpeed(65, 1);
        turn(!leftTurns, runwayHeading, standardRate);
        // Arriving at the field elevation 0.15 nm past the threshold makes this the landing
        // descent.
        direct(relative(0.15, 0), &elevation_);
        if (touchAndGo) {
            // A touch-and-go keeps the final approach speed for six seconds; the next circuit's
            // first setSpeed starts the take-off.
            fly(6);
        } else {
            setSpeed(0, 3);
            fly(25);
        }
    }

    void setWind(double from, double knots) {
        windFrom_ = from;
        windKnots_ = knots;
    }
    void setRotate(double knots) { rotate_ = knots; }
    void setSpeed(double knots, double rate) {
        // Negative targets become zero, and the rate is at least 0.1 knot a second.
        targetSpeed_ = std::max(0.0, knots);
        acceleration_ = std::max(0.1, rate);
    }
    // The sign is ignored because step picks the direction; the rate is at least 10 feet a minute.
    void setClimb(double fpm) { climbRate_ = std::max(10.0, std::fabs(fpm)); }
    void setAltitude(double feet) {
        targetAltitude_ = std::max(feet, elevation_);
        // Clearing the arrival means step climbs or descends at climbRate_ again, toward a target
        // never below the field.
        arrival_.reset();
    }

    void fly(double seconds) {
        // Rounded to whole steps: 2.04 s gives 20 steps, and a negative time gives none.
        const int steps = static_cast<int>(std::lround(seconds * stepsPerSecond));
        for (int i = 0; i < steps; ++i) {
            step(0);
        }
    }

    void turn(bool right, double heading, double rate) {
        const double target = normalised(heading);
        // Degrees still to turn in the chosen direction: right from 350 to 10 is 20, left from 350
        // to 10 is 340; a heading already on target gives 0 and no steps.
        double remaining = normalised(right ? target - heading_ : heading_ - target);
        const double perStep = std::max(0.1, std::fabs(rate)) * stepSeconds;
        while (remaining > 1e-9) {
            const double change = std::min(perStep, remaining);
            step(right ? change : -change);
            remaining -= change;
        }
        // Snapping to the target removes any rounding left over from the summed steps.
        heading_ = target;
    }

    Point relative(double ahead, double right) const {
        const double h = radians(startHeading_);
        // Rotates the offset by the start heading: with heading 90, one mile ahead is due east and
        // one mile right is due south.
        const double north = ahead * std::cos(h) - right * std::sin(h);
        const double east = ahead * std::sin(h) + right * std::cos(h);
        return {start_.latitude + north / 60,
                start_.longitude + east / (60 * std::cos(radians(start_.latitude)))};
    }

    void direct(Point to, const double* arrivalAltitude) {
        double closest = 1e9;
        for (int i = 0; i < longestCommandSeconds * stepsPerSecond; ++i) {
            double north = 0;
            double east = 0;
            offsetTo(to, north, east);
            const double distance = std::hypot(north, east);
            const double groundSpeed = std::max(groundSpeed_, 30.0);
            // Arrives within one and a half steps of travel at a ground speed of at least 30 knots
            // (30 / 3600 * 0.1 * 1.5 = 0.00125 nm), or once the distance starts to grow again
            // inside 0.3 nm.
            if (distance < groundSpeed / 3600 * stepSeconds * 1.5 ||
                (distance > closest && distance < 0.3)) {
                break;  // there, or as close as this approach gets
            }
            closest = std::min(closest, distance);
            if (arrivalAltitude != nullptr) {
                const double secondsToGo = distance / groundSpeed * 3600;
                arrival_ = *arrivalAltitude;
                // The feet per minute needed to reach the arrival altitude in the time left,
                // recomputed each step; step clamps it to -1500 up to climbRate_.
                directClimb_ = (*arrivalAltitude - altitude_) / std::max(secondsToGo, 1.0) * 60;
            }
            const double wanted = normalised(degrees(std::atan2(east, north)) + correction());
            // Heading changes are limited to standard rate, 0.3 degrees a step.
            const double change =
                std::clamp(turnBetween(heading_, wanted), -standardRate * stepSeconds,
                           standardRate * stepSeconds);
            step(change);
        }
        if (arrivalAltitude != nullptr) {
            // Once there, the arrival altitude becomes an ordinary target and step goes back to
            // climbing or descending at climbRate_.
            targetAltitude_ = std::max(*arrivalAltitude, elevation_);
            arrival_.reset();
        }
    }

  private:
    struct Arrival {
        bool set = false;
        double altitude = 0;
        void reset() { set = false; }
        // Assigning feet sets the flag as well; reset clears only the flag.
        Arrival& operator=(double feet) {
            set = true;
            altitude = feet;
            return *this;
        }
    };

    // Within 0.01 ft of the field elevation counts as on the ground.
    bool onGround() const { return altitude_ <= elevation_ + 0.01; }

    // Wind correction angle for the present speed, degrees to add to the wanted track.
    double correction() const {
        if (onGround() || speed_ < 1 || windKnots_ <= 0) {
            return 0;
        }
        const double windTo = radians(windFrom_ + 180);
        const double desired = radians(heading_);
        // The wind's component across the heading, sin(windTo - heading), is positive when it
        // blows to the right: heading 0 and wind from 270 at 10 kt at 100 kt airspeed gives
        // asin(-0.1), about -5.7 degrees; the clamp keeps asin defined when the crosswind exceeds
        // the airspeed.
        const double cross = windKnots_ * (std::sin(windTo) * std::cos(desired) -
                                           std::cos(windTo) * std::sin(desired));
        return degrees(std::asin(std::clamp(-cross / speed_, -1.0, 1.0)));
    }

    void offsetTo(Point to, double& north, double& east) const {
        north = (to.latitude - lat_) * 60;
        east = (to.longitude - lon_) * 60 * std::cos(radians(lat_));
    }

    void step(double headingChange) {
        // The order matters: heading, then speed, then climb, then position from the new heading
        // and speed.
        heading_ = normalised(heading_ + headingChange);
        // speed
        const double dv = acceleration_ * stepSeconds;
        speed_ += std::clamp(targetSpeed_ - speed_, -dv, dv);
        // vertical
        double climb = 0;
        if (arrival_.set) {
            climb = std::clamp(directClimb_, -1500.0, climbRate_);
        } else if (altitude_ < targetAltitude_ - 0.01) {
            climb = climbRate_;
        } else if (altitude_ > targetAltitude_ + 0.01) {
            climb = -climbRate_;
        }
        // Below rotate speed on the ground the aircraft may not climb.
        if (onGround() && speed_ < rotate_) {
            climb = std::min(climb, 0.0);
        }
        double newAltitude = altitude_ + climb / 60 * stepSeconds;
        // Without an arrival the step stops at the target instead of passing it; with one the
        // climb is not cut short.
        if (!arrival_.set && climb > 0) {
            newAltitude = std::min(newAltitude, targetAltitude_);
        } else if (!arrival_.set && climb < 0) {
            newAltitude = std::max(newAltitude, targetAltitude_);
        }
        altitude_ = std::max(newAltitude, elevation_);
        // horizontal: air vector plus wind in the air
        double north = speed_ * std::cos(radians(heading_));
        double east = speed_ * std::sin(radians(heading_));
        // Wind drifts the aircraft only in the air, so on the ground it moves exactly along its
        // heading.
        if (!onGround()) {
            const double windTo = radians(windFrom_ + 180);
            north += windKnots_ * std::cos(windTo);
            east += windKnots_ * std::sin(windTo);
        }
        groundSpeed_ = std::hypot(north, east);
        // Near standstill the last track is kept, since atan2 of a near-zero vector has no useful
        // direction.
        if (groundSpeed_ > 0.05) {
            track_ = normalised(degrees(std::atan2(east, north)));
        }
        // Knots become nautical miles per step (/ 3600 * 0.1) and then degrees (/ 60); longitude
        // uses the latitude just updated.
        lat_ += north / 3600 * stepSeconds / 60;
        lon_ += east / 3600 * stepSeconds / (60 * std::cos(radians(lat_)));
        // steps_ counts across the whole script, so samples keep one-second spacing over all
        // commands.
        if (++steps_ % stepsPerSecond == 0) {
            record();
        }
    }

    void record() {
        if (samples == nullptr) {
            return;
        }
        FlightSample sample;
        // Integer division gives whole seconds.
        sample.second = steps_ / stepsPerSecond;
        sample.latitude = lat_;
        sample.longitude = lon_;
        sample.altitudeFeet = altitude_;
        sample.groundSpeed = groundSpeed_;
        sample.track = groundSpeed_ > 0.05 ? track_ : heading_;
        samples->push_back(sample);
    }

    double lat_ = 0;
    double lon_ = 0;
    double elevation_ = 0;
    double altitude_ = 0;
    double targetAltitude_ = 0;
    Arrival arrival_;
    double directClimb_ = 0;
    double heading_ = 0;
    double speed_ = 0;
    double targetSpeed_ = 0;
    double acceleration_ = 2;
    double climbRate_ = 700;
    double rotate_ = 55;
    double windFrom_ = 0;
    double windKnots_ = 0;
    double groundSpeed_ = 0;
    double track_ = 0;
    int steps_ = 0;
    Point start_{0, 0};
    double startHeading_ = 0;
    double runwayLength_ = 0;
};

int secondOfDay(const std::string& text) {
    int h = 0;
    int m = 0;
    int s = 0;
    char extra = 0;
    // Exactly three fields must be read: a trailing character fills the fourth and is rejected,
    // and the range checks reject negatives; "14:00:00" gives 50400.
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &extra) != 3 || h < 0 || h > 23 ||
        m < 0 || m > 59 || s < 0 || s > 59) {
        throw std::invalid_argument(text);
    }
    return h * 3600 + m * 60 + s;
}

}  // namespace

// Expects commands accepted by readFlightScript, since arguments are indexed up to the counts its
// table allows, with optional ones read only when present; samples are appended to, and settings
// change only for commands the script contains.
bool flyScript(const std::vector<ScriptCommand>& commands, std::vector<FlightSample>& samples,
               FlightSettings& settings, std::string& errors) {
    Aircraft aircraft;
    aircraft.samples = &samples;
    for (const ScriptCommand& c : commands) {
        const auto& a = c.arguments;
        try {
            if (c.word == "runway") {
                aircraft.placeOnRunway({number(a[0]), number(a[1])}, {number(a[2]), number(a[3])},
                                       number(a[4]));
            } else if (c.word == "circuit") {
                if ((a[0] != "left" && a[0] != "right") || (a[2] != "touchgo" && a[2] != "full")) {
                    throw std::invalid_argument(a[0]);
                }
                aircraft.circuit(a[0] == "left" ? -1 : 1, number(a[1]), a[2] == "touchgo");
            } else if (c.word == "start") {
                aircraft.place(number(a[0]), number(a[1]), number(a[2]), number(a[3]));
            } else if (c.word == "time") {
                settings.startSecondOfDay = secondOfDay(a[0]);
            } else if (c.word == "date") {
                // Exactly six digits, with no check that they form a date.
                if (a[0].size() != 6 || a[0].find_first_not_of("0123456789") != std::string::npos) {
                    throw std::invalid_argument(a[0]);
                }
                settings.date = a[0];
            } else if (c.word == "variation") {
                if (a[1] != "E" && a[1] != "W") {
                    throw std::invalid_argument(a[1]);
                }
                // West is stored as negative: "variation 5 W" gives -5.
                settings.variation = a[1] == "E" ? number(a[0]) : -number(a[0]);
            } else if (c.word == "wind") {
                aircraft.setWind(number(a[0]), number(a[1]));
            } else if (c.word == "rotate") {
                aircraft.setRotate(number(a[0]));
            } else if (c.word == "speed") {
                aircraft.setSpeed(number(a[0]), a.size() > 1 ? number(a[1]) : 2.0);
            } else if (c.word == "climb") {
                aircraft.setClimb(number(a[0]));
            } else if (c.word == "altitude") {
                aircraft.setAltitude(number(a[0]));
            } else if (c.word == "fly" || c.word == "hold") {
                aircraft.fly(number(a[0]));
            } else if (c.word == "turn") {
                if (a[0] != "left" && a[0] != "right") {
                    throw std::invalid_argument(a[0]);
                }
                aircraft.turn(a[0] == "right", number(a[1]),
                              a.size() > 2 ? number(a[2]) : standardRate);
            } else if (c.word == "direct" || c.word == "directrel") {
                const Point to = c.word == "direct" ? Point{number(a[0]), number(a[1])}
                                                    : aircraft.relative(number(a[0]), number(a[1]));
                // direct reads arrival only when a third argument gave it.
                const double arrival = a.size() > 2 ? number(a[2]) : 0;
                aircraft.direct(to, a.size() > 2 ? &arrival : nullptr);
            }
        } catch (const std::exception&) {
            // The first failure ends the run, and samples already flown stay in the vector.
            errors += "line " + std::to_string(c.line) + ": cannot read the arguments of " +
                      c.word + "\n";
            return false;
        }
    }
    return true;
}

}  // namespace corvan::flightsim
