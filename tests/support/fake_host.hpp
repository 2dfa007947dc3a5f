#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.hpp"

namespace corvan::test {

// A host that records every call. Posted commands wait until the test delivers them;
// timers only fire when the test says so; Yes/No questions take scripted answers.
class FakeHost : public Host {
  public:
    FakeHost() : screen_(640, 640) {}

    void post(int code, int value) override;
    bool startTimer(int id, int milliseconds) override;
    void killTimer(int id) override;
    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void beep() override { ++beeps; }
    Bitmap& screenPixels() override { return screen_; }
    void present() override { ++presents; }
    void invalidate() override { ++invalidations; }
    bool saveScreenshot(const std::string& pngPath, std::string& error) override;
    void setTitle(const std::string& text) override { title = text; }
    void minimise() override { minimised = true; }
    void restore() override { minimised = false; }
    bool isMinimised() const override { return minimised; }
    void setCursorPos(int x, int y) override { cursor = {x, y}; }
    void setCrossCursor() override { crossCursor = true; }
    bool syntheticInputAvailable() const override { return true; }
    void sendMouseMove(int dx, int dy) override;
    void sendMouseButton(int button, bool down) override;
    void sendKey(int virtualKey, bool down) override;
    void shutdownSystem() override { ++shutdownRequests; }
    void close() override { ++closeRequests; }

    // Takes the posted commands in order (thread-safe).
    std::vector<std::pair<int, int>> takePosted();
    bool timerRunning(int id) const { return timers.count(id) != 0; }

    std::map<int, int> timers;  // id -> milliseconds
    std::vector<int> failingTimers;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // scripted Yes/No answers; No when none is left
    std::vector<std::string> syntheticInput;
    std::string title;
    std::pair<int, int> cursor{-1, -1};
    bool crossCursor = false;
    bool minimised = false;
    int beeps = 0;
    int presents = 0;
    int invalidations = 0;
    int shutdownRequests = 0;
    int closeRequests = 0;

  private:
    Bitmap screen_;
    mutable std::mutex postedMutex_;
    std::vector<std::pair<int, int>> posted_;
};

}  // namespace corvan::test
