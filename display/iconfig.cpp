/*
 * Draws one or two icons through a 128 x 32 surface of four cells. set records the icons and the
 * state, picks the background, remakes the surface if its size is wrong, and rebuilds the cells
 * only when their key changes. It then copies the chosen cell to the screen. render, refresh and
 * image force that copy for panel and grey states. setalt switches between the first and second
 * icon. place lays a keyed icon into a port's bitmap pixel by pixel instead of copying it to the
 * screen.
 */
#include "display/iconfig.hpp"

#include <algorithm>

#include "config/adaptation.hpp"
#include "display/icon_set.hpp"
#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"
#include "display/portfig.hpp"
#include "display/screen.hpp"

namespace corvan {

namespace {

// Four cells side by side: first upright, second upright, first turned, second turned.
constexpr int surfaceWidth = 4 * Iconfig::cell;

Colour dimmed(Colour colour, double factor) {
    const auto channel = [&](unsigned shift) {
        const double value = static_cast<double>((colour >> shift) & 0xFFu) * factor;
        return static_cast<unsigned>(std::clamp(value, 0.0, 255.0));
    };
    return rgb(channel(0), channel(8), channel(16));
}

}  // namespace

int Iconfig::createx() {
    // A new surface holds no cells, so the next set must draw them again.
    cellsReady_ = false;
    if (!makeSurface(surfaceWidth, cell)) {
        showMessageBox("Iconfig createx CreateCompatibleBitmap failed");
        return 0;
    }
    return 1;
}

int Iconfig::Form(int portrait) {
    cellsReady_ = false;  // the surface may be made anew
    if (Item::Form(portrait) == 0) {
        return 0;
    }
    // Stored state other than nothing means set ran before; running it again redraws the cells on
    // the new surface for the new orientation.
    if (state_ != nothing) {
        set(firstIcon_, secondIcon_, state_);
    }
    return 1;
}

void Iconfig::set(int firstIcon, int secondIcon, int state) {
    firstIcon_ = firstIcon;
    secondIcon_ = secondIcon;
    state_ = state;
    Colour background = 0;
    switch (state) {
        case onPanel:
            background = theAdaptation().col_panel;
            break;
        case onGrey:
            background = panelPalette().shade(2);
            break;
        case keyed:
            background = keyColour;
            break;
        // An unknown state is still stored, but nothing is drawn.
        default:
            return;
    }
    // A figure formed with a frame style has a surface of its own size: the cells need theirs.
    if (surface_ == nullptr || surface_->width() != surfaceWidth || surface_->height() != cell) {
        cellsReady_ = false;
        if (!makeSurface(surfaceWidth, cell)) {
            // On failure cellsReady_ stays false, so a later set tries again.
            return;
        }
    }
    // across and down limit dimming to the item's visible part, at most one cell. Because
    // brightness is part of the key, a change to icon_bright also rebuilds the cells.
    const CellsKey key{firstIcon,
                       secondIcon,
                       background,
                       theAdaptation().icon_bright,
                       std::min(logicalWidth_, cell),
                       std::min(logicalHeight_, cell)};
    // Pages set their icons again on every fix; drawing them costs far more than the copy.
    if (!cellsReady_ || !(key == cells_)) {
        buildCells(key);
    }
    // Keyed icons never go to the screen directly; they are drawn only through place.
    if (shown_ != 0 && state != keyed) {
        copyCell(false);
    }
}

void Iconfig::copyCell(bool forced) {
    // The copy is skipped only when the same cell was the last one copied and the screen still
    // shows that copy.
    if (!forced && cellCopied_ != 0 && copiedCell_ == chosenCell() &&
        screenStillShows(cellCopied_, screenX_, screenY_, width_, height_)) {
        return;
    }
    cellCopied_ =
        copyToScreen(*surface_, chosenCell() * cell, 0, width_, height_, screenX_, screenY_);
    copiedCell_ = chosenCell();
}

void Iconfig::buildCells(const CellsKey& key) {
    const int across = key.across;
    const int down = key.down;
    const Colour background = key.background;
    // Brightness is a percentage: 80 gives factor 0.8.
    const double factor = key.bright * 0.01;
    MyMem surface(surface_.get(), "Iconfig::set");
    Canvas& canvas = surface.canvas();
    Bitmap& bitmap = surface.bitmap();
    // The whole surface is filled first, so pixel (0, 0) holds the background that place uses as
    // its key. Without a second icon, that cell stays plain background.
    canvas.fillRect(0, 0, surfaceWidth, cell, background);
    const auto prepare = [&](int icon, int left) {
        // The result is ignored: an unknown id leaves the cell as background.
        drawIcon(icon, canvas, left, 0);
        for (int y = 0; y < down; ++y) {
            for (int x = left; x < left + across; ++x) {
                const Colour pixel = bitmap.pixel(x, y);
                // Background pixels are left exact, so dimming never blurs the key colour.
                if (pixel != background) {
                    bitmap.setPixel(x, y, dimmed(pixel, factor));
                }
            }
        }
    };
    prepare(key.firstIcon, 0);
    if (key.secondIcon != 0) {
        prepare(key.secondIcon, cell);
    }
    // A quarter turn anticlockwise: (x, y) goes to (2 * cell + y, across - 1 - x). With across 32,
    // the top-right pixel (31, 0) lands at (64, 0) and the top-left pixel (0, 0) at (64, 31).
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            bitmap.setPixel(2 * cell + y, across - 1 - x, bitmap.pixel(x, y));
            bitmap.setPixel(3 * cell + y, across - 1 - x, bitmap.pixel(cell + x, y));
        }
    }
    cells_ = key;
    cellsReady_ = true;
    // Zero makes the next copyCell copy, whatever the screen shows.
    cellCopied_ = 0;
}

void Iconfig::render(int /*whole*/) {
    if (shown_ != 0 && (state_ == onPanel || state_ == onGrey) && surface_ != nullptr) {
        copyCell(true);
    }
}

void Iconfig::refresh() {
    render(0);
}

void Iconfig::image() {
    render(1);
}

void Iconfig::setalt(int first) {
    // A non-zero first gives alternate 0, and chosenCell adds alternate to pick the second cell of
    // each pair.
    const int alternate = first != 0 ? 0 : 1;
    if (alternate != alternate_) {
        alternate_ = alternate;
        render(1);
    }
}

void Iconfig::place(Bitmap& target, double fx, double fy) {
    if (shown_ == 0) {
        return;
    }
    const auto* port = dynamic_cast<const Portfig*>(parent_);
    if (port == nullptr) {
        return;
    }
    if (surface_ == nullptr) {
        showMessageBox("Iconfig place CreateCompatibleDC failed");
        return;
    }
    const int cx = port->centreX();
    const int cy = port->centreY();
    // In landscape the logical axes turn: fx runs vertically and fy runs horizontally, with its
    // sign reversed.
    const double u = portrait_ != 0 ? fx : -fy;
    const double v = portrait_ != 0 ? fy : fx;
    // With cx 100, u 0.5 and width 32, left is 100 + 50 - 16 = 134; for top, a positive v moves
    // the icon up.
    const int left = cx + static_cast<int>(cx * u) - width_ / 2;
    const int top = cy - height_ / 2 - static_cast<int>(cy * v);
    // Every pixel equal to the filled background is treated as transparent.
    const Colour key = surface_->pixel(0, 0);
    const int column = chosenCell() * cell;
    for (int row = 0; row < height_; ++row) {
        for (int x = 0; x < width_; ++x) {
            const Colour pixel = surface_->pixel(column + x, row);
            if (pixel != key) {
                target.setPixel(left + x, top + row, pixel);
            }
        }
    }
}

}  // namespace corvan
