/*
 * Edits and labels the wind of the situation display, and measures the wind from a circle flown in
 * a steady turn. SituWind keeps one vector that changeSpeed and turn change, and lines turns it
 * into the wind box's three lines according to its mode. WindCalculation is a state machine driven
 * by fix once a second. start makes it wait for a steady turn, which moves it to turning. A loss
 * of steadiness or too much climb sends it back to waiting. When a full circle of degrees is used
 * up it stores the drift as the wind and goes idle.
 */
#include "display/situ_wind.hpp"

#include <algorithm>
#include <cmath>

#include "navdb/nav_texts.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr double steadyTurn = 2.0;  // degrees per second
constexpr double steadiness = 0.3;  // change of the rate between fixes, degrees per second
constexpr double climbLimit = 500;  // feet from the start of the circle
}  // namespace

// Speed never drops below 0, and outside head mode it is capped at nine tenths of fullSpeed: with
// fullSpeed 200, a wind of 178 raised by 5 becomes 180.
void SituWind::changeSpeed(int v, double fullSpeed) {
    double speed = static_cast<double>(vector.dist) + v;
    speed = std::max(speed, 0.0);
    if (mode != head) {
        speed = std::min(speed, 0.9 * fullSpeed);
    }
    vector.dist = static_cast<float>(speed);
}

void SituWind::turn(int v, Angle /*bug*/, double speedNe) {
    // Relative to the bug or not, a turn of the wind turns its direction by the same angle.
    vector.dir =
        static_cast<Angle>(vector.dir + static_cast<Angle>(angleFromReal(v * kUnitsPerDegree)));
    // Only the head wind is limited by speedNe, and only here, after the turn.
    if (mode == head) {
        vector.dist = static_cast<float>(std::min(static_cast<double>(vector.dist), speedNe));
    }
}

std::array<std::string, 3> SituWind::lines(Angle variation, Angle bug) const {
    if (mode == none) {
        return {"", "GROUND", "SPEED"};
    }
    // A hand-set wind under one knot reads as calm, whatever its direction.
    if (mode == manual && vector.dist < 1.0f) {
        return {" WIND", " CALM", ""};
    }
    const std::string speed = formatText("%0.0f KT", static_cast<double>(vector.dist));
    if (mode == manual) {
        return {" WIND", speed, headtext(vector.dir, variation)};
    }
    return {" HEAD", speed, headtext(static_cast<Angle>(vector.dir - bug), 0)};
}

void WindCalculation::start() {
    state_ = waiting;
    left_ = 360;
}

bool WindCalculation::fix(const GeoPoint& position, double time, double altitude, double turnRate) {
    const double rate = std::fabs(turnRate);
    // Steady means faster than 2 degrees a second and within 0.3 of the previous fix: 3.0 after
    // 2.8 counts, 3.0 after 2.6 does not. lastRate_ starts at 0, so the first fix is never steady.
    const bool steady = rate > steadyTurn && std::fabs(rate - lastRate_) < steadiness;
    lastRate_ = rate;
    if (state_ == waiting) {
        if (steady) {
            startPosition_ = position;
            startTime_ = time;
            startAltitude_ = altitude;
            state_ = turning;
        }
        return false;
    }
    if (state_ != turning) {
        return false;
    }
    if (!steady || std::fabs(altitude - startAltitude_) >= climbLimit) {
        state_ = waiting;
        left_ = 360;
        return false;
    }
    // At 3 degrees a second the circle takes 120 fixes.
    left_ -= rate;  // one fix a second
    if (left_ > 0) {
        return false;
    }
    // The drift over the elapsed hours gives the speed: a drift of 1.5 in 120 s (1/30 h) gives 45.
    // Zero elapsed time gives 0 rather than a division by zero.
    const double hours = (time - startTime_) / 3600.0;
    wind_ = vectorto(startPosition_, position);
    wind_.dist = hours > 0 ? static_cast<float>(static_cast<double>(wind_.dist) / hours) : 0.0f;
    state_ = idle;
    left_ = 360;
    return true;
}

std::string WindCalculation::degreesText() const {
    // Below 360 the count is zero-padded to three digits (45 shows as "045`"). An overshoot below
    // zero shows as 000.
    return formatText(left_ >= 360 ? "%02.0f`" : "%03.0f`", std::max(left_, 0.0));
}

}  // namespace corvan
