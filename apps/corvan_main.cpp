#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "config/adaptation.hpp"
#include "display/message_box.hpp"
#include "navdb/messages.hpp"
#include "platform/qt/control_server.hpp"
#include "platform/qt/qt_host.hpp"
#include "platform/qt/signal_watcher.hpp"
#include "shell/control_commands.hpp"
#include "shell/corvan_dlg.hpp"
#include "shell/startup.hpp"

namespace {

// How long a message that ends the program stays up first: nobody can click it away.
constexpr int endingMessageMs = 5000;

// Ends the program after its last message box has been up for a while.
void endAfterMessage(corvan::QtHost& host, int exitCode) {
    if (!host.lastBoxText().empty()) {
        // Drawn afresh: the window may not be there yet, or be in the middle of drawing.
        corvan::MessageBoxes box;
        box.showBox(host.lastBoxText());
        const corvan::Adaptation& adaptation = corvan::theAdaptation();
        box.drawOver(host.screen(), adaptation.cxb, adaptation.cyb, adaptation.portrait == 1);
        host.holdScreen(endingMessageMs);
    }
    std::exit(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string hardware = corvan::hardwareName(arguments);

    corvan::QtHost host;
    corvan::setCurrentHost(&host);
    // First of all, so that the end of the session closes the program in order whatever
    // it is doing, and before the socket opens, so that whoever sees the socket can too.
    corvan::SignalWatcher signalWatcher([&] { host.close(); });
    const auto endAfterBox = [&host](int exitCode) { endAfterMessage(host, exitCode); };
    corvan::setProgramEndHook(endAfterBox);
    corvan::setDatabaseExitHook(endAfterBox);
    corvan::tidyAfterInterruption();
    if (!corvan::theAdaptation().loadAtStartup(hardware)) {
        return 0;
    }
    corvan::CorvanDlg window(host);
    host.open(window);
    corvan::ControlServer control(
        [&](const std::string& line) { return corvan::answerControlLine(line, window, host); });
    const char* controlPath = std::getenv("CORVAN_CONTROL");
    std::string error;
    if (!control.listen(controlPath != nullptr ? controlPath : "corvan.sock", error)) {
        std::cerr << "Corvan: no control socket: " << error << '\n';
    }
    QApplication::exec();
    return 0;
}
