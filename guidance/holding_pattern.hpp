#pragma once

#include <string>
#include <vector>

#include "guidance/guidance_route.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"

namespace corvan {

// The entries into a holding, as the pattern announces them.
enum class HoldingEntry { quick, teardrop, parallel, directA, directB, directC };

// The entry for an aircraft that can turn towards the fix, from the bearing to the fix
// less the inbound course (the other way round for left turns).
HoldingEntry holdingEntryFor(int32_t relativeBearing);

// A racetrack at a fix: one minute inbound to the fix, a standard-rate half turn to the
// holding side, one minute outbound and a half turn back. The start chooses one of six
// entries from where the aircraft is, announces it and lays entry and racetrack into the
// guidance route; the leg labels switch from the entry to the racetrack when it is done.
class HoldingPattern : public Pattern {
  public:
    explicit HoldingPattern(const PatternContext& context, GuidanceRoute& route = guidanceRoute());

    void setSpeed(double knots) override;
    void changeWidth(int v) override;
    std::string widthText() const override;
    std::string turnText() const override;
    std::string directionText(Angle direction) const override;
    std::string name() const override;
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void start() override;

    // The holding chosen by the width knob: 0 left 1.5 min, 1 left 1 min, 2 right 1 min,
    // 3 right 1.5 min.
    int holdingIndex() const;
    HoldingEntry entry() const { return entry_; }
    const std::string& entryText() const { return entryText_; }
    // The stored points, for the picture and for tests.
    const RoutePoint& fix() const { return f_; }
    const RoutePoint& racetrackN() const { return n_; }
    const RoutePoint& racetrackW() const { return w_; }
    const RoutePoint& racetrackZ() const { return z_; }
    const RoutePoint& racetrackQ() const { return q_; }

  private:
    void layOut();
    // A point of the holding's own frame: x towards the holding side, y along the inbound
    // course, the fix at the origin.
    RoutePoint at(double x, double y) const;
    void add(const RoutePoint& p, int id, int phase) { route_.addPoint(p, id, phase); }
    void steadyRacetrack();
    void reversal();

    const PatternContext& context_;
    GuidanceRoute& route_;
    RoutePoint f_, n_, w_, z_, q_, v_, p2_;
    HoldingEntry entry_ = HoldingEntry::quick;
    std::string entryText_;
};

}  // namespace corvan
