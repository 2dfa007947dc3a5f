#pragma once

#include <vector>

#include "display/winfig.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"

namespace corvan {

// The setup page's small line drawing of a pattern: a pictogram turned clockwise by the
// direction the pattern is flown in, 20 pixels per unit, centred in the figure.
class PatternPicture : public Winfig {
  public:
    static constexpr double pixelsPerUnit = 20;

    // Takes the drawing (up to its end step) at the scale, to be turned by the direction of
    // the pattern's parameters at every draw; draws nothing yet.
    void setPicture(const PatternContext* pattern, const std::vector<PictogramStep>& table,
                    double scale);
    void draw(Bitmap& surface) override;

    // The drawing as scaled: each step a move or a line.
    const std::vector<PictogramStep>& points() const { return points_; }

  private:
    const PatternContext* pattern_ = nullptr;
    double scale_ = 100.0;
    std::vector<PictogramStep> points_;
};

}  // namespace corvan
