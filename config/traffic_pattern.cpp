/*
 * Builds a traffic circuit round a runway threshold into the shared guidance route and names its
 * legs as they are flown. trafficPatternPoints derives the seven circuit points from the
 * threshold, and build lays the entry legs from the present position followed by the circuit. Each
 * route point carries the negative index of its pattern point, or -8 and -10 for the entry's own
 * points, as its leg id, which legLabel turns into text. build must run before legLabel, since
 * legLabel reuses the threshold and points it stored and replaces the route with the bare circuit
 * once the entry is flown.
 */
#include "config/traffic_pattern.hpp"

#include "config/adaptation.hpp"
#include "guidance/leg_id.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr Angle reversed = 0x80000000u;
constexpr Angle eighth = 0x20000000u;
constexpr double step = static_cast<double>(0.7f);  // the single-precision 0.7 NM

}  // namespace

TrafficPattern& trafficPattern() {
    static TrafficPattern pattern;
    return pattern;
}

std::array<RoutePoint, 8> trafficPatternPoints(const RoutePoint& threshold, bool rightHand,
                                               double speed) {
    // For a right-hand circuit the unsigned wrap of 0 minus a quarter circle turns every leg the
    // other way.
    const Angle s = rightHand ? 0u - kQuarterCircle : kQuarterCircle;
    std::array<RoutePoint, 8> p{};
    // P1 sits on the threshold with its course reversed, so the offsets below start out along the
    // climb-out.
    p[1] = GuidanceRoute::offsetPoint(threshold, reversed, 0, 0, speed);
    p[2] = GuidanceRoute::offsetPoint(p[1], 0, step, 400, speed);
    p[3] = GuidanceRoute::offsetPoint(p[2], s, step, 400, speed);
    p[4] = GuidanceRoute::offsetPoint(p[3], s, 1.0, 200, speed);
    // P5 is offset from P3, not P4: 2.0 along s against P4's 1.0.
    p[5] = GuidanceRoute::offsetPoint(p[3], s, 2.0, 200, speed);
    p[6] = GuidanceRoute::offsetPoint(p[5], s, step, -400, speed);
    p[7] = GuidanceRoute::offsetPoint(p[6], s, step, -200, speed);
    return p;
}

void TrafficPattern::addCircuit() {
    // Each point's leg id is its negated index, so legLabel can name it; P7 appears twice so the
    // route runs the whole loop and returns to the climb-out before ending at P1.
    for (const int k : {7, 6, 5, 4, 3, 2, 1, 7}) {
        route_.addPoint(p_[static_cast<size_t>(k)], -k, 0);
    }
    route_.addPoint(p_[1], LegId::endRoute, LegId::routePhase);
}

void TrafficPattern::build(const RoutePoint& threshold, bool rightHand, PatternEntry entry,
                           const RoutePoint& present) {
    const Adaptation& a = theAdaptation();
    threshold_ = threshold;
    finalAnnounced_ = false;
    p_ = trafficPatternPoints(threshold, rightHand, a.SpeedVy);
    route_.addPoint(threshold, LegId::beginRoute, LegId::routePhase);
    // t follows PatternEntry: 0 direct, 1 base, 2 downwind, 3 pattern, 4 any; "any" lays no entry
    // legs and flies the circuit from the start in phase 0.
    const int t = static_cast<int>(entry);
    if (t == 4) {
        route_.setPhase(0);
    } else if (t < 3) {
        route_.setPhase(1);
        route_.addPoint(present, -10, 1);
        if (t == 2) {
            route_.addPoint(p_[4], -4, 1);
        }
        if (t >= 1) {
            route_.addPoint(p_[3], -3, 1);
        }
    } else {
        // A pattern entry joins the downwind at an eighth of a turn through q, 0.5 off P4, on the
        // side the aircraft lies on.
        route_.setPhase(2);
        route_.addPoint(present, -10, 2);
        Angle toP4 = 0;
        rangebearing(present.position, p_[4].position, toP4);
        const int32_t d =
            angleDifference(static_cast<int32_t>(toP4), static_cast<int32_t>(p_[4].course));
        const Angle k = d < 0 ? eighth : 0u - eighth;
        const RoutePoint q = GuidanceRoute::offsetPoint(p_[4], k, 0.5, 0, a.SpeedFe);
        // When the bearing to P4 is within an eighth of a turn of P4's course, a second point 0.5
        // further out along k comes first.
        if (d > -static_cast<int32_t>(eighth) && d < static_cast<int32_t>(eighth)) {
            route_.addPoint(GuidanceRoute::offsetPoint(q, k, 0.5, 0, a.SpeedFe), -8, 2);
        }
        route_.addPoint(q, -8, 2);
        route_.addPoint(p_[4], -4, 2);
        route_.addPoint(p_[3], -3, 1);
    }
    // Every entry but "any" ends with P2 and P1 before the circuit starts.
    if (t < 4) {
        route_.addPoint(p_[2], -2, 1);
        route_.addPoint(p_[1], -1, 1);
    }
    addCircuit();
}

std::string TrafficPattern::legLabel(int legId, bool approaching, bool) {
    static const char* const onNames[] = {"FINAL", "BASE",  "DOWN",  "DOWN",  "CROSS",
                                          "CLIMB", "RNWAY", "ENTER", "DIRCT", "ACRFT"};
    static const char* const turnNames[] = {"RNWAY", "FINAL", "BASE",  "DOWN",  "DOWN",
                                            "CROSS", "CLIMB", "ENTER", "DIRCT", "ACRFT"};
    if (legId > -1 || legId < -10) {
        return {};
    }
    // The index maps -1 to 0 and -10 to 9; for example leg -3 gives "ON BASE" when approaching and
    // "TN BASE" when turning.
    const size_t i = static_cast<size_t>(-legId - 1);
    if (!approaching && legId == -4) {
        // Leaving P4 moves a pattern entry from phase 2 to phase 1.
        route_.setPhase(1);
    }
    if (route_.phase() > 0 && ((approaching && legId == -1) || (!approaching && legId == -2))) {
        // The entry is flown: from here on only the circuit.
        route_.addPoint(threshold_, LegId::beginRoute, LegId::routePhase);
        route_.setPhase(0);
        addCircuit();
    }
    // The circuit built at the final turn turns onto the final from its own base leg: an
    // aircraft still in the entry's turn can meet the final first and the circuit's turn
    // after it. Once on the final, that turn is not announced again.
    const bool finalTurn = !approaching && legId == -2;
    if (finalTurn && finalAnnounced_) {
        return {};
    }
    // Only "ON FINAL" sets this; any other label clears it, so the final turn is suppressed just
    // until another leg is named.
    finalAnnounced_ = approaching && legId == -1;
    return formatText("%s %s", approaching ? "ON" : "TN", approaching ? onNames[i] : turnNames[i]);
}

}  // namespace corvan
