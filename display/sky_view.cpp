/*
 * Paints the sky plot into the port's bitmap. It fills a shaded background, draws the sky disc
 * with a 5-pixel rim across the whole bitmap, then draws one outlined dot for each occupied
 * satellite slot of the table.
 */
#include "display/sky_view.hpp"

#include "config/adaptation.hpp"
#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"
#include "display/port_pen.hpp"

namespace corvan {

void SkyView::draw(Bitmap& target) {
    const Adaptation& a = theAdaptation();
    MyMem surface(&target, "SkyView::draw");
    Canvas& canvas = surface.canvas();
    PenHolder pens(surface);
    BrushHolder brushes(surface);
    canvas.fillRect(0, 0, target.width(), target.height(), panelPalette().shade(2));
    brushes.set(a.col_sky);
    pens.set(PenStyle::solid, 5, a.col_port);
    canvas.ellipse(0, 0, target.width(), target.height());
    // Without a table only the empty sky is drawn.
    if (table_ == nullptr) {
        return;
    }
    pens.set(PenStyle::solid, 2, rgb(0, 0, 0));
    const int cx = centreX();
    const int cy = centreY();
    for (const SatelliteSlot& slot : table_->slots()) {
        // A prn of 0 marks an empty slot.
        if (slot.prn == 0) {
            continue;
        }
        brushes.set(table_->inUse(slot.prn) ? rgb(0, 235, 0) : rgb(235, 0, 0));
        // The dot radius grows with the signal level: level 0 gives 2 pixels.
        const int r = slot.level + 2;
        int x = 0;
        int y = 0;
        // Upright, east goes right and north up. On a turned display north goes left and east up,
        // so the plot turns with the screen.
        if (portrait() != 0) {
            x = cx + toPixel(cx * slot.east);
            y = cy - toPixel(cy * slot.north);
        } else {
            x = cx - toPixel(cx * slot.north);
            y = cy - toPixel(cy * slot.east);
        }
        canvas.ellipse(x - r, y - r, x + r, y + r);
    }
}

}  // namespace corvan
