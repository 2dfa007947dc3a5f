/*
 * Opens canvases on bitmaps for one drawing step, and swaps pens and brushes in and out of them,
 * putting back whatever was selected before.
 */
#include "display/my_mem.hpp"

#include "display/screen.hpp"

namespace corvan {

MyMem::MyMem(Bitmap* bitmap, const std::string& name) {
    if (!haveScreen()) {
        endProgram(name + " MyMem Create failed");
    }
    if (bitmap == nullptr) {
        endProgram(name + " MyMem Select failed");
    }
    canvas_.emplace(*bitmap);
}

PenHolder::PenHolder(MyMem& surface)
    : canvas_(&surface.canvas()), previous_(canvas_->selectPen({PenStyle::solid, 1, 0})) {}

PenHolder::~PenHolder() {
    end();
}

void PenHolder::set(PenStyle style, int width, Colour colour) {
    if (canvas_ != nullptr) {
        canvas_->selectPen({style, width, colour});
    }
}

void PenHolder::end() {
    if (canvas_ != nullptr) {
        // Nulling the canvas makes end run only once: the destructor after an explicit end, and
        // any later set, do nothing.
        canvas_->selectPen(previous_);
        canvas_ = nullptr;
    }
}

BrushHolder::BrushHolder(MyMem& surface)
    : canvas_(&surface.canvas()), previous_(canvas_->selectBrush(Brush::solid(0))) {}

BrushHolder::~BrushHolder() {
    end();
}

void BrushHolder::set(Colour colour) {
    if (canvas_ != nullptr) {
        canvas_->selectBrush(Brush::solid(colour));
    }
}

void BrushHolder::end() {
    if (canvas_ != nullptr) {
        canvas_->selectBrush(previous_);
        canvas_ = nullptr;
    }
}

}  // namespace corvan
