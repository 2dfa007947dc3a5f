#pragma once

#include <cstdint>
#include <string>

#include "guidance/search_pattern.hpp"

namespace corvan {

// The sector search: triangles round the datum (the commence point), each a radial out from
// the datum to the length, two tangents round the circle of that radius and a radial back to
// the datum, every triangle turned on by the same angle, so that all legs cross the datum. The
// width knob sets the number of triangles: n >= 0 gives n + 3 to the right, n < 0 gives
// 2 - n to the left; the angle never falls below the one that keeps the ends of two radials
// a turn diameter apart.
class SectorPattern : public SearchPattern {
  public:
    explicit SectorPattern(const PatternContext& context, GuidanceRoute& route = guidanceRoute());

    void setSpeed(double knots) override;
    void changeWidth(int v) override;
    void changeLength(int v) override;
    // The angle between successive radials, negative for a left sector.
    std::string widthText() const override;
    std::string turnText() const override;
    std::string name() const override;
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void start() override;

    int32_t sectorCount() const { return n_; }
    // Signed: at least 3 to the right, at most -3 to the left.
    int triangles() const { return n_ >= 0 ? n_ + 3 : n_ - 2; }
    double radialDegrees() const { return 180.0 / triangles(); }

  private:
    // Keeps the length at least 3R and the angle at least the smallest usable one.
    void fitToTurns();

    int32_t n_ = 0;
};

}  // namespace corvan
