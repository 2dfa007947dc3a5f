/*
 * Keeps four coloured copies of the font, rebuilt from the glyph table. setcolor redraws one slot
 * from the table's bits, upright or turned, and bumps a shared generation counter on every call.
 * rebuildPaletteAndStrips rebuilds the palette first, because the grey strip takes its colour from
 * the palette.
 */
#include "display/glyph_strips.hpp"

#include <array>
#include <memory>

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"
#include "display/screen.hpp"

namespace corvan {

namespace {

std::array<std::unique_ptr<Bitmap>, 4> strips;
unsigned generation = 0;

std::unique_ptr<Bitmap>& stripSlot(Strip strip) {
    return strips[static_cast<std::size_t>(strip)];
}

}  // namespace

void setcolor(Colour colour, Strip strip, bool portrait) {
    const int cxa = theAdaptation().cxa;
    const int cya = theAdaptation().cya;
    std::unique_ptr<Bitmap>& slot = stripSlot(strip);
    // The old strip is dropped and the count bumped before the size check, so a failed rebuild
    // leaves a null strip and still marks earlier text stale.
    slot.reset();
    ++generation;
    // The glyph table holds cells of at most 10 x 16 dots.
    if (cxa < 1 || cxa > 10 || cya < 1 || cya > GlyphTable::rowCount) {
        showMessageBox("Item setcolor CreateCompatibleBitmap failed");
        return;
    }
    slot = std::make_unique<Bitmap>(GlyphTable::glyphCount * cya, cya);
    MyMem surface(slot.get(), "Item::setcolor");
    Canvas& canvas = surface.canvas();
    const GlyphTable& table = glyphTable();
    const int bits = GlyphTable::glyphCount * cxa;
    for (int row = 0; row < cya; ++row) {
        for (int bit = 0; bit < bits; ++bit) {
            // A set table bit is background and takes the strip colour; a clear bit is ink and
            // turns black.
            const Colour pixel = table.background(row, bit) ? colour : rgb(0, 0, 0);
            if (portrait) {
                canvas.setPixel(bit, row, pixel);
            } else {
                // Turned, glyph bit/cxa starts at column (bit/cxa) x cya and its columns run
                // bottom to top: with cxa 10 and cya 15, bit 23 of row 4 is glyph 2, column 3, and
                // lands at (34, 6).
                canvas.setPixel(row + (bit / cxa) * cya, cxa - 1 - bit % cxa, pixel);
            }
        }
    }
}

void rebuildPaletteAndStrips(bool portrait) {
    const Adaptation& adaptation = theAdaptation();
    // The palette must be rebuilt before shade(2) is read for the grey strip.
    panelPalette().rebuild(adaptation.col_base);
    setcolor(adaptation.col_panel, Strip::panel, portrait);
    setcolor(panelPalette().shade(2), Strip::grey, portrait);
    setcolor(adaptation.col_select, Strip::select, portrait);
    setcolor(adaptation.col_digit, Strip::digit, portrait);
}

unsigned stripGeneration() {
    return generation;
}

Bitmap* glyphStrip(Strip strip) {
    return stripSlot(strip).get();
}

}  // namespace corvan
