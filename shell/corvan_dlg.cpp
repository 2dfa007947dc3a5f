/*
 * Connects the host's window events to the screen root. Reader threads push received lines into
 * the ring and post a drain command, and the window thread pops them into the parser. The 100 ms
 * display timer shows the ports' status messages and ticks the root. Commands 0 to 29 go to the
 * root's page dispatch and the others are handled here; onClose runs the shutdown once.
 */
#include "shell/corvan_dlg.hpp"

#include "config/adaptation.hpp"
#include "gps/received_line.hpp"
#include "panel/message_line.hpp"
#include "panel/panel_command.hpp"

namespace corvan {

// The callback passes each received line to lineReceived; ring_ is declared before ports_, so it
// is constructed first.
CorvanDlg::CorvanDlg(Host& host)
    : host_(host), ports_(host, [this](std::string_view line) { lineReceived(line); }) {
    // The host is registered globally so that page handlers such as the introduction can reach it
    // through currentHost.
    setCurrentHost(&host_);
}

CorvanDlg::~CorvanDlg() {
    // The registration is cleared only if no other window has replaced it.
    if (currentHost() == &host_) {
        setCurrentHost(nullptr);
    }
}

bool CorvanDlg::onCreate() {
    const Adaptation& settings = theAdaptation();
    if (root_.create(1, 0, 0, settings.cxb, settings.cyb, nullptr) == 0) {
        return true;  // the window stays, with no ports and no timer
    }
    const Adaptation& adaptation = theAdaptation();
    // A port number of 0 means the port is not used; the flag is true only for the GPS port.
    if (adaptation.swport != 0) {
        ports_.openPort(static_cast<unsigned>(adaptation.swport),
                        static_cast<unsigned>(adaptation.swbaud), false);
    }
    if (adaptation.gpsport != 0) {
        ports_.openPort(static_cast<unsigned>(adaptation.gpsport),
                        static_cast<unsigned>(adaptation.gpsbaud), true);
    }
    if (!host_.startTimer(displayTimer, 100)) {
        host_.messageBox("Timer 2 did not start");
        return true;
    }
    // From the RNAV page NAV+DATA opens the options, whose ID+PANIC leads to the
    // introduction: the program always starts on the warning.
    root_.dispatch(command::navData, 0);
    root_.dispatch(command::idPanic, 0);
    host_.setCursorPos(640, 0);
    return true;
}

void CorvanDlg::onPaint() {
    if (firstPaint_) {
        firstPaint_ = false;
        // The layout is formed only on the first paint, from the adaptation; later changes come
        // through reform or the left button.
        root_.Form(theAdaptation().portrait == 1 ? 1 : 0);
    }
    host_.setTitle("Corvan -");
    host_.screen().fill(0);
    root_.refresh();
}

void CorvanDlg::onTimer(int id) {
    if (id == replayTimer) {
        root_.replay().step();
    } else if (id == displayTimer) {
        for (const auto& text : ports_.takeStatus()) {
            showMessage(text);
        }
        root_.tick(root_.replay().running());
    }
}

void CorvanDlg::onCommand(int code, int value) {
    // Codes 0 to 29 are page commands; the program-level codes are handled below.
    if (code >= 0 && code <= 29) {
        root_.dispatch(code, value);
        return;
    }
    switch (code) {
        case command::toggleMap:
            root_.toggleMapView();
            break;
        case command::toggleData:
            root_.toggleDataView();
            break;
        case command::replay:
            root_.replay().toggle();
            break;
        case command::record:
            // A replayed flight is not recorded again.
            if (!root_.replay().running()) {
                root_.recorder().toggle();
            }
            break;
        case command::closeProgram:
            host_.close();
            break;
        case command::drainLines:
            drainLines();
            break;
        case command::shutdownComputer:
            shutdownComputer();
            break;
        case command::reform:
            root_.Form(root_.portrait());
            host_.invalidate();
            break;
        default:
            showMessage("Unknown char User15");
            break;
    }
}

void CorvanDlg::onLeftButton() {
    root_.Form(root_.portrait() == 0 ? 1 : 0);
    host_.invalidate();
}

void CorvanDlg::onRightButton() {
    if (host_.askYesNo("End the session")) {
        host_.close();
    }
    host_.invalidate();
}

void CorvanDlg::onClose() {
    // A second call returns at once, so the ports, replay and recorder are shut down only once.
    if (closed_) {
        return;
    }
    closed_ = true;
    root_.shutdownOnce();
    host_.killTimer(displayTimer);
    ports_.closeAll();
    root_.replay().close();
    if (root_.recorder().recording()) {
        root_.recorder().stop();
    }
}

void CorvanDlg::lineReceived(std::string_view line) {
    ring_.push(line);
    // While the window is minimised no drain is posted, and lines wait in the ring for a later
    // drain. A drain that finds the ring empty does nothing.
    if (!host_.isMinimised()) {
        host_.post(command::drainLines, 0);
    }
}

void CorvanDlg::drainLines() {
    while (auto line = ring_.pop()) {
        // this is passed as the ReceiverPort, so the parser can reach the receiver through write.
        takeReceivedLine(root_.parser(), *line, root_.replay().running(), this);
    }
}

void CorvanDlg::shutdownComputer() {
    showMessage("     SHUTDOWN");
    if (theAdaptation().shutdown == 0) {
        showMessage("SHUTDOWN NOT ALLOWED");
        return;
    }
    host_.shutdownSystem();
}

void CorvanDlg::write(std::string_view text) {
    // Without a GPS port of its own the receiver shares the switch box's line.
    const Adaptation& a = theAdaptation();
    const int number = a.gpsport != 0 ? a.gpsport : a.swport;
    // When no port is open under that number, the text is dropped.
    if (CComm* port = number > 0 ? ports_.port(static_cast<unsigned>(number)) : nullptr) {
        port->write(text);
    }
}

std::string CorvanDlg::dataText() const {
    std::string text = "data";
    const DataPage& page = root_.dataPage();
    for (int i = 0; i < page.count(); ++i) {
        text += " | " + page.getnote(i);
    }
    return text;
}

std::string CorvanDlg::pageText() {
    std::string text = "page";
    // If the active page is not a text page, the answer is just "page".
    const auto* page = dynamic_cast<const Textpage*>(root_.pageFigure(root_.activePage()));
    if (page != nullptr) {
        text += " | " + page->titleText();
        for (int i = 0; i < page->count(); ++i) {
            text += " | " + page->getnote(i);
        }
    }
    return text;
}

std::string CorvanDlg::stateText() const {
    // The nearest airport and runway, "-" until the first fix finds them.
    std::string airport = "-";
    std::string runway = "-";
    if (const Runway* nearest = root_.navPage().lastrunway()) {
        // An empty runway name stays "-", and so does the airport when the runway has none or its
        // ident is empty.
        runway = nearest->name[0] != '\0' ? nearest->name : "-";
        if (nearest->airport != nullptr && nearest->airport->ident[0] != '\0') {
            airport = nearest->airport->ident;
        }
    }
    return "page " + std::to_string(static_cast<int>(root_.activePage())) + " view " +
           std::to_string(static_cast<int>(root_.view())) + " airport " + airport + " runway " +
           runway + " message " + lastMessage();
}

}  // namespace corvan
