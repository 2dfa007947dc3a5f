#pragma once

#include <QMainWindow>

namespace corvan::planner {

// The planner's main window: the map of the navigation database around a chosen position.
class PlannerWindow : public QMainWindow {
  public:
    PlannerWindow();
};

}  // namespace corvan::planner
