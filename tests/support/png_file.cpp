/*
 * Moves Bitmaps to and from 8-bit RGB PNG files through libpng's simplified API. The pixel bytes
 * are laid out row by row from the top, three bytes per pixel.
 */
#include "tests/support/png_file.hpp"

#include <png.h>

#include <cstdint>
#include <vector>

namespace corvan::test {

bool writePng(const Bitmap& bitmap, const std::string& path) {
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(bitmap.width()) * 3 *
                 static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Writes the low three bytes of the Colour as R, G and B, in that order.
            const Colour c = bitmap.pixel(x, y);  // red in the low byte
            rows.push_back(static_cast<std::uint8_t>(c));
            rows.push_back(static_cast<std::uint8_t>(c >> 8));
            rows.push_back(static_cast<std::uint8_t>(c >> 16));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng the rows are packed one after another.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

bool readPng(const std::string& path, Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return false;
    }
    // Pictures of screens; a bound keeps a damaged header from asking for the memory.
    constexpr png_uint_32 largest = 8192;
    // The bound caps the buffer at 8192 × 8192 × 3 bytes, about 201 MB.
    if (image.width > largest || image.height > largest) {
        png_image_free(&image);
        return false;
    }
    // Setting the format before the read asks libpng to convert any input to RGB. PNG_IMAGE_SIZE
    // depends on it, so this must come before the buffer is sized.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // bitmap is replaced only after a full read, so it is left unchanged on any failure.
    bitmap = Bitmap(width, height);
    const std::uint8_t* pixel = rows.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, pixel += 3) {
            bitmap.setPixel(x, y, rgb(pixel[0], pixel[1], pixel[2]));
        }
    }
    return true;
}

}  // namespace corvan::test
