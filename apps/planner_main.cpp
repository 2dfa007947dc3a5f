#include <QApplication>

#include "planner/planner_window.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    corvan::planner::PlannerWindow window;
    window.showMaximized();
    return QApplication::exec();
}
