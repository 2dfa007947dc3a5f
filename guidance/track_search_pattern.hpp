#pragma once

#include <string>

#include "guidance/search_pattern.hpp"

namespace corvan {

// The two searches that sweep an area in parallel legs one turn diameter apart, each
// reversal a single half turn: the creeping line runs its legs across the direction and
// creeps along it, the parallel track runs them along the direction.
class TrackSearchPattern : public SearchPattern {
  public:
    enum Kind { creepingLine, parallelTrack };
    TrackSearchPattern(Kind kind, const PatternContext& context,
                       GuidanceRoute& route = guidanceRoute());

    void setSpeed(double knots) override;
    void changeWidth(int v) override;
    void changeLength(int v) override;
    std::string turnText() const override;
    std::string name() const override;
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void start() override;

    // The leg length and the number of cross-overs the start lays out.
    double legLength() const;
    int crossOvers() const;

  private:
    std::string text(const char* what) const;

    Kind kind_;
};

}  // namespace corvan
