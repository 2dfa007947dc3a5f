/*
 * Keeps a scaled pictogram and draws it over the panel grey in the middle of the figure, turned by
 * the pattern's direction.
 */
#include "display/pattern_picture.hpp"

#include <cmath>

#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"
#include "navdb/units.hpp"

namespace corvan {

void PatternPicture::setPicture(const PatternContext* pattern,
                                const std::vector<PictogramStep>& table, double scale) {
    points_.clear();
    pattern_ = pattern;
    scale_ = scale;
    for (const PictogramStep& step : table) {
        if (step.op == PictogramStep::end) {
            break;
        }
        // Scaled once here; draw only turns and places the points.
        points_.push_back({step.op, scale * step.x, scale * step.y});
    }
}

void PatternPicture::draw(Bitmap& target) {
    MyMem surface(&target, "PatternPicture::draw");
    Canvas& canvas = surface.canvas();
    canvas.fillRect(0, 0, target.width(), target.height(), panelPalette().shade(2));
    if (points_.empty()) {
        return;
    }
    // With no pattern, the drawing stays unturned.
    const double a = pattern_ != nullptr ? pattern_->direction / kUnitsPerRadian : 0.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (const PictogramStep& p : points_) {
        // Turns clockwise: at a quarter turn the point (0, 1) goes to (1, 0). Screen y runs down,
        // so the turned y is subtracted, and +0.5 rounds positive values.
        int px = static_cast<int>((p.x * c + p.y * s) * pixelsPerUnit + logicalWidth_ / 2.0 + 0.5);
        int py = static_cast<int>(logicalHeight_ / 2.0 - (p.y * c - p.x * s) * pixelsPerUnit + 0.5);
        // Landscape: the logical point (px, py) goes to (py, logicalWidth - px), the same quarter
        // turn every figure gets.
        if (portrait_ == 0) {
            const int turnedX = py;
            py = logicalWidth_ - px;
            px = turnedX;
        }
        if (p.op == PictogramStep::moveTo) {
            canvas.moveTo(px, py);
        } else {
            canvas.lineTo(px, py);
        }
    }
}

}  // namespace corvan
