/*
 * Builds the guidance route for an ILS approach or a direct flight. startIls or startDirect lays
 * points into the shared GuidanceRoute. legLabel is asked for each leg as it is approached and
 * reached; it names the leg, rebuilds the route once when the procedure turn's outbound end comes
 * up, and calls the context's finish once the last leg is passed. ilsThreshold derives the
 * threshold point that startIls flies to.
 */
#include "guidance/ils_pattern.hpp"

#include <cmath>
#include <cstdlib>

#include "config/adaptation.hpp"
#include "guidance/leg_id.hpp"
#include "guidance/pictograms.hpp"
#include "panel/message_line.hpp"

namespace corvan {

namespace {

// Adding halfCircle to a course gives its reciprocal; eighth is the 45 degree offset of the
// procedure turn.
constexpr Angle halfCircle = 0x80000000u;
constexpr Angle eighth = 0x20000000u;
constexpr double feetPerNm = 6076.1155;
constexpr double directOvershoot = 0.01;  // NM past the point where direct guidance ends

}  // namespace

IlsThreshold ilsThreshold(const GeoPoint& groundPoint, Angle course, double elevationFeet,
                          double glideDegrees, double speed) {
    const Adaptation& a = theAdaptation();
    IlsThreshold out;
    // A glide angle of 0 or less, as for a localizer without glide slope, falls back to the
    // adapted Glideslope.
    out.glideDegrees = glideDegrees > 0 ? glideDegrees : a.Glideslope;
    const double slope = std::tan(out.glideDegrees * kGuidancePi / 180);
    const double crossing = a.Threshold > 0 ? a.Threshold : 0;
    RoutePoint& t = out.threshold;
    t.position = groundPoint;
    // Moves back along the reciprocal course by the distance in which the glide path climbs the
    // crossing height: 50 ft at 3 degrees (tan about 0.0524) is about 954 ft, or 0.157 NM. With no
    // positive slope the threshold stays at the ground point.
    if (slope > 0) {
        move(t.position,
             PolarVector{course + halfCircle, static_cast<float>(crossing / slope / feetPerNm)});
    }
    t.course = course;
    t.altitude = elevationFeet + crossing;
    t.speed = speed;
    return out;
}

bool needsProcedureTurn(int32_t b) {
    // Widening to 64 bits before abs keeps the most negative int32_t from overflowing. Any b
    // strictly within a quarter circle of the course, on either side, takes the procedure turn.
    return std::abs(static_cast<int64_t>(b)) < static_cast<int64_t>(kQuarterCircle);
}

IlsPattern::IlsPattern(const PatternContext& context, GuidanceRoute& route)
    : context_(context), route_(route) {}

// The final approach point and the 0.3 NM point are auxiliary only, so they are never announced.
// The threshold as leg -20 lets legLabel finish guidance once it is passed.
void IlsPattern::finalLegs() {
    add(f3_, LegId::auxiliary, 0);
    add(f03_, LegId::auxiliary, 0);
    add(t_, -20, 0);
    add(t_, LegId::endRoute, LegId::routePhase);
}

void IlsPattern::startIls(const RoutePoint& threshold, double glideDegrees) {
    showMessage("STARTING ILS PATTERN");
    direct_ = false;
    t_ = threshold;
    // h is the feet of climb per NM along the glide path, about 318 at 3 degrees. So out(3, 3)
    // puts the final approach point 3 NM out and about 955 ft above the threshold, and out(0.3,
    // 0.3) puts its point about 95 ft above.
    const double h = std::tan(glideDegrees * kGuidancePi / 180) * feetPerNm;
    const auto out = [&](double nm, double heightNm) {
        RoutePoint p = t_;
        move(p.position, PolarVector{t_.course + halfCircle, static_cast<float>(nm)});
        p.altitude = t_.altitude + heightNm * h;
        return p;
    };
    f3_ = out(3, 3);
    f03_ = out(0.3, 0.3);
    const double r = standardRateRadius(t_.speed);
    const double minute = t_.speed / 60;
    const RoutePoint present = route_.present();
    Angle fromF3 = 0;
    // b is the bearing from the final approach point to the aircraft less the inbound course; near
    // 0 the aircraft is on the runway side.
    rangebearing(f3_.position, present.position, fromF3);
    const int32_t b =
        angleDifference(static_cast<int32_t>(fromF3), static_cast<int32_t>(t_.course));
    route_.setPhase(0);
    add(t_, LegId::beginRoute, LegId::routePhase);
    procedureTurn_ = needsProcedureTurn(b);
    if (!procedureTurn_) {
        // Straight in: the present position starts leg -15, and the final legs follow.
        add(present, -15, 0);
    } else {
        // The outbound legs (-16, -12, -13) run in phase 1, and p3 and p4 in phase 0. Each point
        // is offset from the one before. 0u - kQuarterCircle wraps to a quarter circle the other
        // way, and 2 * r is one turn diameter.
        route_.setPhase(1);
        p1_ = GuidanceRoute::offsetPoint(f3_, halfCircle, 1, h, t_.speed);
        p2_ = GuidanceRoute::offsetPoint(p1_, eighth, 2 * r + minute, 0, t_.speed);
        p3_ = GuidanceRoute::offsetPoint(p2_, 0u - kQuarterCircle, 2 * r, 0, t_.speed);
        p4_ = GuidanceRoute::offsetPoint(p3_, 0u - kQuarterCircle, minute, 0, t_.speed);
        add(present, -16, 1);
        add(f3_, -16, 1);
        add(p1_, -12, 1);
        add(p2_, -13, 1);
        add(p3_, -14, 0);
        add(p4_, -15, 0);
        add(p1_, LegId::auxiliary, 0);
    }
    finalLegs();
}

void IlsPattern::startDirect(const GeoPoint& point) {
    // The -20 leg sits directOvershoot past the point, so guidance finishes only after the point
    // itself is passed.
    direct_ = true;
    procedureTurn_ = false;
    const RoutePoint present = route_.present();
    RoutePoint d = present;
    d.position = point;
    rangebearing(present.position, point, d.course);
    RoutePoint beyond = d;
    move(beyond.position, PolarVector{d.course, static_cast<float>(directOvershoot)});
    route_.setPhase(0);
    add(d, LegId::beginRoute, LegId::routePhase);
    add(present, LegId::auxiliary, 0);
    add(d, LegId::auxiliary, 0);
    add(beyond, -20, 0);
    add(beyond, LegId::endRoute, LegId::routePhase);
}

// Keeps its name unknown, so it is drawn by its own drawing, not by name.
const std::vector<PictogramStep>& IlsPattern::pictogram() const {
    return pictogram::ilsApproach();
}

std::string IlsPattern::legLabel(int legId, bool approaching, bool) {
    if (legId == -20 && !approaching) {
        // Past the threshold (or the direct point): done.
        context_.finishGuidance();
        return {};
    }
    if (direct_) {
        return "DIRECT";
    }
    // The rebuilt route holds the turn back and the final legs in phase 0, without the present
    // position and the legs out. With the phase now 0, this runs only once.
    if (route_.phase() != 0 && legId == -14) {
        // The procedure turn's outbound end: from here on the turn back and the final.
        route_.setPhase(0);
        add(t_, LegId::beginRoute, LegId::routePhase);
        add(p2_, -13, 0);
        add(p3_, -14, 0);
        add(p4_, -15, 0);
        add(p1_, LegId::auxiliary, 0);
        finalLegs();
    }
    // Ids not listed, the auxiliary and final ones among them, read ILS IN.
    if (approaching) {
        switch (legId) {
            case -16:
            case -12:
                return "ILS OUT";
            case -15:
                return "ILS AIN";
            case -14:
                return "ILS REV";
            case -13:
                return "ILS AOUT";
            default:
                return "ILS IN";
        }
    }
    switch (legId) {
        case -17:
            return "ILS LAND";
        case -16:
            return "ILS OUT";
        case -15:
            return "ILS INTR";
        case -14:
            return "ILS RTN";
        case -13:
            return "ILS REV";
        case -12:
            return "ILS TURN";
        default:
            return "ILS IN";
    }
}

}  // namespace corvan
