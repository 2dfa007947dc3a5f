#pragma once

#include <cmath>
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

    void changeSpeed(int v) {
        setSpeed(speed_ + static_cast<double>(v) * std::fabs(static_cast<double>(v)));
    }
    // The planned speed (50 to 500 knots); the turn radius follows and the width keeps its
    // share of it.
    virtual void setSpeed(double knots);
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
    // A search area beyond this lays hundreds of legs no flight gets through; the knobs
    // stop there.
    static constexpr double longestExtent = 100;  // NM
    void keepExtentsBounded();
    // An extent moved by v whole turn diameters, jumping over zero: one step down from one
    // diameter to the right is one diameter to the left.
    double inDiameters(double extent, int v) const;
    // The turn text of patterns that have a turn direction, by the sign of the width or as
    // given.
    std::string sidedTurnText() const { return sidedTurnText(width_ >= 0); }
    static std::string sidedTurnText(bool right);

    double width_ = 0;
    double length_ = 0;
    double speed_ = 0;
    double radius_ = 0;
    int32_t count_ = 1000;
};

}  // namespace corvan
