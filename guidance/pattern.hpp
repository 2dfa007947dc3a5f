#pragma once

#include <string>
#include <vector>

#include "navdb/units.hpp"

namespace corvan {

// One stroke of a pattern's pictogram on the setup page.
struct PictogramStep {
    enum Op : int32_t { end = 0, drawTo = 1, moveTo = 2 };
    int32_t op = end;
    double x = 0;
    double y = 0;
};

// What every guidance pattern shares: its parameters, the knob rules that change them, the
// texts the setup page shows, and the operations each kind fills in (label and start).
class Pattern {
  public:
    Pattern();
    virtual ~Pattern() = default;  // the destroy operation

    virtual void changeSpeed(int v);
    virtual void changeWidth(int v);
    virtual void changeLength(int v);
    virtual std::string widthText() const;
    virtual std::string turnText() const;
    virtual std::string directionText(Angle direction) const;
    virtual std::string lengthText() const;
    virtual const std::vector<PictogramStep>& pictogram() const;
    virtual std::string name() const;
    // The text that announces a leg; empty in the base.
    virtual std::string legLabel(int legId, bool approaching, bool inPhase);
    // Builds the pattern's waypoints into the guidance route; nothing in the base.
    virtual void start() {}

    double width() const { return width_; }
    double length() const { return length_; }
    double speed() const { return speed_; }
    double turnRadius() const { return radius_; }
    int count() const { return count_; }

  protected:
    double shortestLength() const { return 2 * radius_ + 0.3; }
    // The turn text of patterns that have a turn direction.
    std::string sidedTurnText() const;

    double width_ = 0;
    double length_ = 0;
    double speed_ = 0;
    double radius_ = 0;
    int32_t count_ = 1000;
};

}  // namespace corvan
