#pragma once

#include "display/item.hpp"

namespace corvan {

// A round window onto the figure's surface: the content is painted into the surface by
// draw, and only the inside of the ellipse that fits the surface reaches the screen.
class Portfig : public Item {
  public:
    int Form(int portrait) override;
    void refresh() override;
    void render(int whole) override;
    void image() override;
    // Paints the content; by default a test pattern.
    virtual void draw(Bitmap& surface);

    // Draws one character from the panel strip so that only its ink darkens the target, at
    // a place given in fractions of the half-size from the port's centre (fx +1 right,
    // fy +1 top, in logical terms).
    void atom(Bitmap& target, double fx, double fy, int code);

    int centreX() const { return centreX_; }
    int centreY() const { return centreY_; }
    double aspect() const { return aspect_; }

  private:
    int centreX_ = 0;
    int centreY_ = 0;
    double aspect_ = 1.0;
};

}  // namespace corvan
