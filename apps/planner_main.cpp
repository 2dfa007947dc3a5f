#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "navdb/navaid.hpp"
#include "planner/map/planner_databases.hpp"
#include "planner/message_host.hpp"
#include "planner/planner_window.hpp"

// planner [--path FILE] [--flight FILE] [--screenshot FILE]: a map of the navigation database
// in ../Corvan/faadata around the home position. --path opens a flight path file, --flight
// shows a recorded flight's track. With --screenshot the window is written to FILE as PNG
// after its first paint and the program ends (for tests and documentation).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString screenshot;
    QString path;
    QString flight;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const bool valued = i + 1 < arguments.size();
        if (arguments[i] == "--screenshot" && valued) {
            screenshot = arguments[++i];
        } else if (arguments[i] == "--path" && valued) {
            path = arguments[++i];
        } else if (arguments[i] == "--flight" && valued) {
            flight = arguments[++i];
        } else {
            std::fprintf(stderr,
                         "usage: planner [--path FILE] [--flight FILE] [--screenshot FILE]\n");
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
    if (!flight.isEmpty()) {
        window.showFlightFile(flight);
    }
    if (!path.isEmpty()) {
        window.openPathFile(path);
    }
    if (!screenshot.isEmpty()) {
        window.screenshotAndQuit(screenshot);
    }
    window.showMaximized();
    return QApplication::exec();
}
