#include "guidance/sector_pattern.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "guidance/leg_id.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr int radialId = -12;   // out along a radial: the datum and the radial's end
constexpr int tangentId = -13;  // the first tangent round the outer circle
constexpr int cornerId = -14;   // the second tangent
constexpr int inboundId = -11;  // back along a radial to the datum
constexpr int legsPerTriangle = 3;
// The most triangles the count is allowed, far beyond any usable sector, so that a very long
// sector cannot overflow the count.
constexpr int32_t mostTriangles = 1000000;
}  // namespace

SectorPattern::SectorPattern(const PatternContext& context, GuidanceRoute& route)
    : SearchPattern(context, route) {
    fitToTurns();
}

void SectorPattern::fitToTurns() {
    if (length_ < 3 * radius_) {
        length_ = 3 * radius_;
    }
    // The ends of neighbouring radials lie at least one turn diameter apart on the outer
    // circle. Counted in whole triangles, with a hair of slack: the angle of exactly the
    // smallest one is usable, and rounding never turns a left sector into a right one.
    const double diameters = std::trunc(length_ * 0.5 / radius_);
    const double smallest = 2 * std::asin(0.5 / diameters);
    const double most = std::min(std::trunc(kGuidancePi / smallest + 1e-9), double{mostTriangles});
    if (n_ >= 0 && n_ + 3 > most) {
        n_ = static_cast<int32_t>(most) - 3;
    } else if (n_ < 0 && 2 - n_ > most) {
        n_ = 2 - static_cast<int32_t>(most);
    }
}

void SectorPattern::setSpeed(double knots) {
    Pattern::setSpeed(knots);
    fitToTurns();
}

void SectorPattern::changeWidth(int v) {
    n_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{n_} + v, -mostTriangles, mostTriangles));
    fitToTurns();
}

void SectorPattern::changeLength(int v) {
    Pattern::changeLength(v);
    fitToTurns();
}

std::string SectorPattern::widthText() const {
    return formatText("%4.0f`", radialDegrees());
}

std::string SectorPattern::turnText() const {
    return sidedTurnText(n_ >= 0);
}

std::string SectorPattern::name() const {
    return "SECTOR";
}

void SectorPattern::start() {
    fitToTurns();
    const int a = triangles();
    const int32_t e = INT32_MAX / a;  // between successive radials, signed
    const Angle h = a >= 1 ? kQuarterCircle : 0u - kQuarterCircle;
    // Two tangents to the outer circle from the end of one radial to the start of the next
    // meet halfway round; a tangent to the half angle leads the track back through the datum.
    const double tangent =
        length_ * std::tan(std::fabs(static_cast<double>(e)) / kGuidanceUnitsPerRadian / 2);
    RoutePoint p = commence(0, entryId);
    for (int t = 0; t < std::abs(a); ++t) {
        const int off = legsPerTriangle * t;
        p = next(p, 0, length_ / 2);
        route_.addPoint(p, radialId, off + 1);
        p = next(p, 0, length_ / 2);
        route_.addPoint(p, radialId, off + 2);
        p = next(p, h, tangent);
        route_.addPoint(p, tangentId, off + 2);
        p = next(p, static_cast<Angle>(e), tangent);
        route_.addPoint(p, cornerId, off + 2);
        p = next(p, h, length_);
        route_.addPoint(p, inboundId, off + 3);
    }
    finish(p, legsPerTriangle * std::abs(a));
}

std::string SectorPattern::legLabel(int legId, bool, bool inPhase) {
    if (legId == lastId) {
        endSearch();
        return {};
    }
    if (!inPhase && (legId == radialId || legId == inboundId)) {
        advancePhase();
    }
    const int triangle = (route_.phase() + 2) / legsPerTriangle;
    switch (legId) {
        case entryId:
            return "SE ENTRY";
        case radialId:
            return formatText("SE L0 %d", triangle);
        case inboundId:
            return formatText("SE LI %d", triangle);
        default:
            return "SE TURN";
    }
}

}  // namespace corvan
