#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/bresenham.hpp"
#include "platform/ellipse_shape.hpp"

namespace corvan {

namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;

// Screen angle (counter-clockwise, y pointing down) of a point seen from a centre.
double screenAngle(double centreX, double centreY, double x, double y) {
    return std::atan2(centreY - y, x - centreX);
}

double turnFrom(double from, double to) {
    double turn = std::fmod(to - from, fullTurn);
    return turn < 0 ? turn + fullTurn : turn;
}

// The sweep of an arc from the radial through the start to the radial through the end.
struct Sweep {
    double start;
    double extent;  // (0, 2 pi]
    bool contains(double angle) const { return turnFrom(start, angle) <= extent + 1e-12; }
};

Sweep sweepOf(const EllipseShape& shape, int startX, int startY, int endX, int endY) {
    const double start = screenAngle(shape.centreX(), shape.centreY(), startX, startY);
    const double end = screenAngle(shape.centreX(), shape.centreY(), endX, endY);
    double extent = turnFrom(start, end);
    if (extent < 1e-12) {
        extent = fullTurn;
    }
    return {start, extent};
}

// The point where a radial meets the ellipse.
void pointOnEllipse(const EllipseShape& shape, double angle, double& x, double& y) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double a = shape.radiusX() - 0.5;
    const double b = shape.radiusY() - 0.5;
    const double denominator = std::sqrt((c * b) * (c * b) + (s * a) * (s * a));
    const double t = denominator > 0 ? a * b / denominator : 0;
    x = shape.centreX() + t * c;
    y = shape.centreY() - t * s;
}

// Position along an ellipse's outline, from the left end of its horizontal axis: the
// angle of the point on the unit circle the ellipse is stretched from, scaled to the
// length of the outline (Ramanujan's approximation of the perimeter).
Canvas::OutlinePosition alongEllipse(const EllipseShape& shape) {
    const double a = std::max(shape.radiusX(), 0.5);
    const double b = std::max(shape.radiusY(), 0.5);
    const double perimeter =
        std::numbers::pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
    const double centreX = shape.centreX();
    const double centreY = shape.centreY();
    return [=](int x, int y) {
        const double angle = std::atan2((y - centreY) / b, (x - centreX) / a);
        return (angle + std::numbers::pi) / fullTurn * perimeter;
    };
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target) {
    resetClip();
}

void Canvas::setClip(int left, int top, int right, int bottom) {
    clipLeft_ = std::max(left, 0);
    clipTop_ = std::max(top, 0);
    clipRight_ = std::min(right, target_.width());
    clipBottom_ = std::min(bottom, target_.height());
}

void Canvas::resetClip() {
    setClip(0, 0, target_.width(), target_.height());
}

Pen Canvas::selectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}

Brush Canvas::selectBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}

void Canvas::moveTo(int x, int y) {
    currentX_ = x;
    currentY_ = y;
}

void Canvas::plot(int x, int y, Colour colour) {
    if (x >= clipLeft_ && x < clipRight_ && y >= clipTop_ && y < clipBottom_) {
        target_.row(y)[x] = colour;
    }
}

void Canvas::setPixel(int x, int y, Colour colour) {
    plot(x, y, colour);
}

void Canvas::stamp(int x, int y) {
    if (pen_.style == PenStyle::none) {
        return;
    }
    const int width = std::max(pen_.width, 1);
    if (width == 1) {
        plot(x, y, pen_.colour);
        return;
    }
    // A round spot of the pen's width centred on the point; even widths lean up and left.
    const double centre = width % 2 == 0 ? -0.5 : 0.0;
    const double radiusSquared = (width / 2.0) * (width / 2.0);
    for (int dy = -(width / 2); dy <= (width - 1) / 2; ++dy) {
        for (int dx = -(width / 2); dx <= (width - 1) / 2; ++dx) {
            const double ex = dx - centre;
            const double ey = dy - centre;
            if (ex * ex + ey * ey <= radiusSquared) {
                plot(x + dx, y + dy, pen_.colour);
            }
        }
    }
}

bool Canvas::dotAt(double position) const {
    if (pen_.style != PenStyle::dot) {
        return true;
    }
    // Dots of three pixels for the thin pen, of the pen's width for wider ones.
    const double dash = pen_.width > 1 ? pen_.width : 3;
    return static_cast<long>(std::floor(position / dash)) % 2 == 0;
}

void Canvas::lineTo(int x, int y) {
    if (pen_.style != PenStyle::none) {
        const bool wide = pen_.width > 1;
        long step = 0;
        forEachLinePoint(currentX_, currentY_, x, y, wide, [&](int px, int py) {
            if (dotAt(static_cast<double>(step))) {
                stamp(px, py);
            }
            ++step;
        });
    }
    moveTo(x, y);
}

void Canvas::fillRect(int left, int top, int right, int bottom, Colour colour) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    left = std::max(left, clipLeft_);
    top = std::max(top, clipTop_);
    right = std::min(right, clipRight_);
    bottom = std::min(bottom, clipBottom_);
    for (int row = top; row < bottom; ++row) {
        std::fill(target_.row(row) + left, target_.row(row) + std::max(left, right), colour);
    }
}

template <typename Visit>
void Canvas::forEachEdgeRun(const std::vector<RowSpan>& rows, std::size_t i, Visit visit) {
    constexpr RowSpan none{1, 0};
    const RowSpan& row = rows[i];
    if (row.first > row.last) {
        return;
    }
    const RowSpan& up = i > 0 ? rows[i - 1] : none;
    const RowSpan& down = i + 1 < rows.size() ? rows[i + 1] : none;
    // Inside: all four neighbours belong, so the left and right ones and those above and
    // below, which the neighbour rows' spans decide.
    const int innerFirst = std::max({row.first + 1, up.first, down.first});
    const int innerLast = std::min({row.last - 1, up.last, down.last});
    if (innerFirst > innerLast) {
        visit(row.first, row.last);
        return;
    }
    if (row.first < innerFirst) {
        visit(row.first, innerFirst - 1);
    }
    if (innerLast < row.last) {
        visit(innerLast + 1, row.last);
    }
}

void Canvas::drawSpans(int top, const std::vector<RowSpan>& rows, const OutlinePosition& along) {
    constexpr RowSpan none{1, 0};
    if (!brush_.hollow) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowSpan& row = rows[i];
            const RowSpan& up = i > 0 ? rows[i - 1] : none;
            const RowSpan& down = i + 1 < rows.size() ? rows[i + 1] : none;
            const int innerFirst = std::max({row.first + 1, up.first, down.first});
            const int innerLast = std::min({row.last - 1, up.last, down.last});
            const int y = top + static_cast<int>(i);
            if (innerFirst <= innerLast) {
                fillRect(innerFirst, y, innerLast + 1, y + 1, brush_.colour);
            }
        }
    }
    // The outline last, so a wide pen covers the brush where they meet.
    const bool dotted = pen_.style == PenStyle::dot;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i);
        forEachEdgeRun(rows, i, [&](int first, int last) {
            for (int x = first; x <= last; ++x) {
                if (!dotted || dotAt(along(x, y))) {
                    stamp(x, y);
                }
            }
        });
    }
}

namespace {

std::vector<Canvas::RowSpan> ellipseRows(const EllipseShape& shape) {
    std::vector<Canvas::RowSpan> rows;
    rows.reserve(static_cast<std::size_t>(shape.bottom() - shape.top()));
    for (int y = shape.top(); y < shape.bottom(); ++y) {
        rows.push_back({shape.first(y), shape.last(y)});
    }
    return rows;
}

}  // namespace

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    // Along the top and bottom edges by the column, along the sides by the row.
    const auto along = [=](int x, int y) {
        return static_cast<double>(y == top || y == bottom - 1 ? x - left : y - top);
    };
    drawSpans(
        top, std::vector<RowSpan>(static_cast<std::size_t>(bottom - top), RowSpan{left, right - 1}),
        along);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    const EllipseShape shape(left, top, right, bottom);
    if (shape.empty()) {
        return;
    }
    drawSpans(shape.top(), ellipseRows(shape), alongEllipse(shape));
}

void Canvas::arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                 int endY) {
    const EllipseShape shape(left, top, right, bottom);
    if (shape.empty()) {
        return;
    }
    const Sweep sweep = sweepOf(shape, startX, startY, endX, endY);
    const std::vector<RowSpan> rows = ellipseRows(shape);
    const OutlinePosition along = alongEllipse(shape);
    const bool dotted = pen_.style == PenStyle::dot;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = shape.top() + static_cast<int>(i);
        forEachEdgeRun(rows, i, [&](int first, int last) {
            for (int x = first; x <= last; ++x) {
                if (sweep.contains(screenAngle(shape.centreX(), shape.centreY(), x, y)) &&
                    (!dotted || dotAt(along(x, y)))) {
                    stamp(x, y);
                }
            }
        });
    }
}

void Canvas::chord(int left, int top, int right, int bottom, int startX, int startY, int endX,
                   int endY) {
    const EllipseShape shape(left, top, right, bottom);
    if (shape.empty()) {
        return;
    }
    const Sweep sweep = sweepOf(shape, startX, startY, endX, endY);
    if (sweep.extent >= fullTurn) {
        ellipse(left, top, right, bottom);
        return;
    }
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    pointOnEllipse(shape, sweep.start, ax, ay);
    pointOnEllipse(shape, sweep.start + sweep.extent, bx, by);
    double mx = 0;
    double my = 0;
    pointOnEllipse(shape, sweep.start + sweep.extent / 2, mx, my);
    const auto side = [&](double x, double y) {
        return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    };
    const bool arcPositive = side(mx, my) >= 0;
    // A row of the ellipse cut by a straight line is still one run.
    std::vector<RowSpan> rows = ellipseRows(shape);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = shape.top() + static_cast<int>(i);
        RowSpan kept{1, 0};
        for (int x = rows[i].first; x <= rows[i].last; ++x) {
            const double s = side(x, y);
            if (arcPositive ? s >= -1e-9 : s <= 1e-9) {
                kept.first = kept.first > kept.last ? x : kept.first;
                kept.last = x;
            }
        }
        rows[i] = kept;
    }
    // Along the straight edge by the distance from its start, along the arc as the ellipse.
    const OutlinePosition onArc = alongEllipse(shape);
    const double length = std::hypot(bx - ax, by - ay);
    const auto along = [=](int x, int y) {
        if (length > 0 && std::abs(side(x, y)) / length < 1.0) {
            return ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length;
        }
        return onArc(x, y);
    };
    drawSpans(shape.top(), rows, along);
}

void Canvas::blit(int x, int y, int width, int height, const Bitmap& source, int sourceX,
                  int sourceY, BlitMode mode) {
    if (&source == &target_) {
        const Bitmap copy = source;  // overlapping rows must read the old pixels
        blit(x, y, width, height, copy, sourceX, sourceY, mode);
        return;
    }
    // Trim the rectangle so that both its source and its target lie inside.
    int left = std::max({x, clipLeft_, x - sourceX});
    int top = std::max({y, clipTop_, y - sourceY});
    int right = std::min({x + width, clipRight_, x - sourceX + source.width()});
    int bottom = std::min({y + height, clipBottom_, y - sourceY + source.height()});
    if (right <= left || bottom <= top) {
        return;
    }
    // Rows are often short (text cells, turned text lines): the pointers step row by row.
    const Colour* from = source.row(top - y + sourceY) + (left - x + sourceX);
    Colour* to = target_.row(top) + left;
    const std::size_t fromStride = source.stride();
    const std::size_t toStride = target_.stride();
    const auto count = static_cast<std::size_t>(right - left);
    for (int row = top; row < bottom; ++row, from += fromStride, to += toStride) {
        if (mode == BlitMode::copy) {
            std::memcpy(to, from, count * sizeof(Colour));  // two bitmaps: never overlapping
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                to[i] &= from[i];
            }
        }
    }
}

}  // namespace corvan
