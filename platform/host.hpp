#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/screen_write_log.hpp"

namespace corvan {

// Shows message boxes inside the program's own window. The cockpit has no mouse: a box
// never waits for a click, it goes by itself or at the next button.
class MessageBoxView {
  public:
    virtual ~MessageBoxView() = default;
    virtual void showBox(const std::string& text) = 0;
};

// What the cockpit program needs of the machine it runs on: a window showing the screen
// bitmap, posted commands, timers, dialogs and the odd system service. The Qt layer
// implements it for real; tests use a fake that records every call.
class Host {
  public:
    virtual ~Host() = default;

    // Queues a panel command for the window thread. Safe from any thread; commands are
    // delivered in the order they were posted.
    virtual void post(int code, int value) = 0;

    // Timers by id; a running timer of the same id is replaced. False when it cannot start.
    virtual bool startTimer(int id, int milliseconds) = 0;
    virtual void killTimer(int id) = 0;

    // Message boxes are logged and shown by the window's own box view; until a view is
    // attached they wait for it. Window thread only.
    virtual void messageBox(const std::string& text) = 0;
    // A null view detaches; an attached view first shows the boxes that waited for it.
    void setMessageBoxView(MessageBoxView* view);
    // The text of the last box shown, empty when there was none.
    const std::string& lastBoxText() const { return lastBox_; }
    // Yes/No questions never block a headless run: the default answer (no) is taken.
    virtual bool askYesNo(const std::string& text) = 0;
    virtual void beep() = 0;

    // The 640 x 640 screen; present() shows what was drawn into it; invalidate() has the
    // window's paint handler redraw everything first. Whoever takes the screen may draw
    // anywhere in it: every figure copies its picture again at its next chance.
    Bitmap& screen() {
        writes_.noteEverywhere();
        return screenPixels();
    }
    // The screen for a write of a known rectangle, which the caller notes in the log.
    virtual Bitmap& screenPixels() = 0;
    ScreenWriteLog& screenWrites() { return writes_; }
    virtual void present() = 0;
    virtual void invalidate() = 0;
    virtual bool saveScreenshot(const std::string& pngPath, std::string& error) = 0;

    virtual void setTitle(const std::string& title) = 0;
    virtual void minimise() = 0;
    virtual void restore() = 0;
    virtual bool isMinimised() const = 0;  // safe from any thread
    virtual void setCursorPos(int x, int y) = 0;
    virtual void setCrossCursor() = 0;

    // Synthetic input for other programs while the window is minimised. Keys are Windows
    // virtual-key codes; mouse buttons 0 left, 1 right. Safe from a reader thread.
    virtual bool syntheticInputAvailable() const = 0;
    virtual void sendMouseMove(int dx, int dy) = 0;
    virtual void sendMouseButton(int button, bool down) = 0;
    virtual void sendKey(int virtualKey, bool down) = 0;

    // Powers the computer off; the caller checks that the adaptation allows it.
    virtual void shutdownSystem() = 0;
    // Ends the program after the orderly close of the window.
    virtual void close() = 0;

  protected:
    // Hands a box to the view, or keeps it until one is attached.
    void showInWindow(const std::string& text);

  private:
    MessageBoxView* boxView_ = nullptr;
    std::string lastBox_;
    std::vector<std::string> waitingBoxes_;
    ScreenWriteLog writes_;
};

}  // namespace corvan

namespace corvan {

// The process-wide host, as the one main window is process-wide: every part that posts a
// command or shows a dialog goes through it. Null until the program (or a test) sets it.
Host* currentHost();
void setCurrentHost(Host* host);

}  // namespace corvan
