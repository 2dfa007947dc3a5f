#pragma once

#include <QWidget>
#include <functional>

#include "planner/map/planner_view.hpp"

class QMenu;

namespace corvan::planner {

// The map pane: paints the view's map with its centre cross and passes mouse, keys and size
// to the view.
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
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void changed();

    PlannerView& view_;
    QMenu& popup_;
    bool painted_ = false;
};

}  // namespace corvan::planner
