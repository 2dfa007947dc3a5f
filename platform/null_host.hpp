#pragma once

#include <string>

#include "platform/host.hpp"

namespace corvan {

// A host with no window: every service does nothing and every question is answered no.
// Tools and fuzz targets start from it and keep what they need.
class NullHost : public Host {
  public:
    void post(int, int) override {}
    bool startTimer(int, int) override { return false; }
    void killTimer(int) override {}
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void beep() override {}
    Bitmap& screenPixels() override { return screen_; }
    void present() override {}
    void invalidate() override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "no screen here";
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
    Bitmap screen_{640, 640};
};

}  // namespace corvan
