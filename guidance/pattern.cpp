#include "guidance/pattern.hpp"

#include <cmath>
#include <cstdlib>

#include "config/adaptation.hpp"
#include "guidance/pictograms.hpp"
#include "guidance/route_point.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr double slowestSpeed = 50;  // knots
}  // namespace

Pattern::Pattern() : speed_(theAdaptation().SpeedVy * 1.2), radius_(standardRateRadius(speed_)) {
    width_ = shortestLength();
    length_ = shortestLength();
}

void Pattern::setSpeed(double knots) {
    const double old = speed_;
    speed_ = knots;
    if (speed_ < slowestSpeed) {
        speed_ = slowestSpeed;
    }
    radius_ = standardRateRadius(speed_);
    if (old > 0) {
        width_ *= speed_ / old;
    }
}

// The width moves in whole turn diameters and jumps over zero: one step down from one
// diameter to the right is one diameter to the left.
void Pattern::changeWidth(int v) {
    const double diameter = 2 * radius_;
    const int n = static_cast<int>(std::trunc(0.5 - width_ / diameter));
    const int m = v - n;
    width_ = m < 0 ? 2 * m * radius_ : (2 * m + 2) * radius_;
}

void Pattern::changeLength(int v) {
    length_ += 0.1 * v * v * v;
    if (length_ < shortestLength()) {
        length_ = shortestLength();
    }
}

std::string Pattern::widthText() const {
    return formatText("%4.1f NM", std::fabs(width_));
}

std::string Pattern::turnText() const {
    return {};
}

std::string Pattern::sidedTurnText() const {
    return width_ >= 0 ? std::string(10, ' ') + "TURN\x10" : std::string(10, ' ') + "\x11TURN";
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
