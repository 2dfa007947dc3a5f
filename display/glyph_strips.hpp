#pragma once

#include "platform/bitmap.hpp"

namespace corvan {

// The four coloured copies of the font that text is copied from, background in one colour
// and ink black. Upright, glyph g fills columns g x cxa .. g x cxa + cxa - 1 of rows
// 0 .. cya - 1; turned a quarter turn counter-clockwise it fills columns g x cya ..
// g x cya + cya - 1 of rows 0 .. cxa - 1.
enum class Strip { panel = 0, grey = 1, select = 2, digit = 3 };

// Rebuilds one strip in the given orientation from the glyph table.
void setcolor(Colour colour, Strip strip, bool portrait);

// Rebuilds the panel palette from "col_base" and then the four strips.
void rebuildPaletteAndStrips(bool portrait);

// Counts the rebuilds of any strip, so that a figure can tell that text it drew is stale.
unsigned stripGeneration();

// The strip's bitmap, null when it could not be made.
Bitmap* glyphStrip(Strip strip);

}  // namespace corvan
