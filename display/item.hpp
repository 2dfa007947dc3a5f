#pragma once

#include <memory>

#include "display/screen.hpp"
#include "platform/bitmap.hpp"

namespace corvan {

// A figure: a rectangle of the display with an off-screen surface of its own size, linked
// into a tree. Layout is logical (always upright, 480 x 640); when the display is mounted
// turned, every figure is drawn a quarter turn counter-clockwise onto the landscape screen.
// Children are members of their parent object; the links own nothing. A new child goes to
// the head of its parent's list, and every walk over children follows that order.
class Item {
  public:
    // Frame style 10: no surface of the figure's own making; Form only positions it.
    static constexpr int noSurfaceStyle = 10;

    Item() = default;
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Attaches the figure to the tree, forms it and creates its children. 1 on success.
    int create(int style, int x, int y, int width, int height, Item* parent);

    virtual int Form(int portrait);
    virtual void refresh();
    virtual void render(int whole);
    virtual void Show(int on, int draw);
    virtual void image();
    virtual void shutdown();
    virtual int createx();

    // Shuts down every child (depth first, in list order), then the figure itself.
    void shutdownWalk();

    int portrait() const { return portrait_; }
    int width() const { return width_; }  // surface size on the screen
    int height() const { return height_; }
    int screenX() const { return screenX_; }
    int screenY() const { return screenY_; }
    int x() const { return x_; }  // logical, inside the parent's inner area
    int y() const { return y_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    int border() const { return border_; }
    int style() const { return style_; }
    int shown() const { return shown_; }
    Item* parent() const { return parent_; }
    Item* firstChild() const { return firstChild_; }
    Item* nextSibling() const { return next_; }
    Bitmap* surface() const { return surface_.get(); }

  protected:
    // Draws the bevelled frame rings of a frame string and sets the border to their count.
    void doframe(const char* frame);
    // Copies a part of the surface to the same place of the figure on the screen.
    void copySurfaceToScreen(int x, int y, int width, int height) const;
    void copyInnerToScreen() const;
    // True when the screen still shows the inner area as last copied: a figure whose surface
    // did not change since may leave the copy out.
    bool innerStillOnScreen() const;
    // The surface changed: its next copy is needed whatever the screen shows.
    void surfaceChanged() { innerCopied_ = 0; }
    // Copies the part of the inner area that changed while the screen showed the rest as
    // it is (innerStillOnScreen() was true before the change).
    void copyRestOfInnerToScreen(int x, int y, int width, int height) const;
    // A new surface of the figure's size; false (and no surface) when it cannot be made.
    bool makeSurface(int width, int height);

    int portrait_ = 0;
    Item* next_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int screenX_ = 0;
    int screenY_ = 0;
    int x_ = 0;
    int y_ = 0;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    int border_ = 0;
    int style_ = 0;
    std::unique_ptr<Bitmap> surface_;
    int shown_ = 0;
    Item* parent_ = nullptr;
    Item* firstChild_ = nullptr;

  private:
    mutable ScreenStamp innerCopied_ = 0;  // the last copy of at least the inner area
};

// The frame string of a style: each pair of characters is one ring, the first colouring the
// logical top and left, the second the right and bottom; digits choose the panel shade.
const char* frameString(int style);

}  // namespace corvan
