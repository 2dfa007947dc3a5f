#pragma once

#include <optional>
#include <string>

#include "platform/canvas.hpp"

namespace corvan {

// A drawing surface opened on one bitmap for one drawing step. The name ("Item::render")
// only appears in the failure message: without a screen to be compatible with, or without a
// bitmap, the program cannot draw and ends.
class MyMem {
  public:
    MyMem(Bitmap* bitmap, const std::string& name);
    MyMem(const MyMem&) = delete;
    MyMem& operator=(const MyMem&) = delete;

    Canvas& canvas() { return *canvas_; }
    Bitmap& bitmap() { return canvas_->target(); }

  private:
    std::optional<Canvas> canvas_;
};

// Selects pens into a surface for one drawing step and puts the one it found back at the
// end (or when it goes out of scope). It starts with a solid black pen of width 1.
class PenHolder {
  public:
    explicit PenHolder(MyMem& surface);
    ~PenHolder();
    PenHolder(const PenHolder&) = delete;
    PenHolder& operator=(const PenHolder&) = delete;

    void set(PenStyle style, int width, Colour colour);
    void end();

  private:
    Canvas* canvas_;
    Pen previous_;
};

// The same for solid brushes; it starts with a black one.
class BrushHolder {
  public:
    explicit BrushHolder(MyMem& surface);
    ~BrushHolder();
    BrushHolder(const BrushHolder&) = delete;
    BrushHolder& operator=(const BrushHolder&) = delete;

    void set(Colour colour);
    void end();

  private:
    Canvas* canvas_;
    Brush previous_;
};

}  // namespace corvan
