/*
 * Draws one line of bitmap-font text into the figure's own surface and copies it to the screen.
 * createx sizes the glyph box and character capacity from the adaptation's font. settext and
 * setmark store text and marks. render picks the strip and fill from the marks. drawText then
 * repaints either everything or only the cells that differ from drawn_, the record of what the
 * surface holds. Form and createx invalidate that record, so the next render repaints whole. flash
 * draws the plain text into another bitmap.
 */
#include "display/textfig.hpp"

#include <algorithm>

#include "config/adaptation.hpp"
#include "display/glyph_copy.hpp"
#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"

namespace corvan {

int Textfig::Form(int portrait) {
    drawnValid_ = false;  // a new surface and perhaps a new orientation
    return Item::Form(portrait);
}

int Textfig::createx() {
    drawnValid_ = false;
    const Adaptation& adaptation = theAdaptation();
    // The glyph box is the font height clipped to the space inside the borders. textY_ then
    // centres it: a height of 26 with a box of 16 gives (26 - 16 + 1) / 2 = 5.
    glyphBox_ = std::min(logicalHeight_ - 2 * border_, adaptation.cya);
    textX_ = border_ + 2;
    textY_ = (logicalHeight_ - glyphBox_ + 1) / 2;
    // The capacity counts the whole characters between the borders less a 2-pixel margin. A width
    // of 416 with border 2 and cxa 10 gives (416 - 4 - 2) / 10 = 41. A zero cxa gives 0.
    capacity_ =
        adaptation.cxa > 0 ? std::max((logicalWidth_ - 2 * border_ - 2) / adaptation.cxa, 0) : 0;
    markStart_ = 0;
    markEnd_ = 0;
    text_.clear();
    text_.reserve(static_cast<std::size_t>(capacity_));
    return 1;
}

void Textfig::store(const std::string& text) {
    // Text longer than the capacity is cut at the capacity.
    text_.assign(text, 0, std::min(text.size(), static_cast<std::size_t>(capacity_)));
}

void Textfig::settext(const std::string& text, int markStart, int markEnd) {
    markStart_ = markStart;
    markEnd_ = markEnd;
    store(text);
    render(0);
}

void Textfig::settext(const std::string& text) {
    // A start of -1 selects the plain panel look on the next render.
    markStart_ = -1;
    markEnd_ = 0;
    store(text);
}

void Textfig::setmark(int markStart, int markEnd) {
    markStart_ = markStart;
    markEnd_ = markEnd;
    render(0);
}

void Textfig::render(int whole) {
    if (surface_ == nullptr) {
        return;  // never formed: nothing to draw into
    }
    const Adaptation& adaptation = theAdaptation();
    // Start below 0 gives the plain look and an end of 0 gives the grey look. Any other pair gives
    // the selected look.
    Strip strip = Strip::select;
    Colour fill = adaptation.col_select;
    if (markStart_ < 0) {
        strip = Strip::panel;
        fill = adaptation.col_panel;
    } else if (markEnd_ == 0) {
        strip = Strip::grey;
        fill = panelPalette().shade(2);
    }
    // Pages put their lines again on every fix, mostly unchanged or changed in a few
    // characters: only those cells are drawn again.
    const bool sameLook = drawnValid_ && drawn_.markStart == markStart_ &&
                          drawn_.markEnd == markEnd_ && drawn_.fill == fill &&
                          drawn_.strips == stripGeneration() && drawn_.cxa == adaptation.cxa;
    // Whether the screen shows the surface as it is before this drawing.
    const bool screenCurrent = shown_ != 0 && whole == 0 && innerStillOnScreen();
    // An empty box means nothing needs copying.
    PixelBox changed;
    // With the same look, only differing cells are drawn. A change of look repaints the whole
    // inside.
    if (!sameLook || drawn_.text != text_) {
        changed = drawText(strip, fill, sameLook);
    }
    // Hidden figures still draw, so the surface is current when Show copies it.
    if (shown_ == 0) {
        return;
    }
    if (whole != 0) {
        copySurfaceToScreen(0, 0, width_, height_);
    } else if (!screenCurrent) {
        copyInnerToScreen();
    } else if (!changed.empty()) {
        // Only the cells drawn again: on a turned display a line is many short rows.
        copyRestOfInnerToScreen(changed.left, changed.top, changed.width(), changed.height());
    }
}

PixelBox Textfig::drawText(Strip strip, Colour fill, bool changesOnly) {
    const Adaptation& adaptation = theAdaptation();
    // highlight is the next index where the strip switches. It starts at markStart_ and then
    // becomes markEnd_. An end not past the start gives no highlight.
    int highlight = markEnd_ > markStart_ ? markStart_ : -1;
    bool inHighlight = false;

    const Bitmap* glyphs = &openStrip(strip);
    surfaceChanged();
    PixelBox changed;
    if (!changesOnly) {
        changed = {border_, border_, width_ - border_, height_ - border_};
    }
    {
        MyMem surface(surface_.get(), "Textfig::render");
        Canvas& canvas = surface.canvas();
        if (!changesOnly) {
            canvas.fillRect(border_, border_, width_ - border_, height_ - border_, fill);
        }
        const bool upright = portrait_ != 0;
        // Turned, the text runs upward: x stays at textY_ and y starts at height_ - cxa - textX_,
        // falling by cxa per character.
        const int originX = upright ? textX_ : textY_;
        const int originY = upright ? textY_ : height_ - adaptation.cxa - textX_;
        const std::string& before = drawn_.text;
        // Cells past the end of a shorter new text must be blanked: going from "12345" to "123"
        // repaints cells 3 and 4.
        const size_t cells = changesOnly ? std::max(text_.size(), before.size()) : text_.size();
        for (size_t c = 0; c < cells; ++c) {
            const int i = static_cast<int>(c);
            // Cells past the new text never switch strips.
            if (i == highlight && c < text_.size()) {
                inHighlight = !inHighlight;
                glyphs = &openStrip(inHighlight ? Strip::digit : Strip::select);
                highlight = inHighlight ? markEnd_ : -1;
            }
            const int step = i * adaptation.cxa;
            const int x = upright ? originX + step : originX;
            const int y = upright ? originY : originY - step;
            if (changesOnly) {
                // A cell whose character is unchanged keeps its pixels.
                if (c < text_.size() && c < before.size() && text_[c] == before[c]) {
                    continue;
                }
                // The cell as the whole fill left it, then its glyph.
                const PixelBox cell{
                    std::max(x, border_), std::max(y, border_),
                    std::min(x + (upright ? adaptation.cxa : glyphBox_), width_ - border_),
                    std::min(y + (upright ? glyphBox_ : adaptation.cxa), height_ - border_)};
                canvas.fillRect(cell.left, cell.top, cell.right, cell.bottom, fill);
                changed.add(cell);
            }
            if (c < text_.size()) {
                copyGlyphs(canvas, *glyphs, std::string_view(text_).substr(c, 1), x, y, glyphBox_,
                           upright);
            }
        }
    }
    // The record is kept only after a full or partial draw, for the next sameLook test.
    drawn_.text = text_;
    drawn_.markStart = markStart_;
    drawn_.markEnd = markEnd_;
    drawn_.fill = fill;
    drawn_.strips = stripGeneration();
    drawn_.cxa = adaptation.cxa;
    drawnValid_ = true;
    return changed;
}

void Textfig::Show(int on, int draw) {
    // Visibility alone draws nothing new: the surface is copied as it is.
    shown_ = on;
    if (on != 0 && draw != 0) {
        copySurfaceToScreen(0, 0, width_, height_);
    }
}

void Textfig::flash(Bitmap& target, int x, int y) {
    const Adaptation& adaptation = theAdaptation();
    const Bitmap& glyphs = openStrip(Strip::panel);
    MyMem surface(&target, "Textfig::flash");
    Canvas& canvas = surface.canvas();
    if (portrait_ != 0) {
        canvas.fillRect(x + border_, y + border_, x + width_ - border_, y + height_ - border_,
                        adaptation.col_panel);
        copyGlyphs(canvas, glyphs, text_, x + textX_, y + textY_, glyphBox_, true);
    } else {
        const int left = y;
        const int top = x - 40;
        canvas.fillRect(left + border_, top + border_, left + width_ - border_,
                        top + height_ - border_, adaptation.col_panel);
        copyGlyphs(canvas, glyphs, text_, left + textY_, top + height_ - adaptation.cxa - textX_,
                   glyphBox_, false);
    }
}

}  // namespace corvan
