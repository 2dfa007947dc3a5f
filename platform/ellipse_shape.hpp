#pragma once

#include <vector>

namespace corvan {

// The pixels of an ellipse filling the box [left, right) x [top, bottom), row by row: a pixel
// belongs when its centre lies inside the ellipse that touches the box's outer edges. Rows
// are convex spans, so the outline is the set of member pixels with a 4-neighbour outside.
class EllipseShape {
  public:
    EllipseShape(int left, int top, int right, int bottom);

    bool empty() const { return spans_.empty(); }
    int top() const { return top_; }
    int bottom() const { return top_ + static_cast<int>(spans_.size()); }  // exclusive
    bool contains(int x, int y) const;
    // Span of row y; first > last when the row is empty.
    int first(int y) const;
    int last(int y) const;

    double centreX() const { return centreX_; }
    double centreY() const { return centreY_; }
    double radiusX() const { return radiusX_; }
    double radiusY() const { return radiusY_; }

  private:
    struct Span {
        int first;
        int last;
    };
    int top_ = 0;
    double centreX_ = 0;
    double centreY_ = 0;
    double radiusX_ = 0;
    double radiusY_ = 0;
    std::vector<Span> spans_;
};

}  // namespace corvan
