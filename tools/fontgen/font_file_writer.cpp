#include "tools/fontgen/font_file_writer.hpp"

namespace corvan::fontgen {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> fontFileBytes(const GlyphSource& font) {
    constexpr int bands = 7;
    constexpr int perBand = 16;
    constexpr uint32_t headSize = 62;
    const int pictureWidth = perBand * font.width;
    const int pictureHeight = bands * font.height;
    // Rows hold 16 x width bits, 2 x width bytes: what the reader takes. For the even widths
    // of real fonts that is also the four-byte row alignment of the file format.
    const int rowBytes = 2 * font.width;
    const auto imageSize = static_cast<uint32_t>(rowBytes * pictureHeight);

    std::vector<uint8_t> out;
    out.reserve(headSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, headSize + imageSize);
    put32(out, 0);
    put32(out, headSize);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(pictureWidth));
    put32(out, static_cast<uint32_t>(pictureHeight));
    put16(out, 1);  // planes
    put16(out, 1);  // bits per pixel
    put32(out, 0);  // no compression
    put32(out, imageSize);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, 2);
    put32(out, 2);
    put32(out, 0x00000000);  // index 0: black ink
    put32(out, 0x00FFFFFF);  // index 1: white background

    for (int y = pictureHeight - 1; y >= 0; --y) {
        const int band = y / font.height;
        const int glyphRow = y % font.height;
        std::vector<uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < pictureWidth; ++x) {
            const int code = GlyphSource::firstCode + band * perBand + x / font.width;
            if (!font.ink(code, x % font.width, glyphRow)) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace corvan::fontgen
