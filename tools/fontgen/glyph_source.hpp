#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace corvan::fontgen {

// A font as drawn in the glyph source: 112 glyphs (codes 0x10 to 0x7F) of width x height
// cells, each row a string of '#' (ink) and '.' (background).
struct GlyphSource {
    static constexpr int firstCode = 0x10;
    static constexpr int glyphCount = 112;

    int width = 0;
    int height = 0;
    std::array<std::vector<std::string>, glyphCount> glyphs;

    bool ink(int code, int x, int y) const;
};

// Reads "cell W H", then "code 0xNN [label]" lines each followed by H rows of W characters.
// Comments start with '#' in the first column; blank lines are ignored. Codes left out are
// blank. Returns false with a message naming the line on any fault.
bool readGlyphSource(std::istream& in, GlyphSource& font, std::string& error);

}  // namespace corvan::fontgen
