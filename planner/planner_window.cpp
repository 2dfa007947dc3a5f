#include "planner/planner_window.hpp"

namespace corvan::planner {

PlannerWindow::PlannerWindow() {
    setWindowTitle("planner");
}

}  // namespace corvan::planner
