/*
 * Reads the bitmap font file into a fixed 16-row table of background bits and keeps it as the
 * program's single font. load fills the rows from the file's bands, background answers one bit,
 * and loadFontOnce loads with the adaptation's cell size only until forgetLoadedFont clears both
 * the flag and the table.
 */
#include "display/glyph_table.hpp"

#include <fstream>
#include <vector>

#include "config/adaptation.hpp"

namespace corvan {

namespace {
constexpr std::size_t headBytes = 62;
constexpr int bands = 7;
bool fontLoaded = false;
}  // namespace

void GlyphTable::load(const std::string& path, int cellWidth, int cellHeight) {
    clear();
    // At most fileBytes are read; the rest of the buffer stays zero.
    std::vector<char> bytes(fileBytes, 0);
    std::ifstream in(path, std::ios::binary);
    if (in) {
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const int bandBytes = 2 * cellWidth;
    std::size_t next = headBytes;
    // Bands and rows are stored last first after the 62-byte head. With cells of 10 x 15, each
    // band row is 20 bytes, so the seven bands cover 140 columns (1120 bits, 112 glyphs of 10) and
    // 62 + 7 x 15 x 20 = 2162 bytes.
    for (int band = bands - 1; band >= 0; --band) {
        for (int row = cellHeight - 1; row >= 0; --row) {
            for (int i = 0; i < bandBytes; ++i, ++next) {
                const int column = band * bandBytes + i;
                // Bytes past the end of the file, or rows and columns beyond the table, for
                // example from a cell height above 16, are skipped.
                if (next < bytes.size() && row < rowCount && column < rowBytes) {
                    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                        static_cast<uint8_t>(bytes[next]);
                }
            }
        }
    }
}

bool GlyphTable::background(int row, int bit) const {
    if (row < 0 || row >= rowCount || bit < 0 || bit >= rowBytes * 8) {
        return false;
    }
    const uint8_t byte = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(bit / 8)];
    // Bit 0 is the top bit of byte 0, so glyph columns read left to right.
    return ((byte >> (7 - bit % 8)) & 1u) != 0;
}

GlyphTable& glyphTable() {
    static GlyphTable table;
    return table;
}

void loadFontOnce() {
    // Later calls keep the first font, even if the adaptation's font settings change.
    if (fontLoaded) {
        return;
    }
    const Adaptation& adaptation = theAdaptation();
    glyphTable().load(adaptation.fontdata, adaptation.cxa, adaptation.cya);
    fontLoaded = true;
}

void forgetLoadedFont() {
    fontLoaded = false;
    glyphTable().clear();
}

}  // namespace corvan
