#pragma once

#include "platform/canvas.hpp"

namespace corvan {

// Draws on a port's surface in port coordinates: (u, v) in fractions of the half-size from
// the centre, u to the logical right and v logically up, in either orientation. Lines that
// run far outside the surface are cut to it, so any value drawn stays cheap and defined.
class PortPen {
  public:
    PortPen(Canvas& canvas, int centreX, int centreY, bool portrait)
        : canvas_(canvas), cx_(centreX), cy_(centreY), portrait_(portrait) {}

    int x(double u, double v) const;
    int y(double u, double v) const;

    void moveTo(double u, double v);
    void lineTo(double u, double v);
    void line(double u1, double v1, double u2, double v2) {
        moveTo(u1, v1);
        lineTo(u2, v2);
    }
    // Surface pixels, for points already on the surface grid.
    void pixelMoveTo(int px, int py);
    void pixelLineTo(int px, int py);
    // An ellipse around the centre with radii r x cx and r x cy; none when r > 1.
    void ellipse(double r);
    // A circle of a pixel radius around a port point.
    void circle(double u, double v, int radius);

    Canvas& canvas() { return canvas_; }
    int centreX() const { return cx_; }
    int centreY() const { return cy_; }
    bool portrait() const { return portrait_; }

  private:
    Canvas& canvas_;
    int cx_;
    int cy_;
    bool portrait_;
    int currentX_ = 0;
    int currentY_ = 0;
};

// A pixel coordinate from a real one, truncated toward zero and kept within a range that
// no drawing reaches, so a wild value cannot overflow.
int toPixel(double value);

}  // namespace corvan
