/*
 * Stores pixels in one row-major vector of width times height, with negative sizes clamped to
 * zero. Reads outside the bounds give 0, and writes outside them do nothing.
 */
#include "platform/bitmap.hpp"

#include <algorithm>

namespace corvan {

Bitmap::Bitmap(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Colour Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? row(y)[x] : 0;
}

void Bitmap::setPixel(int x, int y, Colour colour) {
    if (contains(x, y)) {
        row(y)[x] = colour;
    }
}

void Bitmap::fill(Colour colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

}  // namespace corvan
