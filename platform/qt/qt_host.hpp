#pragma once

#include <QEventLoop>
#include <QWidget>
#include <atomic>
#include <map>
#include <memory>

#include "platform/host.hpp"
#include "platform/window_handler.hpp"

namespace corvan {

class QtHostWindow;
class XTestInput;

// The host on Qt: a 640 x 640 window showing the screen bitmap 1:1. Posted commands travel
// as queued events, so they arrive in order on the window thread from any thread.
class QtHost : public Host {
  public:
    QtHost();
    ~QtHost() override;

    // Shows the window and runs the handler's creation; false when creation failed.
    bool open(WindowHandler& handler);

    void post(int code, int value) override;
    bool startTimer(int id, int milliseconds) override;
    void killTimer(int id) override;
    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void beep() override;
    Bitmap& screenPixels() override { return screen_; }
    void present() override;
    void invalidate() override;
    bool saveScreenshot(const std::string& pngPath, std::string& error) override;
    // Safe from a reader thread too: the change is carried out on the window thread.
    void setTitle(const std::string& title) override;
    void minimise() override;
    void restore() override;
    bool isMinimised() const override { return minimised_.load(std::memory_order_acquire); }
    void setCursorPos(int x, int y) override;
    void setCrossCursor() override;
    bool syntheticInputAvailable() const override;
    void sendMouseMove(int dx, int dy) override;
    void sendMouseButton(int button, bool down) override;
    void sendKey(int virtualKey, bool down) override;
    void shutdownSystem() override;
    void close() override;

    // Shows the screen bitmap, with the window if it is not up yet, for the given time
    // before the program ends after a message: nobody can click the message away, so it
    // goes at the time, at the next panel command or at the end of the session.
    void holdScreen(int milliseconds);

    // True when no dialog can be shown (offscreen or minimal platform).
    static bool headless();

  private:
    friend class QtHostWindow;
    // Runs change on the window thread: at once when called there, queued otherwise.
    template <typename Change>
    void onWindowThread(Change change);

    Bitmap screen_;
    std::unique_ptr<QtHostWindow> window_;
    std::unique_ptr<XTestInput> syntheticInput_;  // only under an X display
    std::map<int, int> timers_;                   // our id -> Qt timer id
    std::atomic<bool> minimised_{false};
    QEventLoop* holding_ = nullptr;  // while holdScreen() waits
};

}  // namespace corvan
