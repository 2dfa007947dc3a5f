/*
 * Turns two values into the lengths of three bands along a bar's longer side and fills them on the
 * item's surface, copying to the screen only when the bar is shown. setvalue computes the lengths
 * and calls render(0); setcolors only stores colours, so it takes effect on the next render.
 */
#include "display/barfig.hpp"

#include <algorithm>

#include "display/my_mem.hpp"

namespace corvan {

void Barfig::setcolors(Colour first, Colour second, Colour third) {
    firstColour_ = first;
    secondColour_ = second;
    thirdColour_ = third;
}

void Barfig::setvalue(double full, double p, double q) {
    // Also rejects zero and NaN, which would divide by zero below; the previous lengths and
    // drawing stay.
    if (!(full > 0)) {
        return;
    }
    const int length = (height_ > width_ ? height_ : width_) - 2 * border_;
    p = std::clamp(p, 0.0, full);
    q = std::clamp(q, 0.0, full);
    // Example with a 100-dot length, full 100, p 75 and q 25: a is 25 and b is 75, so the bands
    // are 25, 50 and 25. With q above p the second length comes out negative and render shows no
    // second band.
    const int a = static_cast<int>((full - p) / full * length);
    const int b = static_cast<int>((full - q) / full * length);
    firstLength_ = a;
    secondLength_ = b - a;
    thirdLength_ = length - b;
    render(0);
}

void Barfig::render(int whole) {
    if (surface_ == nullptr) {
        return;  // never formed
    }
    {
        MyMem surface(surface_.get(), "Barfig::render");
        Canvas& canvas = surface.canvas();
        canvas.setClip(border_, border_, width_ - border_, height_ - border_);
        const int start = border_;
        // Negative lengths count as zero, and the min with end keeps each band inside the border.
        const int second = start + std::max(firstLength_, 0);
        const int third = second + std::max(secondLength_, 0);
        if (width_ < height_) {
            const int end = height_ - border_;
            canvas.fillRect(border_, start, width_ - border_, std::min(second, end), firstColour_);
            canvas.fillRect(border_, second, width_ - border_, std::min(third, end), secondColour_);
            // The third band always runs to the end, so it takes up whatever the first two leave.
            canvas.fillRect(border_, third, width_ - border_, end, thirdColour_);
        } else {
            const int end = width_ - border_;
            canvas.fillRect(start, border_, std::min(second, end), height_ - border_, firstColour_);
            canvas.fillRect(second, border_, std::min(third, end), height_ - border_,
                            secondColour_);
            canvas.fillRect(third, border_, end, height_ - border_, thirdColour_);
        }
    }
    // whole set copies the full surface with its border; setvalue passes 0, so only the inner area
    // is copied.
    if (shown_ != 0) {
        if (whole != 0) {
            copySurfaceToScreen(0, 0, width_, height_);
        } else {
            copyInnerToScreen();
        }
    }
}

}  // namespace corvan
