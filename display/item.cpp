/*
 * Keeps a tree of screen figures, each with an optional offscreen surface, a frame and a border.
 * create links an item under its parent, then runs Form and createx. Form places the item on
 * screen for the orientation, makes its surface, draws the frame, renders it hidden and forms its
 * children. Show, refresh and shutdownWalk walk the child lists. Copies to the screen keep a
 * stamp, so innerStillOnScreen can tell whether the screen still shows the inner area.
 */
#include "display/item.hpp"

#include "config/adaptation.hpp"
#include "display/glyph_strips.hpp"
#include "display/glyph_table.hpp"
#include "display/my_mem.hpp"
#include "display/panel_palette.hpp"
#include "display/screen.hpp"

namespace corvan {

namespace {
// Larger surfaces than this are refused like a failed bitmap creation: a bad configured size
// must not take the memory of the cockpit computer.
constexpr long maxSurfacePixels = 16L * 1024 * 1024;
}  // namespace

// Each character is a palette shade (0 to 4) for one half of a frame ring, and two characters make
// one ring: "1403" draws two rings. Styles 0, 9 and noSurfaceStyle have no frame, and unknown
// styles frame like style 7.
const char* frameString(int style) {
    switch (style) {
        case 0:
        case 9:
        case Item::noSurfaceStyle:
            return "";
        case 1:
            return "1403223041";
        case 2:
            return "1403";
        case 3:
            return "30";
        case 4:
            return "3041";
        case 5:
            return "303041";
        case 6:
            return "30223041";
        case 7:
            return "44";
        case 8:
            return "3044";
        default:
            return "44";
    }
}

// The destructor unlinks this item from the parent's singly linked list by walking the links.
// Children are orphaned, not deleted.
Item::~Item() {
    if (parent_ != nullptr) {
        for (Item** link = &parent_->firstChild_; *link != nullptr; link = &(*link)->next_) {
            if (*link == this) {
                *link = next_;
                break;
            }
        }
    }
    for (Item* child = firstChild_; child != nullptr; child = child->next_) {
        child->parent_ = nullptr;
    }
}

int Item::create(int style, int x, int y, int width, int height, Item* parent) {
    loadFontOnce();
    portrait_ = theAdaptation().portrait;
    // Only an item already linked to a parent is refused here; an item created without a parent
    // can be created again.
    if (parent_ != nullptr) {
        showMessageBox("Object already created");
        return 0;
    }
    parent_ = parent;
    // New children are pushed at the front, so each child list runs from newest to oldest.
    if (parent_ != nullptr) {
        next_ = parent_->firstChild_;
        parent_->firstChild_ = this;
    }
    style_ = style;
    x_ = x;
    y_ = y;
    logicalWidth_ = width;
    logicalHeight_ = height;
    // createx comes after Form, so an override such as Iconfig's replaces the surface Form made.
    if (Form(portrait_) == 0) {
        return 0;
    }
    return createx();
}

bool Item::makeSurface(int width, int height) {
    // The old surface is released and the change announced before the size check, so a refused
    // size leaves the item with no surface.
    surface_.reset();
    surfaceChanged();
    // 4096 x 4096 (exactly 16M pixels) is allowed; 4097 x 4096 is refused.
    if (width < 0 || height < 0 || static_cast<long>(width) * height > maxSurfacePixels) {
        return false;
    }
    surface_ = std::make_unique<Bitmap>(width, height);
    return true;
}

int Item::Form(int portrait) {
    portrait_ = portrait;
    int originX = 0;
    int originY = 0;
    int innerWidth = logicalWidth_;
    // A child's origin is its parent's screen position inside the parent's border. innerWidth is
    // the parent's inner logical width, which the landscape mapping needs.
    if (parent_ != nullptr) {
        originX = parent_->screenX_ + parent_->border_;
        originY = parent_->screenY_ + parent_->border_;
        innerWidth = parent_->logicalWidth_ - 2 * parent_->border_;
    } else {
        // The root brings colour and orientation changes to every figure.
        rebuildPaletteAndStrips(portrait != 0);
    }
    if (portrait != 0) {
        screenX_ = originX + x_;
        screenY_ = originY + y_;
        width_ = logicalWidth_;
        height_ = logicalHeight_;
    } else {
        // In landscape, logical x and y swap. With innerWidth 200, x 10 and width 50, the screen y
        // offset is 140, so the logical left edge ends up at the bottom. Width and height swap
        // too.
        screenX_ = originX + y_;
        screenY_ = originY + innerWidth - x_ - logicalWidth_;
        width_ = logicalHeight_;
        height_ = logicalWidth_;
    }
    if (style_ == noSurfaceStyle) {
        // Such an item returns before its children are formed here.
        return 1;
    }
    if (!makeSurface(width_, height_)) {
        showMessageBox("Item Form CreateCompatibleBitmap failed");
        return 0;
    }
    doframe(frameString(style_));
    // shown_ is cleared while rendering so that render only fills the surface without copying it
    // to the screen; the old value is then restored.
    const int wasShown = shown_;
    shown_ = 0;
    render(0);
    shown_ = wasShown;
    // Children are formed after their parent because their origin reads the parent's screenX_ and
    // border_.
    for (Item* child = firstChild_; child != nullptr; child = child->next_) {
        if (child->Form(portrait) == 0) {
            return 0;
        }
    }
    return 1;
}

// The first half of each ring draws two sides from the corner opposite the light, the second half
// draws the other two, and border_ then grows by one. A digit character switches the pen shade
// first. "1403" draws rings in shades 1/4 and 0/3 and leaves border_ at 2. Landscape starts from a
// different corner so the lit sides match the turned screen.
void Item::doframe(const char* frame) {
    border_ = 0;
    MyMem surface(surface_.get(), "Item::doframe");
    PenHolder pen(surface);
    pen.set(PenStyle::solid, 1, panelPalette().shade(2));
    Canvas& canvas = surface.canvas();
    const int w = width_;
    const int h = height_;
    bool firstHalf = true;
    for (const char* c = frame; *c != '\0'; ++c, firstHalf = !firstHalf) {
        if (*c >= '0' && *c <= '4') {
            pen.set(PenStyle::solid, 1, panelPalette().shade(*c - '0'));
        }
        const int k = border_;
        if (portrait_ != 0) {
            if (firstHalf) {
                canvas.moveTo(k, h - k - 1);
                canvas.lineTo(k, k);
                canvas.lineTo(w - k - 1, k);
            } else {
                canvas.lineTo(w - k - 1, h - k - 1);
                canvas.lineTo(k - 1, h - k - 1);
                border_ = k + 1;
            }
        } else {
            if (firstHalf) {
                canvas.moveTo(w - k - 1, h - k - 1);
                canvas.lineTo(k, h - k - 1);
                canvas.lineTo(k, k);
            } else {
                canvas.lineTo(w - k - 1, k);
                canvas.lineTo(w - k - 1, h - k);
                border_ = k + 1;
            }
        }
    }
}

// Hidden items are skipped together with all their children.
void Item::refresh() {
    if (shown_ == 0) {
        return;
    }
    render(1);
    for (Item* child = firstChild_; child != nullptr; child = child->next_) {
        child->refresh();
    }
}

void Item::render(int /*whole*/) {
    if (surface_ == nullptr) {
        return;  // never formed
    }
    {
        MyMem surface(surface_.get(), "Item::render");
        // Only the area inside the border is filled, so the frame survives.
        surface.canvas().fillRect(border_, border_, width_ - border_, height_ - border_,
                                  panelPalette().shade(2));
    }
    if (shown_ != 0) {
        copySurfaceToScreen(0, 0, width_, height_);
    }
}

void Item::Show(int on, int draw) {
    shown_ = on;
    if (on != 0 && draw != 0) {
        image();
    }
    for (Item* child = firstChild_; child != nullptr; child = child->next_) {
        // Children take the same shown flag as this item.
        child->Show(shown_, draw);
    }
}

void Item::image() {
    copySurfaceToScreen(0, 0, width_, height_);
}

void Item::shutdown() {}

int Item::createx() {
    return 1;
}

// Children are shut down before their parent.
void Item::shutdownWalk() {
    for (Item* child = firstChild_; child != nullptr; child = child->next_) {
        child->shutdownWalk();
    }
    shutdown();
}

void Item::copySurfaceToScreen(int x, int y, int width, int height) const {
    if (surface_ == nullptr) {
        return;
    }
    const ScreenStamp stamp =
        copyToScreen(*surface_, x, y, width, height, screenX_ + x, screenY_ + y);
    // The stamp counts for innerStillOnScreen only when the copied rectangle covers the whole
    // inner area.
    if (x <= border_ && y <= border_ && x + width >= width_ - border_ &&
        y + height >= height_ - border_) {
        innerCopied_ = stamp;
    }
}

void Item::copyRestOfInnerToScreen(int x, int y, int width, int height) const {
    if (surface_ != nullptr) {
        // The stamp is recorded whatever the rectangle, marking the whole inner area as copied.
        innerCopied_ = copyToScreen(*surface_, x, y, width, height, screenX_ + x, screenY_ + y);
    }
}

bool Item::innerStillOnScreen() const {
    // A zero stamp means the inner area was never copied in full.
    return innerCopied_ != 0 &&
           screenStillShows(innerCopied_, screenX_ + border_, screenY_ + border_,
                            width_ - 2 * border_, height_ - 2 * border_);
}

void Item::copyInnerToScreen() const {
    copySurfaceToScreen(border_, border_, width_ - 2 * border_, height_ - 2 * border_);
}

}  // namespace corvan
