#include "planner/map_widget.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "planner/qt_map_painter.hpp"

namespace corvan::planner {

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
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtMapPainter mapPainter(painter);
    view_.paint(mapPainter);
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint) {
            QTimer::singleShot(0, this, [this] { onFirstPaint(); });
        }
    }
}

void MapWidget::resizeEvent(QResizeEvent*) {
    view_.resize(width(), height());
    changed();
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    view_.pointerAt(at.x(), at.y());
    if (onStatus) {
        onStatus(QString::fromStdString(view_.statusText()));
    }
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        view_.leftClick(at.x(), at.y());
        if (onStatus) {
            onStatus(QString::fromStdString(view_.statusText()));
        }
        changed();
    } else if (event->button() == Qt::RightButton) {
        popup_.exec(event->globalPosition().toPoint());
        view_.recompute();
        changed();
    }
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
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
