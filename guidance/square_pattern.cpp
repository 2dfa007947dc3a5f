/*
 * Lays out the expanding square as one chain and labels its legs as the flight director reaches
 * them. Every knob change runs fitToWidth, which keeps the length at least the width's size. start
 * derives the leg pair count and a spare stretch x from width and length. legLabel counts the legs
 * along the direction in the route phase.
 */
#include "guidance/square_pattern.hpp"

#include <cmath>

#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr int alongId = -11;         // the end of a leg along the direction
constexpr int acrossId = -12;        // the end of a leg across it
constexpr double firstAcross = 0.2;  // NM added to every leg across
}  // namespace

SquarePattern::SquarePattern(const PatternContext& context, GuidanceRoute& route)
    : SearchPattern(context, route) {
    fitToWidth();
}

void SquarePattern::fitToWidth() {
    // The width of a left square is negative: its size is what counts.
    if (length_ < std::fabs(width_)) {
        length_ = std::fabs(width_);
    }
}

void SquarePattern::setSpeed(double knots) {
    Pattern::setSpeed(knots);
    fitToWidth();
}

void SquarePattern::changeWidth(int v) {
    Pattern::changeWidth(v);
    fitToWidth();
}

void SquarePattern::changeLength(int v) {
    Pattern::changeLength(v);
    fitToWidth();
}

std::string SquarePattern::turnText() const {
    return sidedTurnText();
}

std::string SquarePattern::name() const {
    return "SQUARE";
}

int SquarePattern::legPairs() const {
    // Adding 0.5 before truncating rounds the size to the nearest whole radius: a width of 2.6 R
    // gives 3 pairs, and a width of 2.4 R gives 2.
    return static_cast<int>(std::trunc(std::fabs(width_) / radius_ + 0.5));
}

double SquarePattern::firstLeg() const {
    return 2 * radius_ + (length_ - radius_ * legPairs()) / 2;
}

void SquarePattern::start() {
    fitToWidth();
    const double spacing = 2 * radius_;
    const int k = legPairs();
    // x is half of the length left beyond k radii, for example R 1, length 5, width 3 gives k 3
    // and x 1. The legs along are then 3, 6 and 8, and the legs across are 2.2 and 4.2.
    const double x = (length_ - radius_ * k) / 2;
    // A width of 0 turns left, like a negative width.
    const Angle h = width_ > 0 ? kQuarterCircle : 0u - kQuarterCircle;
    RoutePoint p = next(commence(0, entryId), 0, spacing + x);
    double across = firstAcross;
    double along = spacing + 2 * x;
    for (int i = 1; i < k; ++i) {
        route_.addPoint(p, alongId, i);
        across += spacing;
        p = next(p, h, across);
        route_.addPoint(p, acrossId, i);
        along += spacing;
        p = next(p, h, along);
    }
    route_.addPoint(p, alongId, k);
    finish(p, k);
}

std::string SquarePattern::legLabel(int legId, bool approaching, bool inPhase) {
    // Outside its phase, a point along only shows the turn while being left behind. Once it is
    // approached, it moves the phase on to the next leg's number.
    if (legId == alongId && !inPhase) {
        if (!approaching) {
            return "SQ TURN";
        }
        advancePhase();
    }
    if (legId == lastId) {
        if (approaching) {
            return "SQ DONE";
        }
        endSearch();
        return {};
    }
    if (legId == entryId) {
        return "SQ ENTRY";
    }
    if (!approaching) {
        return "SQ TURN";
    }
    return formatText(legId == alongId ? "SQ LG %d" : "SQ SD %d", route_.phase());
}

}  // namespace corvan
