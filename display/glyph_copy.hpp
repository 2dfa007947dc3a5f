#pragma once

#include <string_view>

#include "display/glyph_strips.hpp"
#include "platform/canvas.hpp"

namespace corvan {

// The glyph of a character; codes outside the font (below 16, above 127) show as a space.
int glyphOf(unsigned char code);

// The strip's bitmap for one drawing step; without one the program ends with
// "Item::setcolor MyMem Select failed".
const Bitmap& openStrip(Strip strip);

// Copies the glyphs of a text from a strip, the first at (x, y): upright one cell of
// "cxa" x cellHeight to the right per character, turned one cell of cellHeight x "cxa"
// upwards per character.
void copyGlyphs(Canvas& canvas, const Bitmap& strip, std::string_view text, int x, int y,
                int cellHeight, bool portrait);

}  // namespace corvan
