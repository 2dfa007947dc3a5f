#pragma once

namespace corvan {

// What the host calls on the window thread: the handlers of the main window.
class WindowHandler {
  public:
    virtual ~WindowHandler() = default;
    virtual bool onCreate() = 0;  // false: creation failed
    virtual void onPaint() = 0;
    virtual void onTimer(int id) = 0;
    virtual void onCommand(int code, int value) = 0;
    virtual void onLeftButton() = 0;
    virtual void onRightButton() = 0;
    // The window is closing (its close box, a close request, or the end of the session):
    // the orderly end of the program. Runs once.
    virtual void onClose() = 0;
};

}  // namespace corvan
