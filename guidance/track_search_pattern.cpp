/*
 * Builds the creeping line and the parallel track with one routine. The kind decides which of
 * width and length is the leg and which sets the creep, and which sign picks each side. start lays
 * the legs, joined by half turns one diameter across, into the chain. legLabel moves the route
 * phase on as each reversal is approached and ends the search after the last stretch.
 */
#include "guidance/track_search_pattern.hpp"

#include <cmath>

#include "guidance/leg_id.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
constexpr int reversalId = -19;  // the end of a leg, where the half turn across begins
}  // namespace

TrackSearchPattern::TrackSearchPattern(Kind kind, const PatternContext& context,
                                       GuidanceRoute& route)
    : SearchPattern(context, route), kind_(kind) {}

void TrackSearchPattern::setSpeed(double knots) {
    const double old = speed_;
    const double width = width_;
    Pattern::setSpeed(knots);
    if (kind_ == creepingLine) {
        // The creeping line's legs across keep their length; the creep follows the turns.
        width_ = width;
        if (old > 0) {
            // With an old speed of 0 the length stays as it was. Otherwise the creep scales by the
            // speed ratio: going from 90 to 120 knots stretches a 3 NM creep to 4 NM.
            length_ *= speed_ / old;
        }
        keepExtentsBounded();
    }
}

void TrackSearchPattern::changeWidth(int v) {
    if (kind_ == parallelTrack) {
        Pattern::changeWidth(v);
        return;
    }
    // The cube keeps the step's sign and makes big knob steps coarse: v 1 adds 0.1 NM, and v 3
    // adds 2.7 NM.
    width_ += 0.1 * v * v * v;
    if (width_ < shortestLength()) {
        width_ = shortestLength();
    }
    keepExtentsBounded();
}

void TrackSearchPattern::changeLength(int v) {
    if (kind_ == parallelTrack) {
        Pattern::changeLength(v);
        return;
    }
    length_ = inDiameters(length_, v);
    keepExtentsBounded();
}

std::string TrackSearchPattern::turnText() const {
    return sidedTurnText(kind_ == creepingLine ? length_ >= 0 : width_ >= 0);
}

std::string TrackSearchPattern::name() const {
    return kind_ == creepingLine ? "CREEPING LINE" : "PARALLEL TRACK";
}

double TrackSearchPattern::legLength() const {
    return kind_ == creepingLine ? width_ : length_;
}

int TrackSearchPattern::crossOvers() const {
    const double across = kind_ == creepingLine ? length_ : width_;
    // This takes the spacing in radii less one half, truncated. A spacing of 3.4 R gives 2
    // cross-overs, 2.4 R gives 1, and anything under 1.5 R gives none, leaving a single leg.
    return static_cast<int>(std::trunc(std::fabs(across) / radius_ - 0.5));
}

void TrackSearchPattern::start() {
    Angle courseTurn = 0;
    Angle m = 0;
    if (kind_ == creepingLine) {
        // For the creeping line, the commence course turns a quarter circle to the length's side,
        // and the first reversal turns away from the width's side.
        courseTurn = length_ > 0 ? kQuarterCircle : 0u - kQuarterCircle;
        m = width_ > 0 ? 0u - kQuarterCircle : kQuarterCircle;
    } else {
        m = width_ > 0 ? kQuarterCircle : 0u - kQuarterCircle;
    }
    const double l = legLength();
    const int k = crossOvers();
    const RoutePoint c = commence(courseTurn, LegId::auxiliary);
    RoutePoint p = next(c, 0, l);
    for (int i = 1; i <= k; ++i) {
        route_.addPoint(p, reversalId, i);
        // Reversals alternate: odd ones turn by m and even ones turn the other way. Each is two
        // quarter turns with 2R between them, so that neighbouring legs lie one diameter apart.
        const Angle u = i % 2 == 1 ? m : 0u - m;
        const RoutePoint q = next(p, u, 2 * radius_);
        route_.addPoint(q, LegId::auxiliary, i);
        p = next(q, u, l);
    }
    route_.addPoint(p, reversalId, k + 1);
    finish(p, k + 1);
}

std::string TrackSearchPattern::text(const char* what) const {
    return formatText("%s %s", kind_ == creepingLine ? "CR" : "PR", what);
}

std::string TrackSearchPattern::legLabel(int legId, bool approaching, bool inPhase) {
    if (legId == entryId) {
        return text("ENTRY");
    }
    if (legId == reversalId && !inPhase) {
        if (!approaching) {
            return text("TURN");
        }
        advancePhase();
    }
    if (legId == lastId && !approaching) {
        endSearch();
        return {};
    }
    return approaching ? text("LG") + formatText(" %d", route_.phase()) : text("TURN");
}

}  // namespace corvan
