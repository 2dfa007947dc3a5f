#pragma once

#include <string>

#include "display/glyph_strips.hpp"
#include "display/item.hpp"
#include "platform/pixel_box.hpp"

namespace corvan {

// One line of text in the bitmap font. Marks choose the look: start -1 plain (panel colour);
// start >= 0 with end 0 greyed; otherwise selected, and with end > start the characters
// start .. end - 1 stand out on the digit colour (the edit cursor of a selected field).
class Textfig : public Item {
  public:
    int Form(int portrait) override;
    int createx() override;
    void render(int whole) override;
    void Show(int on, int draw) override;

    // Keeps the marks and at most capacity characters, then draws.
    void settext(const std::string& text, int markStart, int markEnd);
    // Plain text, kept without drawing.
    void settext(const std::string& text);
    void setmark(int markStart, int markEnd);
    // Draws the text plain into another surface with the figure's layout placed at (x, y).
    void flash(Bitmap& target, int x, int y);

    const std::string& text() const { return text_; }
    int capacity() const { return capacity_; }
    int markStart() const { return markStart_; }
    int markEnd() const { return markEnd_; }
    int textX() const { return textX_; }
    int textY() const { return textY_; }
    int glyphBox() const { return glyphBox_; }

  private:
    // What the surface shows: the same again needs no drawing.
    struct Drawn {
        std::string text;
        int markStart = 0;
        int markEnd = 0;
        Colour fill = 0;
        unsigned strips = 0;
        int cxa = 0;
    };

    void store(const std::string& text);
    // Draws the text; changesOnly: only the cells that differ from what was drawn. Gives
    // the part of the surface drawn.
    PixelBox drawText(Strip strip, Colour fill, bool changesOnly);

    int textX_ = 0;
    int textY_ = 0;
    int glyphBox_ = 0;
    int markStart_ = 0;
    int markEnd_ = 0;
    int capacity_ = 0;
    std::string text_;
    Drawn drawn_;
    bool drawnValid_ = false;
};

}  // namespace corvan
