#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvan {

// A colour as the adaptation stores it: red in the low byte, then green, then blue.
using Colour = uint32_t;

constexpr Colour rgb(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

// A block of 32-bit pixels in rows, top row first. The pixel layout matches the colour
// values, so a display can show the buffer as RGBX without conversion.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour pixel(int x, int y) const;            // 0 outside the bitmap
    void setPixel(int x, int y, Colour colour);  // ignored outside the bitmap
    void fill(Colour colour);

    Colour* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }
    const Colour* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * stride();
    }
    const Colour* data() const { return pixels_.data(); }
    Colour* data() { return pixels_.data(); }
    std::size_t stride() const { return static_cast<std::size_t>(width_); }

    bool operator==(const Bitmap&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace corvan
