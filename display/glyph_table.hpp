#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvan {

// The bitmap font as read from its file: 16 rows of 144 bytes; row r holds row r of every
// glyph side by side, glyph g's column x being bit g x cellWidth + x counted from the top bit
// of byte 0. A set bit is background, a clear bit ink. 112 glyphs, codes 16 to 127.
class GlyphTable {
  public:
    static constexpr int rowCount = 16;
    static constexpr int rowBytes = 144;
    static constexpr int glyphCount = 112;
    static constexpr int firstCode = 16;
    // What a 10 x 15 font file holds: its 62-byte head and 7 bands of 15 rows of 20 bytes.
    static constexpr std::size_t fileBytes = 2162;

    // Reads the font file for cells of cellWidth x cellHeight. Bytes the file does not have
    // stay 0 (solid ink), so a missing or short file shows as black cells, never a crash.
    void load(const std::string& path, int cellWidth, int cellHeight);
    void clear() { rows_ = {}; }

    bool background(int row, int bit) const;

  private:
    std::array<std::array<uint8_t, rowBytes>, rowCount> rows_{};
};

// The program's font, loaded by the first figure that is created and kept for the run.
GlyphTable& glyphTable();
void loadFontOnce();
// Lets a test load another font (or the same one afresh).
void forgetLoadedFont();

}  // namespace corvan
