/*
 * Draws a round port. draw paints the whole surface, then render copies to the screen only the
 * rows inside an ellipse of the figure's size, leaving the corners on screen as they were. Form
 * keeps the port's aspect for its orientation, and render sets the centre from which atom places
 * glyphs.
 */
#include "display/portfig.hpp"

#include <cmath>

#include "config/adaptation.hpp"
#include "display/glyph_copy.hpp"
#include "display/my_mem.hpp"
#include "display/screen.hpp"

namespace corvan {

int Portfig::Form(int portrait) {
    // Across is the width on the screen, which on a landscape screen is the logical height.
    const int across = portrait != 0 ? logicalWidth_ : logicalHeight_;
    const int down = portrait != 0 ? logicalHeight_ : logicalWidth_;
    if (across != 0) {
        aspect_ = static_cast<double>(down) / across;
    }
    return Item::Form(portrait);
}

void Portfig::refresh() {
    if (shown_ != 0) {
        render(0);
    }
}

void Portfig::image() {}

void Portfig::render(int /*whole*/) {
    // One more than the half: everything placed on the port is measured from this centre.
    centreX_ = width_ / 2 + 1;
    centreY_ = height_ / 2 + 1;
    const double radius = height_ * 0.5;
    if (shown_ == 0 || radius <= 0 || surface_ == nullptr) {
        return;
    }
    // Width over height stretches the circle of the height into an ellipse across the width.
    const double stretch = (width_ * 0.5) / radius;
    draw(*surface_);
    Bitmap* screen = screenForWriting(screenX_, screenY_, width_, height_);
    if (screen == nullptr) {
        return;
    }
    Canvas canvas(*screen);
    const auto copyRow = [&](int row, int first, int count) {
        // Rows outside the surface are skipped, since the centre is one past the half.
        if (row >= 0 && row < height_) {
            canvas.blit(screenX_ + first, screenY_ + row, count, 1, *surface_, first, row);
        }
    };
    copyRow(centreY_, 0, width_);
    // Height 200 and width 300 give radius 100 and stretch 1.5; at i = 60 the half is 120, so 241
    // pixels of that row are copied.
    for (int i = 1; i <= centreY_ && radius * radius - i * i >= 0; ++i) {
        const int half = static_cast<int>(std::sqrt(radius * radius - i * i) * stretch);
        copyRow(centreY_ - i, centreX_ - half, 2 * half + 1);
        copyRow(centreY_ + i, centreX_ - half, 2 * half + 1);
    }
    presentScreen();
}

void Portfig::draw(Bitmap& target) {
    MyMem surface(&target, "Portfig::render");
    Canvas& canvas = surface.canvas();
    canvas.fillRect(0, 0, target.width(), target.height(), rgb(0, 255, 0));
    // No brush leaves the ellipse hollow; the old brush goes back at once.
    const Brush brush = canvas.selectBrush(Brush::none());
    canvas.ellipse(0, 0, target.width(), target.height());
    canvas.selectBrush(brush);
    atom(target, -0.75, 0, 'N');
}

void Portfig::atom(Bitmap& target, double fx, double fy, int code) {
    const int cxa = theAdaptation().cxa;
    const int cya = theAdaptation().cya;
    const int glyph = glyphOf(static_cast<unsigned char>(code));
    const Bitmap& strip = openStrip(Strip::panel);
    MyMem surface(&target, "Item::atom");
    Canvas& canvas = surface.canvas();
    if (portrait_ != 0) {
        const int x = centreX_ + static_cast<int>(centreX_ * fx) - cxa / 3;
        const int y = centreY_ - cya / 2 - static_cast<int>(centreY_ * fy);
        // The strip is ANDed in, so a glyph can only darken the port.
        canvas.blit(x, y, cxa, cya, strip, glyph * cxa, 0, BlitMode::sourceAnd);
    } else {
        // Landscape swaps the cell to cya by cxa and takes fy across and fx down: fx = -0.75 puts
        // the glyph below the centre, on the logical left.
        const int x = centreX_ - cxa / 2 - static_cast<int>(centreX_ * fy);
        const int y = centreY_ - cya / 3 - static_cast<int>(centreY_ * fx);
        canvas.blit(x, y, cya, cxa, strip, glyph * cya, 0, BlitMode::sourceAnd);
    }
}

}  // namespace corvan
