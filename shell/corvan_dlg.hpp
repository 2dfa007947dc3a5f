#pragma once

#include <string>

#include "gps/receiver_port.hpp"
#include "platform/host.hpp"
#include "platform/window_handler.hpp"
#include "shell/line_ring.hpp"
#include "shell/screen_root.hpp"
#include "shell/serial_inputs.hpp"

namespace corvan {

// The one main window: it owns the screen root, the received-line ring and the ports, runs
// the 100 ms heartbeat and takes the program-level commands 30 to 37.
class CorvanDlg : public WindowHandler, private ReceiverPort {
  public:
    static constexpr int replayTimer = 1;
    static constexpr int displayTimer = 2;

    explicit CorvanDlg(Host& host);
    ~CorvanDlg() override;
    CorvanDlg(const CorvanDlg&) = delete;
    CorvanDlg& operator=(const CorvanDlg&) = delete;

    bool onCreate() override;
    void onPaint() override;
    void onTimer(int id) override;
    void onCommand(int code, int value) override;
    void onLeftButton() override;
    void onRightButton() override;
    void onClose() override;

    // Reader threads hand complete lines here; the window thread drains them on code 35.
    void lineReceived(std::string_view line);

    ScreenRoot& screenRoot() { return root_; }
    SerialInputs& ports() { return ports_; }
    LineRing& lineRing() { return ring_; }
    bool replaying() { return root_.replay().running(); }
    bool closed() const { return closed_; }
    // "page <PageId> view <ViewId> airport <ident> runway <name> message <last message>",
    // for outside senders.
    std::string stateText() const;
    // "data" and the DATA page's lines, each after " | ", for outside senders.
    std::string dataText() const;
    // The active text page's title and lines, for the control socket's page answer.
    std::string pageText();

  private:
    void drainLines();
    void shutdownComputer();
    // The receiver's port (the GPS port, else the switch port), for its initialisation.
    void write(std::string_view text) override;

    Host& host_;
    ScreenRoot root_;
    LineRing ring_;
    SerialInputs ports_;
    bool firstPaint_ = true;
    bool closed_ = false;
};

}  // namespace corvan
