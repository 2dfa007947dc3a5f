#pragma once

#include <memory>
#include <mutex>

namespace corvan {

// Synthetic mouse and keyboard input for other programs through the X server's XTest
// extension, on a display connection of its own. Safe from any thread.
class XTestInput {
  public:
    // Null when there is no X display or it has no XTest.
    static std::unique_ptr<XTestInput> open();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    // A relative move with the pointer acceleration switched off for it, so the pointer
    // moves by exactly (dx, dy); the user's settings are put back afterwards.
    void moveRelative(int dx, int dy);
    // Button 0 left, 1 right.
    void button(int button, bool down);
    // Keys by Windows virtual-key code; codes with no key on this keyboard are ignored.
    void key(int virtualKey, bool down);

  private:
    explicit XTestInput(void* display) : display_(display) {}

    std::mutex mutex_;
    [[maybe_unused]] void*
        display_;  // the Xlib Display, kept opaque so that X11 stays out of Qt code
};

}  // namespace corvan
