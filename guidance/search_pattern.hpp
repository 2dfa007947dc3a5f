#pragma once

#include "guidance/guidance_route.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"

namespace corvan {

// What the four searches share: the commence point with its altitude and the direction from
// the setup page, the entry from the aircraft to that point, the short stretch straight on
// after the final leg, and the end of the search. Each search lays its whole track into the
// route as one chain and counts its legs in the route phase.
class SearchPattern : public Pattern {
  public:
    static constexpr int entryId = -18;  // the entry and the commence point
    static constexpr int lastId = -20;   // the stretch after the final leg: reaching it ends

  protected:
    SearchPattern(const PatternContext& context, GuidanceRoute& route);

    // Phase 0; begins the route at the commence point, flown on the direction turned by
    // courseTurn, and adds the entry from the present position and the commence point itself
    // with commenceId. Answers the commence point.
    RoutePoint commence(Angle courseTurn, int commenceId);
    // The point turned by turn and moved distance on from p, at the pattern's speed.
    RoutePoint next(const RoutePoint& p, Angle turn, double distance) const;
    // The stretch straight on from the final waypoint, then the end of the route.
    void finish(const RoutePoint& last, int phase);
    void advancePhase() { route_.setPhase(route_.phase() + 1); }
    // The search is done: the flight director finishes.
    void endSearch() const { context_.finishGuidance(); }

    const PatternContext& context_;
    GuidanceRoute& route_;
};

}  // namespace corvan
