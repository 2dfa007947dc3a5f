#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "navdb/navaid.hpp"
#include "planner/map/planner_databases.hpp"
#include "planner/message_host.hpp"
#include "planner/planner_window.hpp"

// planner [--screenshot FILE]: a map of the navigation database in ../Corvan/faadata around
// the home position. With --screenshot the window is written to FILE as PNG after its first
// paint and the program ends (for tests and documentation).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString screenshot;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--screenshot" && i + 1 < arguments.size()) {
            screenshot = arguments[++i];
        } else {
            std::fprintf(stderr, "usage: planner [--screenshot FILE]\n");
            return 2;
        }
    }
    using namespace corvan::planner;
    // The database readers report a bad file through the host before they end the program.
    MessageHost host;
    corvan::setCurrentHost(&host);
    auto view = std::make_unique<PlannerView>(loadPlannerDatabases(corvan::defaultDatabaseFolder()),
                                              "notes01.txt");
    PlannerWindow window(std::move(view));
    if (!screenshot.isEmpty()) {
        window.screenshotAndQuit(screenshot);
    }
    window.showMaximized();
    return QApplication::exec();
}
