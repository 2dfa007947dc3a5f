/*
 * Builds a holding pattern around a fix and publishes it to the guidance route as waypoints tagged
 * with leg ids and phases. layOut() fixes the racetrack points from the fix, inbound direction,
 * radius and speed, and start() strings them into a route: one entry chosen from the present
 * position, then the racetrack itself. When the flight director reports leg -19 or -20 to
 * legLabel(), the route is rebuilt as the steady racetrack or the parallel reversal, so the entry
 * is flown once. The racetrack's side and leg time are encoded in width_ and length_, which
 * changeWidth() and setSpeed() keep consistent.
 */
#include "guidance/holding_pattern.hpp"

#include <cmath>
#include <cstdlib>

#include "guidance/leg_id.hpp"
#include "navdb/nav_texts.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr Angle halfCircle = 0x80000000u;

int32_t degreesAngle(double degrees) {
    return signedAngleFromReal(degrees * kGuidanceUnitsPerDegree);
}

double radiansOf(int32_t a) {
    return a / kGuidanceUnitsPerRadian;
}

}  // namespace

// Sectors of the signed angle a between the bearing to the fix and the inbound course, tested in
// this order: 100 degrees gives directA (not over 110, over 90), -30 degrees gives directC, -80
// degrees gives parallel.
HoldingEntry holdingEntryFor(int32_t a) {
    if (a > degreesAngle(110)) {
        return HoldingEntry::teardrop;
    }
    if (a < degreesAngle(-70)) {
        return HoldingEntry::parallel;
    }
    if (a > degreesAngle(90)) {
        return HoldingEntry::directA;
    }
    return a > 0 ? HoldingEntry::directB : HoldingEntry::directC;
}

HoldingPattern::HoldingPattern(const PatternContext& context, GuidanceRoute& route)
    : context_(context), route_(route) {
    // length_ is NM of the outbound leg, width_ only carries the side by its sign.
    length_ = speed_ * radius_ / 30;
    width_ = 2 * radius_;
}

void HoldingPattern::setSpeed(double knots) {
    const double old = speed_;
    Pattern::setSpeed(knots);
    // A zero old speed would divide by zero, so length_ is left alone then.
    if (old > 0) {
        length_ *= speed_ / old;  // the leg time stays
    }
}

int HoldingPattern::holdingIndex() const {
    // Leg minutes, negative for a racetrack on the other side: 1.5 min on the positive side gives
    // index 3, 1 min gives 2, -1 gives 1, -1.5 gives 0.
    const double c = length_ / speed_ * 60 * (width_ > 0 ? 1 : -1);
    if (c > 1.4) {
        return 3;
    }
    if (c > 0) {
        return 2;
    }
    if (c > -1.4) {
        return 1;
    }
    return 0;
}

void HoldingPattern::changeWidth(int v) {
    int index = holdingIndex() + v;
    index = index < 0 ? 0 : index > 3 ? 3 : index;
    // Indices 3 and 0 give three half minutes, 2 and 1 give two; at 120 knots index 3 makes
    // length_ 120*3/120 = 3 NM.
    const int halfMinutes = index >= 2 ? index : 3 - index;
    length_ = speed_ * halfMinutes / 120;
    width_ = index >= 2 ? radius_ : -radius_;
}

std::string HoldingPattern::widthText() const {
    // Rounded seconds of the leg: 3 NM at 120 knots is 90 s, shown as " 1:30 MIN".
    const int s = static_cast<int>(std::trunc(length_ / speed_ * 3600 + 0.49));
    return formatText("%2d:%02d MIN", s / 60, s % 60);
}

std::string HoldingPattern::turnText() const {
    return sidedTurnText();
}

// The inbound course and the side of the fix on which the holding lies.
std::string HoldingPattern::directionText(Angle direction) const {
    static const char* const sides[] = {"S", "SW", "W", "NW", "N", "NE", "E", "SE"};
    const Angle variation = context_.variation == kUnknownVariation ? 0 : context_.variation;
    // Adding 22.5 degrees centres each 45-degree sector on its side; inbound course east with no
    // variation gives 112.5, index 2, "W".
    const Angle turned = direction + variation + static_cast<Angle>(degreesAngle(22.5));
    const int index = static_cast<int>(std::trunc(turned / kGuidanceUnitsPerDegree / 45)) % 8;
    return formatText(" %s %s", headtext(direction, context_.variation).c_str(), sides[index]);
}

std::string HoldingPattern::name() const {
    return "HOLDING";
}

// y runs along the inbound direction from the fix, x to the side set by the sign of width_.
RoutePoint HoldingPattern::at(double x, double y) const {
    RoutePoint p;
    p.position = context_.point;
    p.altitude = context_.altitude;
    p.speed = speed_;
    p.course = context_.direction;
    const Angle side = context_.direction + (width_ > 0 ? kQuarterCircle : 0u - kQuarterCircle);
    move(p.position, PolarVector{context_.direction, static_cast<float>(y)});
    move(p.position, PolarVector{side, static_cast<float>(x)});
    return p;
}

void HoldingPattern::layOut() {
    const double r = radius_;
    // t is the NM of one minute at the current speed, whatever leg time width and length describe.
    const double t = speed_ / 60;  // the racetrack is always laid out with one-minute legs
    f_ = at(0, 0);
    f_.course = context_.direction + halfCircle;
    n_ = at(0, -(r + t));
    w_ = at(2 * r, -(r + t));
    z_ = at(2 * r, r);
    q_ = at(0, r);
    v_ = at(2 * r, 0.5 * r - t);
    p2_ = at(0, -0.5 * r);
}

void HoldingPattern::start() {
    route_.setPhase(0);
    layOut();
    const double r = radius_;
    const RoutePoint present = route_.present();
    Angle bearing = 0;
    const double d = rangebearing(present.position, f_.position, bearing);
    const int32_t k =
        angleDifference(static_cast<int32_t>(bearing), static_cast<int32_t>(present.course));
    // The operands swap for a racetrack on the other side, so the entry sectors of holdingEntryFor
    // mirror.
    const int32_t a = width_ > 0 ? angleDifference(static_cast<int32_t>(bearing),
                                                   static_cast<int32_t>(context_.direction))
                                 : angleDifference(static_cast<int32_t>(context_.direction),
                                                   static_cast<int32_t>(bearing));
    const double aDegrees = a / kGuidanceUnitsPerDegree;
    add(f_, LegId::beginRoute, LegId::routePhase);
    // Turning to the fix takes an arc of |k| radians times the radius; with r 1 NM and k 90
    // degrees that is 1.57 NM, so any fix nearer than that gets the quick entry.
    if (std::fabs(radiansOf(k)) * r > d) {
        // Too close to turn towards the fix: join the racetrack where it passes.
        entry_ = HoldingEntry::quick;
        entryText_ = formatText("QUICK %0.1f MI", d);
        route_.setPhase(1);
        add(v_, -12, 1);
        add(w_, -12, 1);
    } else {
        // The entry legs are phase 0 and start from the present position.
        add(present, -18, 0);
        entry_ = holdingEntryFor(a);
        if (entry_ == HoldingEntry::teardrop) {
            entryText_ = formatText("TEARDROP %0.0f`", aDegrees);
            add(f_, -11, 0);
            add(v_, -14, 0);
            add(w_, -19, 0);
        } else if (entry_ == HoldingEntry::parallel) {
            entryText_ = formatText("PARALLEL %0.0f`", aDegrees);
            add(f_, -11, 0);
            add(n_, -16, 0);
            add(w_, -16, 0);
            add(v_, -20, 0);
            add(p2_, -12, 2);
            add(f_, -12, 2);
            add(q_, -12, 2);
            add(z_, -13, 2);
            add(w_, -14, 2);
        } else if (entry_ == HoldingEntry::directA) {
            entryText_ = formatText("DIRECT A %0.0f`", aDegrees);
            const double back =
                r * (2 * std::tan(radiansOf(a - degreesAngle(90))) + std::sin(radiansOf(a)));
            add(f_, -11, 0);
            add(at(2 * r, r - back), -13, 0);
            add(v_, -19, 0);
            add(w_, -14, 0);
        } else if (entry_ == HoldingEntry::directB) {
            entryText_ = formatText("DIRECT B %0.0f`", aDegrees);
            const double h = radiansOf(a) / 2;
            const double quarter = kGuidancePi / 4;
            // At a of 60 degrees, h is 30 and 45 - h is 15 degrees, so d1 is about 0.61r and d2
            // about 0.74r.
            const double d1 = r * ((1 - std::cos(quarter - h)) + std::tan(h));
            const double d2 = r * (1 - std::sin(quarter - h));
            add(f_, -11, 0);
            add(at(d2, r + d1), -13, 0);
            add(at(2 * r - d2, r + d1), -13, 0);
            add(at(2 * r, 0), -13, 0);
            add(v_, -19, 0);
            add(w_, -14, 0);
        } else {
            entryText_ = formatText("DIRECT C %0.0f`", aDegrees);
            add(at(0, -r / 3), -11, 0);
            add(q_, -12, 0);
            add(z_, -13, 0);
            add(v_, -19, 0);
            add(w_, -14, 0);
        }
    }
    // Every entry ends on the same phase 1 racetrack after its own legs.
    add(n_, -15, 1);
    add(q_, -12, 1);
    add(z_, -13, 1);
    add(v_, -14, 1);
    add(v_, LegId::endRoute, LegId::routePhase);
    showMessage(entryText_);
}

// The racetrack alone: it closes on itself, so the route keeps flying it.
void HoldingPattern::steadyRacetrack() {
    // The chain begins and ends at q_ and v_, which this racetrack passes again, so it can be
    // flown lap after lap.
    add(q_, LegId::beginRoute, LegId::routePhase);
    add(v_, -14, 1);
    add(w_, -14, 1);
    add(n_, -15, 1);
    add(q_, -12, 1);
    add(z_, -13, 1);
    add(v_, -14, 1);
    add(v_, LegId::endRoute, LegId::routePhase);
}

// After the parallel outbound leg: back across to the inbound line and up to the racetrack.
void HoldingPattern::reversal() {
    add(q_, LegId::beginRoute, LegId::routePhase);
    add(f_, -12, 0);
    add(n_, -16, 0);
    add(w_, -17, 2);
    add(v_, -17, 2);
    add(p2_, -12, 2);
    add(f_, -12, 2);
    add(q_, -19, 1);
    add(z_, -13, 1);
    add(w_, -14, 1);
    add(n_, -15, 1);
    add(q_, -12, 1);
    add(z_, -13, 1);
    add(v_, -14, 1);
    add(v_, LegId::endRoute, LegId::routePhase);
}

// Reporting leg -19 or -20 switches the phase and replaces the whole route; other ids only name
// the leg, with approaching telling the straight into it from its turn.
std::string HoldingPattern::legLabel(int legId, bool approaching, bool) {
    if (legId == -19) {
        route_.setPhase(1);
        steadyRacetrack();
        return "END ENTRY";
    }
    if (legId == -20) {
        route_.setPhase(2);
        reversal();
        return "END REV";
    }
    switch (legId) {
        case -18:
        case -11:
            return "HD ENTRY";
        case -17:
            return "HD TN RV";
        case -16:
            return approaching ? "HD AWAY" : "HD TN RV";
        case -15:
            return "HD TN IN";
        case -14:
            return approaching ? "HD AWAY" : "HD TN IN";
        case -13:
            return "HD TN OT";
        case -12:
            return approaching ? "HD FORWD" : "HD TN OT";
        default:
            return defaultLegLabel(legId, approaching, route_.phase());
    }
}

}  // namespace corvan
