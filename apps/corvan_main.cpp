/*
 * Starts the cockpit program under Qt. It installs a Qt host, tidies after an interruption and
 * loads the adaptation for the hardware named in the arguments. It then opens the main dialog, a
 * signal watcher and a control socket before running the event loop.
 */
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "config/adaptation.hpp"
#include "platform/qt/control_server.hpp"
#include "platform/qt/qt_host.hpp"
#include "platform/qt/signal_watcher.hpp"
#include "shell/control_commands.hpp"
#include "shell/corvan_dlg.hpp"
#include "shell/startup.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string hardware = corvan::hardwareName(arguments);

    corvan::QtHost host;
    corvan::setCurrentHost(&host);
    corvan::tidyAfterInterruption();
    // A failed load ends the program with status 0 before any window opens.
    if (!corvan::theAdaptation().loadAtStartup(hardware)) {
        return 0;
    }
    corvan::CorvanDlg window(host);
    host.open(window);

    // Before the socket opens, so that whoever sees the socket can also end us in order.
    corvan::SignalWatcher signalWatcher([&] { host.close(); });
    corvan::ControlServer control(
        [&](const std::string& line) { return corvan::answerControlLine(line, window, host); });
    const char* controlPath = std::getenv("CORVAN_CONTROL");
    std::string error;
    // CORVAN_CONTROL overrides the default socket path corvan.sock; a failed listen is only
    // reported, and the program runs on without it.
    if (!control.listen(controlPath != nullptr ? controlPath : "corvan.sock", error)) {
        std::cerr << "Corvan: no control socket: " << error << '\n';
    }
    QApplication::exec();
    return 0;
}
