#pragma once

#include "platform/host.hpp"

namespace corvan::planner {

// The planner's answer to the database's message boxes: a dialog on a display, always a line
// on stderr, never a block on a headless run. The cockpit services do nothing here.
class MessageHost : public Host {
  public:
    void post(int, int) override {}
    bool startTimer(int, int) override { return false; }
    void killTimer(int) override {}
    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void beep() override;
    Bitmap& screen() override { return screen_; }
    void present() override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "no cockpit screen";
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
    Bitmap screen_{1, 1};
};

}  // namespace corvan::planner
