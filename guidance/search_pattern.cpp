/*
 * Builds the parts every search chain shares. commence sets phase 0 and lays the route's beginning
 * at the commence point, the entry from the present position and the commence point itself. next
 * steps on from a point at the pattern's speed. finish adds the last stretch and the route's end,
 * so a search calls commence first and finish last.
 */
#include "guidance/search_pattern.hpp"

#include "guidance/leg_id.hpp"

namespace corvan {

namespace {
constexpr double lastStretch = 0.3;  // NM flown straight on after the final leg
}  // namespace

SearchPattern::SearchPattern(const PatternContext& context, GuidanceRoute& route)
    : context_(context), route_(route) {}

RoutePoint SearchPattern::commence(Angle courseTurn, int commenceId) {
    route_.setPhase(0);
    RoutePoint c;
    c.position = context_.point;
    c.altitude = context_.altitude;
    c.speed = speed_;
    c.course = context_.direction + courseTurn;
    route_.addPoint(c, LegId::beginRoute, LegId::routePhase);
    route_.addPoint(route_.present(), entryId, 0);
    route_.addPoint(c, commenceId, 0);
    return c;
}

RoutePoint SearchPattern::next(const RoutePoint& p, Angle turn, double distance) const {
    return GuidanceRoute::offsetPoint(p, turn, distance, 0, speed_);
}

void SearchPattern::finish(const RoutePoint& last, int phase) {
    route_.addPoint(next(last, 0, lastStretch), lastId, phase);
    // The end marker repeats the final waypoint itself, not the stretch point beyond it.
    route_.addPoint(last, LegId::endRoute, LegId::routePhase);
}

}  // namespace corvan
