/*
 * Holds the rules every guidance pattern shares: the speed sets the standard-rate turn radius, and
 * width and length, in NM, are bounded to plus or minus longestExtent after each change.
 */
#include "guidance/pattern.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/adaptation.hpp"
#include "guidance/pictograms.hpp"
#include "guidance/route_point.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr double slowestSpeed = 50;   // knots
constexpr double fastestSpeed = 500;  // knots
}  // namespace

// speed_ is declared before radius_, so the radius comes from the speed just set; width and length
// need that radius.
Pattern::Pattern() : speed_(theAdaptation().SpeedVy * 1.2), radius_(standardRateRadius(speed_)) {
    width_ = shortestLength();
    length_ = shortestLength();
}

void Pattern::setSpeed(double knots) {
    const double old = speed_;
    speed_ = std::clamp(knots, slowestSpeed, fastestSpeed);
    radius_ = standardRateRadius(speed_);
    // Scaling keeps the width's ratio to the turn radius: going from 100 to 200 knots turns a 2 NM
    // width into 4 NM. The guard avoids dividing by zero.
    if (old > 0) {
        width_ *= speed_ / old;
    }
    keepExtentsBounded();
}

void Pattern::keepExtentsBounded() {
    width_ = std::clamp(width_, -longestExtent, longestExtent);
    length_ = std::clamp(length_, -longestExtent, longestExtent);
}

double Pattern::inDiameters(double extent, int v) const {
    // With radius 1, a width of 2 gives n 0, so v -1 gives -2; a width of -2 gives n 1, so v +1
    // gives +2.
    const int n = static_cast<int>(std::trunc(0.5 - extent / (2 * radius_)));
    const int m = v - n;
    return m < 0 ? 2 * m * radius_ : (2 * m + 2) * radius_;
}

void Pattern::changeWidth(int v) {
    width_ = inDiameters(width_, v);
    keepExtentsBounded();
}

void Pattern::changeLength(int v) {
    // Cubic steps: v 2 adds 0.8 NM, and v -1 takes off 0.1 NM.
    length_ += 0.1 * v * v * v;
    if (length_ < shortestLength()) {
        length_ = shortestLength();
    }
    keepExtentsBounded();
}

std::string Pattern::widthText() const {
    return formatText("%4.1f NM", std::fabs(width_));
}

std::string Pattern::turnText() const {
    return {};
}

std::string Pattern::sidedTurnText(bool right) {
    return right ? std::string(10, ' ') + "TURN\x10" : std::string(10, ' ') + "\x11TURN";
}

std::string Pattern::directionText(Angle direction) const {
    return formatText(" %4.0f`", direction / kGuidanceUnitsPerDegree);
}

std::string Pattern::lengthText() const {
    return formatText("%4.1f NM", std::fabs(length_));
}

// Drawn by name, so that a pattern shows its shape without a drawing of its own.
const std::vector<PictogramStep>& Pattern::pictogram() const {
    return pictogram::forName(name());
}

std::string Pattern::name() const {
    return "UNKNOWN";
}

std::string Pattern::legLabel(int, bool, bool) {
    return {};
}

}  // namespace corvan
