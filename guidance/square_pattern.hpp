#pragma once

#include <string>

#include "guidance/search_pattern.hpp"

namespace corvan {

// The expanding square: from the commence point along the direction, then right-angled
// turns to the side of the width, the legs growing by one turn diameter every second turn,
// so that parallel legs lie one turn diameter apart. The width (whole diameters) sets the
// number of leg pairs; a length beyond the width stretches the legs along the direction.
class SquarePattern : public SearchPattern {
  public:
    explicit SquarePattern(const PatternContext& context, GuidanceRoute& route = guidanceRoute());

    void setSpeed(double knots) override;
    void changeWidth(int v) override;
    void changeLength(int v) override;
    std::string turnText() const override;
    std::string name() const override;
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void start() override;

    // The legs along the direction, each but the last followed by one across: the width in
    // turn radii, rounded.
    int legPairs() const;
    // The first leg from the commence point.
    double firstLeg() const;

  private:
    // Keeps the length at least the width, so no leg runs backwards.
    void fitToWidth();
};

}  // namespace corvan
