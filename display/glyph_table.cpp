#include "display/glyph_table.hpp"

#include <fstream>
#include <vector>

#include "config/adaptation.hpp"
#include "display/screen.hpp"

namespace corvan {

namespace {
constexpr std::size_t headBytes = 62;
constexpr int bands = 7;
bool fontLoaded = false;
}  // namespace

bool GlyphTable::load(const std::string& path, int cellWidth, int cellHeight) {
    clear();
    std::vector<char> bytes(fileBytes, 0);
    std::ifstream in(path, std::ios::binary);
    const bool opened = static_cast<bool>(in);
    if (opened) {
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const int bandBytes = 2 * cellWidth;
    std::size_t next = headBytes;
    for (int band = bands - 1; band >= 0; --band) {
        for (int row = cellHeight - 1; row >= 0; --row) {
            for (int i = 0; i < bandBytes; ++i, ++next) {
                const int column = band * bandBytes + i;
                if (next < bytes.size() && row < rowCount && column < rowBytes) {
                    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                        static_cast<uint8_t>(bytes[next]);
                }
            }
        }
    }
    return opened;
}

bool GlyphTable::background(int row, int bit) const {
    if (row < 0 || row >= rowCount || bit < 0 || bit >= rowBytes * 8) {
        return false;
    }
    const uint8_t byte = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(bit / 8)];
    return ((byte >> (7 - bit % 8)) & 1u) != 0;
}

GlyphTable& glyphTable() {
    static GlyphTable table;
    return table;
}

void loadFontOnce() {
    if (fontLoaded) {
        return;
    }
    const Adaptation& adaptation = theAdaptation();
    if (!glyphTable().load(adaptation.fontdata, adaptation.cxa, adaptation.cya)) {
        // Without its font the display shows blocks for every letter: say why.
        showMessageBox("Could not open " + adaptation.fontdata);
    }
    fontLoaded = true;
}

void forgetLoadedFont() {
    fontLoaded = false;
    glyphTable().clear();
}

}  // namespace corvan
