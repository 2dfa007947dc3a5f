#include "guidance/guidance_route.hpp"

#include <algorithm>
#include <cmath>

#include "guidance/leg_id.hpp"
#include "platform/fixed_text.hpp"

namespace corvan {

namespace {

constexpr double pi = kGuidancePi;
constexpr double trafficPatternRadius = 0.195;  // NM
constexpr double farAway = 20000;               // NM, the best distance before any element
// Cross-track distance for a correction of 1: a quarter circle (the largest, 0.5) is asked for
// at half of it, 45 degrees at a quarter.
constexpr double fullCorrectionNm = 0.5;
constexpr double tiny = 1e-9;

// Whether a point (dx, dy) from a centre may lie closer than best to the circle of the
// radius around it (radius 0: to the centre). Squares keep the square root and the angles
// for the few candidates; the slack keeps rounding from ever passing over a closer one.
bool mayBeCloser(double radius, double dx, double dy, double best) {
    constexpr double slack = 1e-9;
    const double squared = dx * dx + dy * dy;
    const double outer = radius + best;
    if (squared > outer * outer * (1 + slack)) {
        return false;
    }
    const double inner = radius - best;
    return inner <= 0 || squared >= inner * inner * (1 - slack);
}

double radiansOf(Angle a) {
    return a / kGuidanceUnitsPerRadian;
}

Angle angleOf(double radians) {
    return angleFromReal(radians * kGuidanceUnitsPerRadian);
}

// -pi .. pi
double signedTurn(double a) {
    return std::remainder(a, 2 * pi);
}

// 0 .. 2 pi
double positiveTurn(double a) {
    const double r = std::fmod(a, 2 * pi);
    return r < 0 ? r + 2 * pi : r;
}

double bearing(double fromX, double fromY, double toX, double toY) {
    return std::atan2(toX - fromX, toY - fromY);
}

}  // namespace

GuidanceRoute& guidanceRoute() {
    static GuidanceRoute route;
    return route;
}

void GuidanceRoute::setPhase(int phase) {
    phase_ = phase;
    if (ended_) {
        buildStrokes();
    }
}

void GuidanceRoute::clear() {
    points_.clear();
    legs_.clear();
    strokes_.clear();
    ended_ = false;
    distanceText_.clear();
}

RoutePoint GuidanceRoute::offsetPoint(const RoutePoint& point, Angle courseChange, double distance,
                                      double altitudeChange, double speed) {
    RoutePoint p = point;
    p.course = point.course + courseChange;
    move(p.position, PolarVector{p.course, static_cast<float>(distance)});
    p.altitude += altitudeChange;
    p.speed = speed;
    return p;
}

void GuidanceRoute::addPoint(const RoutePoint& point, int id, int phase) {
    if (id == LegId::beginRoute) {
        clear();
        start_ = point;
        return;
    }
    if (id == LegId::endRoute) {
        buildLegs();
        ended_ = true;
        buildStrokes();
        return;
    }
    Waypoint w;
    w.point = point;
    w.id = id;
    w.phase = phase;
    w.x = eastoffset(point.position, start_.position);
    w.y = northoffset(point.position, start_.position);
    if (points_.empty()) {
        firstIsPresent_ = point.position == present_.position;
    } else {
        Waypoint& previous = points_.back();
        previous.point.nextDistance =
            rangebearing(previous.point.position, point.position, previous.point.nextCourse);
    }
    points_.push_back(w);
}

// Every waypoint gets the turn from the straight before it onto the straight after it: an arc
// of the leg's radius tangent to both. A turn that would not fit into half of each straight
// is flown on a tighter arc that does (the leg is then marked unusable at its own radius), so
// the chain stays one continuous line even for a reversal. The first leg, when it starts at
// the aircraft, turns from the present track onto the tangent towards the second waypoint.
void GuidanceRoute::buildLegs() {
    legs_.clear();
    const int n = static_cast<int>(points_.size());
    if (n == 0) {
        return;
    }
    legs_.resize(static_cast<size_t>(n));
    // Straight courses and lengths between the waypoints, a zero length keeping the course
    // before it.
    std::vector<double> courses(static_cast<size_t>(std::max(n - 1, 1)), 0.0);
    std::vector<double> lengths(courses.size(), 0.0);
    double last = radiansOf(points_[0].point.course);
    for (int i = 0; i + 1 < n; ++i) {
        const Waypoint& a = points_[static_cast<size_t>(i)];
        const Waypoint& b = points_[static_cast<size_t>(i) + 1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len > tiny) {
            last = bearing(a.x, a.y, b.x, b.y);
        }
        courses[static_cast<size_t>(i)] = last;
        lengths[static_cast<size_t>(i)] = len;
    }
    double fromX = points_[0].x;  // where the straight into the next waypoint begins
    double fromY = points_[0].y;
    for (int i = 0; i < n; ++i) {
        const Waypoint& w = points_[static_cast<size_t>(i)];
        Leg& leg = legs_[static_cast<size_t>(i)];
        leg.id = w.id;
        leg.phase = w.phase;
        leg.altitude = w.point.altitude;
        leg.speed = w.point.speed;
        const Waypoint& next = points_[static_cast<size_t>(std::min(i + 1, n - 1))];
        leg.nextAltitude = next.point.altitude;
        leg.nextSpeed = next.point.speed;
        leg.radius =
            LegId::trafficPattern(w.id) ? trafficPatternRadius : standardRateRadius(w.point.speed);
        leg.inX = leg.outX = w.x;
        leg.inY = leg.outY = w.y;
        if (i == 0 && firstIsPresent_ && n > 1) {
            // Intercept: a turn from the present track until the second waypoint lies ahead.
            const double track = radiansOf(w.point.course);
            const double toNext = bearing(w.x, w.y, next.x, next.y);
            const bool right = signedTurn(toNext - track) >= 0;
            const double side = right ? 1 : -1;
            const double r = leg.radius;
            const double cx = w.x + side * r * std::cos(track);
            const double cy = w.y - side * r * std::sin(track);
            const double d = std::hypot(next.x - cx, next.y - cy);
            if (r > tiny && d > r * (1 + 1e-6) && std::fabs(signedTurn(toNext - track)) > 1e-6) {
                const double beta = bearing(cx, cy, next.x, next.y);
                const double alpha = std::acos(r / d);
                const double outAt = right ? beta - alpha : beta + alpha;
                const double inAt = bearing(cx, cy, w.x, w.y);
                leg.hasArc = true;
                leg.rightTurn = right;
                leg.centreX = cx;
                leg.centreY = cy;
                leg.arcFrom = inAt;
                leg.arcSweep = right ? positiveTurn(outAt - inAt) : -positiveTurn(inAt - outAt);
                leg.outX = cx + r * std::sin(outAt);
                leg.outY = cy + r * std::cos(outAt);
            } else {
                leg.usable = d > r;
            }
            fromX = leg.outX;
            fromY = leg.outY;
            const double len = std::hypot(next.x - fromX, next.y - fromY);
            courses[0] = len > tiny ? bearing(fromX, fromY, next.x, next.y) : courses[0];
            lengths[0] = len;
            continue;
        }
        if (i > 0 && i + 1 < n) {
            const double in = courses[static_cast<size_t>(i) - 1];
            const double out = courses[static_cast<size_t>(i)];
            const double turn = signedTurn(out - in);
            if (std::fabs(turn) > 1e-6) {
                const double halfTan = std::tan(std::fabs(turn) / 2);
                const double room =
                    std::min(lengths[static_cast<size_t>(i) - 1], lengths[static_cast<size_t>(i)]) /
                    2;
                double r = leg.radius;
                double d = r * halfTan;
                if (d > room) {
                    d = room;
                    r = room / halfTan;
                    leg.usable = false;
                }
                if (r > tiny && d > tiny) {
                    const bool right = turn > 0;
                    const double side = right ? 1 : -1;
                    leg.hasArc = true;
                    leg.rightTurn = right;
                    leg.radius = r;
                    leg.inX = w.x - d * std::sin(in);
                    leg.inY = w.y - d * std::cos(in);
                    leg.outX = w.x + d * std::sin(out);
                    leg.outY = w.y + d * std::cos(out);
                    leg.centreX = leg.inX + side * r * std::cos(in);
                    leg.centreY = leg.inY - side * r * std::sin(in);
                    leg.arcFrom = bearing(leg.centreX, leg.centreY, leg.inX, leg.inY);
                    leg.arcSweep = turn;
                }
            }
        }
        // The straight of the previous leg ends where this turn begins.
        if (i > 0) {
            Leg& before = legs_[static_cast<size_t>(i) - 1];
            before.endX = leg.inX;
            before.endY = leg.inY;
            before.course = courses[static_cast<size_t>(i) - 1];
            before.length = std::fabs(before.arcSweep) * before.radius +
                            std::hypot(before.endX - before.outX, before.endY - before.outY);
        }
    }
    Leg& tail = legs_.back();
    tail.endX = tail.outX;
    tail.endY = tail.outY;
    tail.course = courses.back();
    tail.length = std::fabs(tail.arcSweep) * tail.radius;
    for (Leg& leg : legs_) {
        leg.straight = std::hypot(leg.endX - leg.outX, leg.endY - leg.outY);
        leg.alongX = std::sin(leg.course);
        leg.alongY = std::cos(leg.course);
    }
    (void)fromX;
    (void)fromY;
}

GeoPoint GuidanceRoute::pointAt(double x, double y) const {
    GeoPoint p = start_.position;
    const double len = std::hypot(x, y);
    if (len > tiny) {
        move(p, PolarVector{angleOf(std::atan2(x, y)), static_cast<float>(len)});
    }
    return p;
}

void GuidanceRoute::buildStrokes() {
    strokes_.clear();
    const size_t n = legs_.size();
    bool penAtTurn = false;
    for (size_t i = 0; i < n; ++i) {
        const Leg& leg = legs_[i];
        const bool own = leg.phase == phase_;
        const bool junction = i + 1 < n && (own || legs_[i + 1].phase == phase_);
        if (own && leg.hasArc) {
            if (!penAtTurn) {
                strokes_.push_back({RouteStroke::moveTo, pointAt(leg.inX, leg.inY)});
            }
            strokes_.push_back({RouteStroke::arcCentre, pointAt(leg.centreX, leg.centreY)});
            strokes_.push_back({RouteStroke::lineTo, pointAt(leg.outX, leg.outY)});
            penAtTurn = true;
        }
        if (junction) {
            if (!(own && leg.hasArc) || !penAtTurn) {
                strokes_.push_back({RouteStroke::moveTo, pointAt(leg.outX, leg.outY)});
            }
            strokes_.push_back({RouteStroke::lineTo, pointAt(leg.endX, leg.endY)});
            penAtTurn = true;
        } else {
            penAtTurn = false;
        }
    }
}

bool GuidanceRoute::evaluate(const RoutePoint& present, RouteEvaluation& out) {
    if (points_.size() < 2 || !ended_ || legs_.size() < 2) {
        return false;
    }
    const double px = eastoffset(present.position, start_.position);
    const double py = northoffset(present.position, start_.position);
    double best = farAway;
    int bestLeg = 0;
    bool bestJunction = false;
    double bestCourse = 0;
    double bestCross = 0;
    double bestToGo = 0;
    double bestFraction = 0;
    double bestLength = 0;
    double bestAlong = 0;
    const size_t n = legs_.size();
    for (size_t i = 0; i < n; ++i) {
        const Leg& leg = legs_[i];
        // A leg farther than the best so far is passed over before any angle is worked out.
        if (leg.phase == phase_ && leg.hasArc &&
            mayBeCloser(leg.radius, px - leg.centreX, py - leg.centreY, best)) {
            const double r = std::hypot(px - leg.centreX, py - leg.centreY);
            const double at = bearing(leg.centreX, leg.centreY, px, py);
            const double into =
                leg.rightTurn ? positiveTurn(at - leg.arcFrom) : positiveTurn(leg.arcFrom - at);
            const double d = std::fabs(r - leg.radius);
            if (into <= std::fabs(leg.arcSweep) && d < best) {
                best = d;
                bestLeg = static_cast<int>(i);
                bestJunction = false;
                bestCourse = leg.rightTurn ? at + pi / 2 : at - pi / 2;
                bestCross = leg.rightTurn ? leg.radius - r : r - leg.radius;
                bestToGo = (std::fabs(leg.arcSweep) - into) * leg.radius;
                bestFraction = 0;
                bestLength = 0;
            }
        }
        if (i + 1 < n && (leg.phase == phase_ || legs_[i + 1].phase == phase_)) {
            const double len = leg.straight;
            const double ux = leg.alongX;
            const double uy = leg.alongY;
            const double along = (px - leg.outX) * ux + (py - leg.outY) * uy;
            const double cross = (px - leg.outX) * uy - (py - leg.outY) * ux;
            double d = farAway;
            if (along < 0) {
                if (mayBeCloser(0, px - leg.outX, py - leg.outY, best)) {
                    d = std::hypot(px - leg.outX, py - leg.outY);
                }
            } else if (along > len) {
                if (mayBeCloser(0, px - leg.endX, py - leg.endY, best)) {
                    d = std::hypot(px - leg.endX, py - leg.endY);
                }
            } else {
                d = std::fabs(cross);
            }
            if (d < best) {
                best = d;
                bestLeg = static_cast<int>(i);
                bestJunction = true;
                bestCourse = leg.course;
                bestCross = cross;
                bestToGo = std::max(0.0, len - along);
                bestFraction = len > tiny ? std::clamp(along / len, 0.0, 1.0) : 1.0;
                bestLength = len;
                bestAlong = along;
            }
        }
    }
    const double correction = std::clamp(-bestCross / fullCorrectionNm, -0.5, 0.5);
    out.steeringCourse = angleOf(bestCourse) + angleFromReal(correction * 2147483646.0);
    out.crossTrack = bestCross;
    out.distanceToGo = bestToGo;
    // The last waypoint has no turn of its own: it is reached once the aircraft has passed
    // the end of the straight into it.
    const bool lastReached =
        bestJunction && bestAlong > bestLength && static_cast<size_t>(bestLeg) + 2 == n;
    out.approaching = bestJunction && !lastReached;
    const Leg& on = lastReached ? legs_.back() : legs_[static_cast<size_t>(bestLeg)];
    if (out.approaching) {
        const Leg& next = legs_[static_cast<size_t>(bestLeg) + 1];
        out.legId = next.id;
        out.legPhase = next.phase;
        out.flags = !next.hasArc ? 16 : next.rightTurn ? 2 : 1;
        out.altitude = on.altitude + (on.nextAltitude - on.altitude) * bestFraction;
        out.speed = on.speed + (on.nextSpeed - on.speed) * bestFraction;
        // The guidance point climbs as the aircraft makes way along the straight: not while
        // it flies across or away from it, nor before its start or beyond its end.
        const double progress = std::max(0.0, std::cos(radiansOf(present.course) - bestCourse));
        out.climbPerNm = bestLength > tiny && bestAlong > 0 && bestAlong < bestLength
                             ? (on.nextAltitude - on.altitude) / bestLength * progress
                             : 0;
        distanceText_ = fixedText(bestToGo, 0, 1) + " NM";
    } else {
        out.legId = on.id;
        out.legPhase = on.phase;
        out.flags = 0;
        out.altitude = on.altitude;
        out.speed = on.speed;
        out.climbPerNm = 0;
        distanceText_.clear();
    }
    out.inPhase = out.legPhase == phase_;
    return true;
}

}  // namespace corvan
