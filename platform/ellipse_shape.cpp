/*
 * Computes, for each row, the inclusive span of pixels whose centres fall inside the ellipse
 * inscribed in the box. A box less than one pixel wide or high stays empty. The constructor builds
 * all spans once, and first, last and contains then only index them, giving an empty span outside
 * the rows.
 */
#include "platform/ellipse_shape.hpp"

#include <algorithm>
#include <cmath>

namespace corvan {

namespace {
// Guards the comparisons against rounding when a pixel centre lies exactly on the edge.
constexpr double edgeTolerance = 1e-9;
}  // namespace

EllipseShape::EllipseShape(int left, int top, int right, int bottom) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    top_ = top;
    // The centre is the middle of the pixel centres: a box from 0 to 4 gives centre 1.5 and radius
    // 2.
    centreX_ = (left + right - 1) / 2.0;
    centreY_ = (top + bottom - 1) / 2.0;
    radiusX_ = (right - left) / 2.0;
    radiusY_ = (bottom - top) / 2.0;
    spans_.reserve(static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        const double dy = (y - centreY_) / radiusY_;
        const double rest = 1.0 - dy * dy;
        // Rows beyond the ellipse still get an empty span, so every row has an entry and bottom
        // stays exclusive.
        if (rest < -edgeTolerance) {
            spans_.push_back({1, 0});
            continue;
        }
        const double half = radiusX_ * std::sqrt(std::max(rest, 0.0));
        const int first = static_cast<int>(std::ceil(centreX_ - half - edgeTolerance));
        const int last = static_cast<int>(std::floor(centreX_ + half + edgeTolerance));
        // Clamping keeps each span inside the box.
        spans_.push_back({std::max(first, left), std::min(last, right - 1)});
    }
}

int EllipseShape::first(int y) const {
    if (y < top_ || y >= bottom()) {
        return 1;
    }
    return spans_[static_cast<std::size_t>(y - top_)].first;
}

int EllipseShape::last(int y) const {
    if (y < top_ || y >= bottom()) {
        return 0;
    }
    return spans_[static_cast<std::size_t>(y - top_)].last;
}

bool EllipseShape::contains(int x, int y) const {
    return x >= first(y) && x <= last(y);
}

}  // namespace corvan
