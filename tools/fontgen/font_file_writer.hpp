#pragma once

#include <cstdint>
#include <vector>

#include "tools/fontgen/glyph_source.hpp"

namespace corvan::fontgen {

// The font as a monochrome bitmap file: a 62-byte head (file header, information header,
// two palette entries), then a picture 16 glyphs wide and 7 bands high, bottom row first.
// A set bit is background, a clear bit ink.
std::vector<uint8_t> fontFileBytes(const GlyphSource& font);

}  // namespace corvan::fontgen
