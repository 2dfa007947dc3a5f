/*
 * Turns the map pane's Qt paint, resize, mouse, wheel and key events into calls on the shared
 * PlannerView, and reports back through the callbacks the window sets. Each change the widget
 * makes to the view goes through changed(), which schedules a repaint and then calls onChanged. A
 * middle press, or a left press in the move mode, is held until release: moving past kDragDots
 * makes it a pan, and otherwise a left release becomes the click that an ordinary left press makes
 * at once. The wheel keeps leftover eighths between events.
 */
#include "planner/map_widget.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>

#include "planner/qt_map_painter.hpp"

namespace corvan::planner {

namespace {

// Manhattan distance in pixels a held button must travel before the press counts as a drag; the
// test is strictly greater, so a wobble of 2 across and 2 down (sum 4) is still a click.
constexpr int kDragDots = 4;
constexpr int kEighthsPerNotch = 120;

}  // namespace

MapWidget::MapWidget(PlannerView& view, QMenu& popup, QWidget* parent)
    : QWidget(parent), view_(view), popup_(popup) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void MapWidget::changed() {
    update();
    if (onChanged) {
        onChanged();
    }
}

void MapWidget::paintEvent(QPaintEvent*) {
    reportPlace();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtMapPainter mapPainter(painter);
    view_.paint(mapPainter);
    // painted_ lets onFirstPaint fire once per widget; the zero-delay single shot queues it to run
    // after this paint event has returned.
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint) {
            QTimer::singleShot(0, this, [this] { onFirstPaint(); });
        }
    }
}

// Tests that drive the program through the X server find the map on the screen from this.
void MapWidget::reportPlace() {
    // The environment is read once per process, and a rectangle is printed only when it differs
    // from the last one printed, so repeated paints at one place print nothing.
    static const bool wanted = qEnvironmentVariableIsSet("PLANNER_REPORT_MAP");
    const QRect place(mapToGlobal(QPoint(0, 0)), size());
    if (wanted && place != reported_) {
        reported_ = place;
        std::fprintf(stderr, "planner: map on screen %d %d %d %d\n", place.x(), place.y(),
                     place.width(), place.height());
    }
}

void MapWidget::resizeEvent(QResizeEvent*) {
    view_.resize(width(), height());
    changed();
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The pan follows the distance since the previous move event; draggedTo_ still holds the press
    // point when the threshold is crossed, so the first pan step covers the whole way from the
    // press.
    if (dragButton_ != Qt::NoButton) {
        if (!dragging_ && (at - pressedAt_).manhattanLength() > kDragDots) {
            dragging_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (dragging_) {
            view_.panBy(at.x() - draggedTo_.x(), at.y() - draggedTo_.y());
            draggedTo_ = at;
            changed();
        }
    }
    view_.pointerAt(at.x(), at.y());
    if (onStatus) {
        onStatus(QString::fromStdString(view_.statusText()));
    }
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool moveMode = view_.clickAction() == ClickAction::move;
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && moveMode)) {
        // The click acts on release, once it is clear that it was no drag.
        dragButton_ = event->button();
        pressedAt_ = at;
        draggedTo_ = at;
        dragging_ = false;
    } else if (event->button() == Qt::LeftButton) {
        click(at);
    } else if (event->button() == Qt::RightButton) {
        // exec blocks until the popup closes, and its actions may have changed the view's state,
        // so the view is recomputed and repainted afterwards.
        popup_.exec(event->globalPosition().toPoint());
        view_.recompute();
        changed();
    }
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only the button that started a held press ends it; releases of any other button are ignored
    // here.
    if (event->button() != dragButton_) {
        return;
    }
    const bool wasDrag = dragging_;
    dragButton_ = Qt::NoButton;
    dragging_ = false;
    setCursor(Qt::ArrowCursor);
    // A left press that never became a drag clicks at the press point, not the release point; a
    // middle press that did not drag does nothing.
    if (!wasDrag && event->button() == Qt::LeftButton) {
        click(pressedAt_);
    }
}

void MapWidget::click(QPoint at) {
    view_.leftClick(at.x(), at.y());
    if (onStatus) {
        onStatus(QString::fromStdString(view_.statusText()));
    }
    changed();
}

void MapWidget::wheelEvent(QWheelEvent* event) {
    // A notch is 120 eighths of a degree and zooms by the square root of 2; finer wheels and
    // touch pads add up to it.
    wheelEighths_ += event->angleDelta().y();
    // Division truncates toward zero: 200 eighths give 1 notch and leave 80, and -200 give -1 and
    // leave -80, so turns in either direction carry over.
    const int notches = wheelEighths_ / kEighthsPerNotch;
    wheelEighths_ -= notches * kEighthsPerNotch;
    if (notches != 0) {
        const QPoint at = event->position().toPoint();
        view_.zoomAround(at.x(), at.y(), notches * 0.5);
        changed();
    }
    event->accept();
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The view sees each key first; Z and Space are handled here only when the view does not take
    // them.
    if (view_.key(key)) {
        changed();
    } else if (key == Qt::Key_Z) {
        if (onStepDialog) {
            onStepDialog();
        }
    } else if (key == Qt::Key_Space) {
        if (!view_.appendNote() && onMessage) {
            onMessage("notes01.txt could not be written");
        }
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace corvan::planner
