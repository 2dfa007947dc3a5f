#include "guidance/track_search_pattern.hpp"

#include <cmath>

#include "guidance/leg_id.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr double lastStretch = 0.3;  // NM flown straight on after the last leg

// The width rule of every pattern, for any extent: whole turn diameters, jumping over zero.
double inDiameters(double extent, double radius, int v) {
    const int n = static_cast<int>(std::trunc(0.5 - extent / (2 * radius)));
    const int m = v - n;
    return m < 0 ? 2 * m * radius : (2 * m + 2) * radius;
}

}  // namespace

TrackSearchPattern::TrackSearchPattern(Kind kind, const PatternContext& context,
                                       GuidanceRoute& route)
    : kind_(kind), context_(context), route_(route) {}

void TrackSearchPattern::setSpeed(double knots) {
    const double old = speed_;
    const double width = width_;
    Pattern::setSpeed(knots);
    if (kind_ == creepingLine) {
        // The creeping line's legs across keep their length; the creep follows the turns.
        width_ = width;
        if (old > 0) {
            length_ *= speed_ / old;
        }
    }
}

void TrackSearchPattern::changeWidth(int v) {
    if (kind_ == parallelTrack) {
        Pattern::changeWidth(v);
        return;
    }
    width_ += 0.1 * v * v * v;
    if (width_ < shortestLength()) {
        width_ = shortestLength();
    }
}

void TrackSearchPattern::changeLength(int v) {
    if (kind_ == parallelTrack) {
        Pattern::changeLength(v);
        return;
    }
    length_ = inDiameters(length_, radius_, v);
}

std::string TrackSearchPattern::turnText() const {
    const bool right = kind_ == creepingLine ? length_ >= 0 : width_ >= 0;
    return right ? std::string(10, ' ') + "TURN\x10" : std::string(10, ' ') + "\x11TURN";
}

std::string TrackSearchPattern::name() const {
    return kind_ == creepingLine ? "CREEPING LINE" : "PARALLEL TRACK";
}

double TrackSearchPattern::legLength() const {
    return kind_ == creepingLine ? width_ : length_;
}

int TrackSearchPattern::crossOvers() const {
    const double across = kind_ == creepingLine ? length_ : width_;
    return static_cast<int>(std::trunc(std::fabs(across) / radius_ - 0.5));
}

void TrackSearchPattern::start() {
    route_.setPhase(0);
    RoutePoint c;
    c.position = context_.point;
    c.altitude = context_.altitude;
    c.speed = speed_;
    c.course = context_.direction;
    Angle m = 0;
    if (kind_ == creepingLine) {
        c.course += length_ > 0 ? kQuarterCircle : 0u - kQuarterCircle;
        m = width_ > 0 ? 0u - kQuarterCircle : kQuarterCircle;
    } else {
        m = width_ > 0 ? kQuarterCircle : 0u - kQuarterCircle;
    }
    const double l = legLength();
    const int k = crossOvers();
    route_.addPoint(c, LegId::beginRoute, LegId::routePhase);
    route_.addPoint(route_.present(), -18, 0);
    route_.addPoint(c, LegId::auxiliary, 0);
    RoutePoint p = GuidanceRoute::offsetPoint(c, 0, l, 0, speed_);
    for (int i = 1; i <= k; ++i) {
        route_.addPoint(p, -19, i);
        const Angle u = i % 2 == 1 ? m : 0u - m;
        const RoutePoint q = GuidanceRoute::offsetPoint(p, u, 2 * radius_, 0, speed_);
        route_.addPoint(q, LegId::auxiliary, i);
        p = GuidanceRoute::offsetPoint(q, u, l, 0, speed_);
    }
    route_.addPoint(p, -19, k + 1);
    route_.addPoint(GuidanceRoute::offsetPoint(p, 0, lastStretch, 0, speed_), -20, k + 1);
    route_.addPoint(p, LegId::endRoute, LegId::routePhase);
}

std::string TrackSearchPattern::text(const char* what) const {
    return formatText("%s %s", kind_ == creepingLine ? "CR" : "PR", what);
}

std::string TrackSearchPattern::legLabel(int legId, bool approaching, bool inPhase) {
    if (legId == -18) {
        return text("ENTRY");
    }
    if (legId == -19 && !inPhase) {
        if (!approaching) {
            return text("TURN");
        }
        route_.setPhase(route_.phase() + 1);
    }
    if (legId == -20 && !approaching) {
        context_.finishGuidance();  // the search is done
        return {};
    }
    return approaching ? text("LG") + formatText(" %d", route_.phase()) : text("TURN");
}

}  // namespace corvan
