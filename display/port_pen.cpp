/*
 * Maps port coordinates onto a canvas in either orientation and draws lines, ellipses and circles
 * with them. x and y turn port points into pixels, bounded by toPixel. pixelLineTo keeps its own
 * current point, so it can test each segment and cut it before the canvas sees it.
 */
#include "display/port_pen.hpp"

#include <algorithm>
#include <cmath>

namespace corvan {

namespace {
constexpr double pixelLimit = 1e7;

// Cuts the segment to the box; false when nothing of it is inside.
bool clip(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
          double bottom) {
    double t0 = 0;
    double t1 = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    // Liang-Barsky: each edge moves the entering end (t0) or the leaving end (t1). A segment from
    // x -100 to 100 with left at -16 gives t0 = 0.42, which is x = -16.
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is kept when inside it and rejected when outside.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    const double ax = x0 + t0 * dx;
    const double ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}
}  // namespace

int toPixel(double value) {
    // NaN compares unequal to itself and becomes 0.
    if (!(value == value)) {
        return 0;
    }
    // Clamped first, since casting a double that is out of int range is undefined.
    return static_cast<int>(std::clamp(value, -pixelLimit, pixelLimit));
}

int PortPen::x(double u, double v) const {
    // Landscape: u = 1, v = 0 gives (cx, 0), so the logical right is the top of the screen.
    return portrait_ ? cx_ + toPixel(cx_ * u) : cx_ - toPixel(cx_ * v);
}

int PortPen::y(double u, double v) const {
    return portrait_ ? cy_ - toPixel(cy_ * v) : cy_ - toPixel(cy_ * u);
}

void PortPen::moveTo(double u, double v) {
    pixelMoveTo(x(u, v), y(u, v));
}

void PortPen::lineTo(double u, double v) {
    pixelLineTo(x(u, v), y(u, v));
}

void PortPen::pixelMoveTo(int px, int py) {
    currentX_ = px;
    currentY_ = py;
    canvas_.moveTo(px, py);
}

void PortPen::pixelLineTo(int px, int py) {
    const double margin = 16;
    double x0 = currentX_;
    double y0 = currentY_;
    double x1 = px;
    double y1 = py;
    // A segment whose ends are both within 16 pixels of the surface is drawn as it is.
    const bool inside = x0 >= -margin && y0 >= -margin && x1 >= -margin && y1 >= -margin &&
                        x0 <= canvas_.width() + margin && x1 <= canvas_.width() + margin &&
                        y0 <= canvas_.height() + margin && y1 <= canvas_.height() + margin;
    if (inside) {
        canvas_.lineTo(px, py);
    } else if (clip(x0, y0, x1, y1, -margin, -margin, canvas_.width() + margin,
                    canvas_.height() + margin)) {
        // The visible part needs its own move, since the canvas's current point may lie elsewhere.
        canvas_.moveTo(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
        canvas_.lineTo(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    }
    // The unclipped end becomes the current point, so the next segment starts where the line
    // really is.
    pixelMoveTo(px, py);
}

void PortPen::ellipse(double r) {
    // !(r >= 0) rejects NaN as well as negative radii.
    if (!(r >= 0) || r > 1) {
        return;
    }
    const int rx = static_cast<int>(r * cx_);
    const int ry = static_cast<int>(r * cy_);
    canvas_.ellipse(cx_ - rx, cy_ - ry, cx_ + rx, cy_ + ry);
}

void PortPen::circle(double u, double v, int radius) {
    const int px = x(u, v);
    const int py = y(u, v);
    canvas_.ellipse(px - radius, py - radius, px + radius, py + radius);
}

}  // namespace corvan
