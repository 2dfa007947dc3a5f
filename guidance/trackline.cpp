#include "guidance/trackline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "guidance/leg_id.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr double closeCorners = 0.05;  // NM: the two points of a corner closer than this are one
constexpr Angle rightAngle = kQuarterCircle;

GeoPoint moved(GeoPoint p, Angle direction, double distance) {
    move(p, PolarVector{direction, static_cast<float>(distance)});
    return p;
}

Angle sideways(Angle course, double side) {
    return side >= 0 ? course + rightAngle : course - rightAngle;
}

}  // namespace

void Trackline::changeWidth(int v) {
    if (v > 0) {
        width_ = std::fabs(width_);
    } else if (v < 0) {
        width_ = -std::fabs(width_);
    }
}

// The count of legs beyond the current one, never below 0 nor beyond the path's end.
void Trackline::changeLength(int v) {
    const int legsLeft = std::max(path_.waypointCount() - 1 - path_.currentLeg(), 0);
    count_ = std::clamp(count_ + v, 0, legsLeft);
}

std::string Trackline::lengthText() const {
    const int from = path_.currentLeg();
    const int to = std::min(from + std::max(count_, 0), path_.waypointCount() - 1);
    double sum = 0;
    for (int i = std::max(from, 0); i <= to; ++i) {
        Angle ignored = 0;
        sum += rangebearing(path_.legStart(i), path_.waypoint(i), ignored);
    }
    return formatText("%4.1f", sum);
}

std::string Trackline::directionText(Angle) const {
    const int last = std::min(path_.currentLeg() + std::max(count_, 0), path_.waypointCount() - 1);
    return last >= 0 ? formatText(" %s", path_.ident(last).c_str()) : std::string(" ");
}

RoutePoint Trackline::pointAt(const GeoPoint& position, double altitude) const {
    RoutePoint p;
    p.position = position;
    p.speed = speed_;
    p.altitude = altitude;
    return p;
}

// Turning towards the offset side (or going straight) the offset track meets itself on the
// corner's bisector; turning away from it, it keeps R off each leg and turns round the
// corner between the two points.
void Trackline::addCorner(const GeoPoint& before, const GeoPoint& corner, const GeoPoint& after,
                          double side, int id, int phase, double altitude) {
    Angle in = 0;
    Angle out = 0;
    const double inLength = rangebearing(before, corner, in);
    const double outLength = rangebearing(corner, after, out);
    const auto turn = static_cast<int32_t>(out - in);  // positive to the right
    if ((turn >= 0) == (side >= 0) || turn == 0) {
        const double half = turn / 2.0 / kGuidanceUnitsPerRadian;
        const double reach = radius_ / std::cos(half);
        if (reach < inLength && reach < outLength) {
            const Angle bisector = sideways(in + static_cast<Angle>(turn / 2), side);
            route_.addPoint(pointAt(moved(corner, bisector, reach), altitude), id, phase);
        }
        return;
    }
    const GeoPoint first = moved(corner, sideways(in, side), radius_);
    const GeoPoint second = moved(corner, sideways(out, side), radius_);
    Angle ignored = 0;
    if (rangebearing(first, second, ignored) > closeCorners) {
        route_.addPoint(pointAt(first, altitude), id, phase);
        route_.addPoint(pointAt(second, altitude), LegId::auxiliary, phase);
    } else {
        route_.addPoint(pointAt(second, altitude), id, phase);
    }
}

void Trackline::start() {
    const int current = path_.currentLeg();
    const int n = path_.waypointCount();
    if (current < 0 || current >= n) {
        return;
    }
    const int m = std::min(std::max(count_, 0) + 1, n - current);
    count_ = m - 1;
    firstWaypoint_ = current;
    // p[0] the start of the current leg, p[k] the waypoints from the current leg on.
    std::vector<GeoPoint> p{path_.legStart(current)};
    std::vector<double> alt{path_.altitude(current)};
    for (int k = 1; k <= m; ++k) {
        p.push_back(path_.waypoint(current + k - 1));
        alt.push_back(path_.altitude(current + k - 1));
    }
    const double side = width_ >= 0 ? 1 : -1;
    const double r = radius_;
    route_.setPhase(1);
    route_.addPoint(pointAt(p[1], alt[1]), LegId::beginRoute, LegId::routePhase);
    Angle course = 0;
    rangebearing(p[0], p[1], course);
    route_.addPoint(pointAt(moved(p[0], sideways(course, side), r), alt[0]), LegId::firstPatternLeg,
                    1);
    for (int k = 1; k < m; ++k) {
        addCorner(p[static_cast<size_t>(k) - 1], p[static_cast<size_t>(k)],
                  p[static_cast<size_t>(k) + 1], side, LegId::firstPatternLeg - k, 1,
                  alt[static_cast<size_t>(k)]);
    }
    // The half turn: R beyond the last waypoint, across it, and back.
    rangebearing(p[static_cast<size_t>(m) - 1], p[static_cast<size_t>(m)], course);
    const GeoPoint beyond = moved(p[static_cast<size_t>(m)], course, r);
    route_.addPoint(pointAt(moved(beyond, sideways(course, side), r), alt.back()),
                    LegId::firstPatternLeg - m, 1);
    route_.addPoint(pointAt(moved(beyond, sideways(course, -side), r), alt.back()), LegId::reversal,
                    0);
    // Back: the same corners travelled the other way, on the same side of the direction of
    // travel, which is the other side of the path.
    for (int k = m - 1; k >= 1; --k) {
        addCorner(p[static_cast<size_t>(k) + 1], p[static_cast<size_t>(k)],
                  p[static_cast<size_t>(k) - 1], side, LegId::firstPatternLeg - k, 0,
                  alt[static_cast<size_t>(k)]);
    }
    rangebearing(p[1], p[0], course);
    const RoutePoint last = pointAt(moved(p[0], sideways(course, side), r), alt[0]);
    route_.addPoint(last, LegId::firstPatternLeg, 0);
    lastLegId_ = LegId::firstPatternLeg;
    route_.addPoint(last, LegId::endRoute, LegId::routePhase);
}

std::string Trackline::legLabel(int legId, bool approaching, bool) {
    if (legId == LegId::auxiliary) {
        return {};
    }
    if (legId == LegId::reversal) {
        if (route_.phase() == 1) {
            route_.setPhase(0);
            return "REVERSE";
        }
        return {};
    }
    const int k = LegId::firstPatternLeg - legId;
    const int index = firstWaypoint_ + k - 1;
    const std::string ident =
        index >= 0 && index < path_.waypointCount() ? path_.ident(index) : std::string("START");
    const char* word = approaching ? "TO" : "AT";
    if (route_.phase() == 1) {
        return formatText("%s %s", word, ident.c_str());
    }
    if (!approaching && legId >= lastLegId_ && finished) {
        finished();
    }
    return formatText("%s \x11%s", word, ident.c_str());
}

}  // namespace corvan
