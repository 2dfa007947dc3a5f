// Lines from outside senders on the control socket: whatever arrives is answered with one
// line and never crashes the program.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host.hpp"
#include "shell/control_commands.hpp"
#include "shell/corvan_dlg.hpp"

namespace {

class QuietHost : public corvan::Host {
  public:
    void post(int, int) override {}
    bool startTimer(int, int) override { return true; }
    void killTimer(int) override {}
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void beep() override {}
    corvan::Bitmap& screen() override { return screen_; }
    void present() override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "none here";
        return false;
    }
    void setTitle(const std::string&) override {}
    void minimise() override {}
    void restore() override {}
    bool isMinimised() const override { return false; }
    void setCursorPos(int, int) override {}
    void setCrossCursor() override {}
    bool syntheticInputAvailable() const override { return false; }
    void sendMouseMove(int, int) override {}
    void sendMouseButton(int, bool) override {}
    void sendKey(int, bool) override {}
    void shutdownSystem() override {}
    void close() override {}

  private:
    corvan::Bitmap screen_{640, 640};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietHost host;
    static corvan::CorvanDlg window(host);
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = corvan::answerControlLine(line, window, host);
    if (answer.empty()) {
        __builtin_trap();
    }
    return 0;
}
