/*
 * Places side windows in a column below the anchor's top-left corner, and shows or hides them.
 * Each setVisible call first refreshes the remembered frame margins from any side window that is
 * already framed. Only on a window's first showing does it then move that window to its slot,
 * which adds up the framed heights of the windows ahead of it in order.
 */
#include "planner/side_window_stack.hpp"

#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace corvan::planner {

namespace {

// A gap between the map's corner and the first frame.
constexpr int kInset = 2;

// Null until the window manager has framed the window.
QMargins frameOf(const QWidget& widget) {
    const QWindow* handle = widget.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

SideWindowStack::SideWindowStack(QWidget& anchor, std::vector<QWidget*> order)
    : anchor_(anchor), order_(std::move(order)), placed_(order_.size(), false) {}

void SideWindowStack::setVisible(QWidget& window, bool visible) {
    for (const QWidget* side : order_) {
        // The loop keeps overwriting, so the last framed window in order sets the guess.
        if (const QMargins margins = frameOf(*side); !margins.isNull()) {
            frame_ = margins;
        }
    }
    const auto found = std::find(order_.begin(), order_.end(), &window);
    // Windows missing from order are shown or hidden but never moved.
    if (visible && !window.isVisible() && found != order_.end()) {
        const auto index = static_cast<size_t>(found - order_.begin());
        // placed_ stops a later showing from moving a window the user has since dragged.
        if (!placed_[index]) {
            placed_[index] = true;
            window.move(slot(static_cast<int>(index)));  // the frame's top-left corner
        }
    }
    window.setVisible(visible);
}

QPoint SideWindowStack::slot(int index) const {
    const QMargins margins = frame();
    const QPoint corner = anchor_.mapToGlobal(QPoint(kInset, kInset));
    int y = corner.y();
    for (int i = 0; i < index && i < static_cast<int>(order_.size()); ++i) {
        // Example: with margins top 30 and bottom 5, and a first window 100 high, slot 1 lies 135
        // below the corner.
        y += margins.top() + order_[static_cast<size_t>(i)]->height() + margins.bottom();
    }
    return {corner.x(), y};
}

QMargins SideWindowStack::frame() const {
    return frame_.isNull() ? frameOf(*anchor_.window()) : frame_;
}

}  // namespace corvan::planner
