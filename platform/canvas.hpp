#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/bitmap.hpp"

namespace corvan {

enum class PenStyle { solid, dot, none };

struct Pen {
    PenStyle style = PenStyle::solid;
    int width = 1;
    Colour colour = 0;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    bool hollow = false;
    Colour colour = rgb(255, 255, 255);
    static Brush solid(Colour colour) { return {false, colour}; }
    static Brush none() { return {true, 0}; }
    bool operator==(const Brush&) const = default;
};

// copy: the source replaces the target; sourceAnd: target := target AND source, so only the
// dark parts of the source darken the target (black ink on a coloured cell).
enum class BlitMode { copy, sourceAnd };

// A drawing surface over a bitmap with the behaviour of a classic device context: a current
// point, one pen and one brush, rectangles given as left, top and exclusive right, bottom.
// Lines include their start and exclude their end. Everything is clipped to the bitmap and
// to an optional clip rectangle. A fresh canvas has a solid black pen of width 1 and a solid
// white brush.
class Canvas {
  public:
    // One row of a convex shape, first to last inclusive; empty when first > last.
    struct RowSpan {
        int first;
        int last;
    };

    // Where a pixel of an outline lies along it, in pixels from where the outline starts:
    // a dotted pen draws the dots of an outline by it.
    using OutlinePosition = std::function<double(int x, int y)>;

    explicit Canvas(Bitmap& target);

    Bitmap& target() { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    // Restricts drawing to [left, right) x [top, bottom) within the bitmap.
    void setClip(int left, int top, int right, int bottom);
    void resetClip();
    struct Clip {
        int left, top, right, bottom;
    };
    Clip clip() const { return {clipLeft_, clipTop_, clipRight_, clipBottom_}; }

    // Each returns the one it replaces.
    Pen selectPen(const Pen& pen);
    Brush selectBrush(const Brush& brush);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }

    void moveTo(int x, int y);
    void lineTo(int x, int y);  // moves the current point to (x, y)
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }

    void setPixel(int x, int y, Colour colour);
    Colour pixel(int x, int y) const { return target_.pixel(x, y); }

    // [left, right) x [top, bottom) in one colour, no outline.
    void fillRect(int left, int top, int right, int bottom, Colour colour);
    // Outline with the pen, inside with the brush.
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    // The part of the ellipse's outline from the radial through (startX, startY)
    // counter-clockwise (as seen on the screen) to the radial through (endX, endY); equal
    // radials make the whole outline.
    void arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    // The arc closed by a straight line between its ends, filled with the brush.
    void chord(int left, int top, int right, int bottom, int startX, int startY, int endX,
               int endY);

    // Block transfer of width x height pixels from source (sourceX, sourceY) to (x, y).
    // Parts outside either bitmap (or the clip) are left out.
    void blit(int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY,
              BlitMode mode = BlitMode::copy);

  private:
    void plot(int x, int y, Colour colour);
    // One point of the pen's path: a pixel, or a round spot for a wide pen.
    void stamp(int x, int y);
    // Whether the dotted pen inks the point at a position along its path.
    bool dotAt(double position) const;
    // Fills a shape given as one span per row of [top, bottom) with the brush and draws its
    // outline (the pixels with a 4-neighbour outside the shape) with the pen. Only the
    // spans are visited, never the whole bounding box.
    void drawSpans(int top, const std::vector<RowSpan>& rows, const OutlinePosition& along);
    // The outline pixels of row index i of a shape: one or two runs of its span.
    template <typename Visit>
    static void forEachEdgeRun(const std::vector<RowSpan>& rows, std::size_t i, Visit visit);

    Bitmap& target_;
    int clipLeft_ = 0;
    int clipTop_ = 0;
    int clipRight_ = 0;
    int clipBottom_ = 0;
    Pen pen_;
    Brush brush_;
    int currentX_ = 0;
    int currentY_ = 0;
};

}  // namespace corvan
