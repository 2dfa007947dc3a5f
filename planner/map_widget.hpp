#pragma once

#include <QWidget>
#include <functional>

#include "planner/map/planner_view.hpp"

class QMenu;

namespace corvan::planner {

// The map pane: paints the view's map with its centre cross and passes mouse, keys and size
// to the view. The wheel zooms round the pointer and a drag pans.
class MapWidget : public QWidget {
  public:
    MapWidget(PlannerView& view, QMenu& popup, QWidget* parent);

    // Called after anything the widget did to the view, so the window can refresh.
    std::function<void()> onChanged;
    std::function<void()> onStepDialog;
    std::function<void(const QString&)> onStatus;
    std::function<void(const QString&)> onMessage;
    // Called once, after the first paint.
    std::function<void()> onFirstPaint;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void changed();
    void click(QPoint at);
    void reportPlace();

    PlannerView& view_;
    QMenu& popup_;
    bool painted_ = false;
    // A drag pans: the middle button always, the left one in the move mode once it has gone
    // a few dots (short of that it is a click).
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint pressedAt_;
    QPoint draggedTo_;
    bool dragging_ = false;
    int wheelEighths_ = 0;
    QRect reported_;
};

}  // namespace corvan::planner
