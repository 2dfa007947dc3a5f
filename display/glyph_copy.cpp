/*
 * Looks glyphs up in the coloured font strips and copies them as text onto a canvas, upright or
 * turned a quarter turn.
 */
#include "display/glyph_copy.hpp"

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "display/my_mem.hpp"

namespace corvan {

int glyphOf(unsigned char code) {
    if (code < GlyphTable::firstCode || code >= GlyphTable::firstCode + GlyphTable::glyphCount) {
        // The space code maps to glyph 16, since glyphs start at code 16.
        code = ' ';
    }
    return code - GlyphTable::firstCode;
}

const Bitmap& openStrip(Strip strip) {
    MyMem surface(glyphStrip(strip), "Item::setcolor");
    return surface.bitmap();
}

void copyGlyphs(Canvas& canvas, const Bitmap& strip, std::string_view text, int x, int y,
                int cellHeight, bool portrait) {
    const int cxa = theAdaptation().cxa;
    const int cya = theAdaptation().cya;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int g = glyphOf(static_cast<unsigned char>(text[i]));
        // Upright text advances cxa to the right and reads glyph g at column g x cxa; turned text
        // moves cxa upward and reads column g x cya, the strip's turned layout.
        const int step = static_cast<int>(i) * cxa;
        if (portrait) {
            canvas.blit(x + step, y, cxa, cellHeight, strip, g * cxa, 0);
        } else {
            canvas.blit(x, y - step, cellHeight, cxa, strip, g * cya, 0);
        }
    }
}

}  // namespace corvan
