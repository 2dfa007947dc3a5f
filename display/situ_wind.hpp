#pragma once

#include <array>
#include <string>

#include "navdb/geodesy.hpp"

namespace corvan {

// The wind the situation display knows: none shown (ground speed), set by hand, or shown
// as the head wind relative to the heading bug. The vector points where the air goes, so
// the air vector is the ground vector less the wind.
struct SituWind {
    static constexpr int none = 0;
    static constexpr int manual = 1;
    static constexpr int head = 2;

    int mode = none;
    PolarVector vector{angleFromReal(2.0071286397361114 * kUnitsPerRadian), 20.0f};

    // Knob 4 by v knots; knob 2 by v degrees. The head mode edits the wind as seen from the
    // bug. fullSpeed and speedNe are the port's limits.
    void changeSpeed(int v, double fullSpeed);
    void turn(int v, Angle bug, double speedNe);

    // The three lines of the wind box.
    std::array<std::string, 3> lines(Angle variation, Angle bug) const;
};

// Finds the wind from a full circle flown in a steady turn: the drift of the aircraft
// over the circle is the wind.
class WindCalculation {
  public:
    static constexpr int idle = 0;
    static constexpr int waiting = 1;
    static constexpr int turning = 2;

    void start();
    void stop() { state_ = idle; }
    int state() const { return state_; }
    double degreesLeft() const { return left_; }

    // One fix (about a second apart): turn rate in degrees per second. True when the circle
    // is done; the wind is then in wind().
    bool fix(const GeoPoint& position, double time, double altitude, double turnRate);
    const PolarVector& wind() const { return wind_; }

    // Line 3 of the wind box while calculating.
    std::string degreesText() const;

  private:
    int state_ = idle;
    double left_ = 360;
    double lastRate_ = 0;
    GeoPoint startPosition_;
    double startTime_ = 0;
    double startAltitude_ = 0;
    PolarVector wind_;
};

}  // namespace corvan
