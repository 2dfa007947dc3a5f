#include "platform/qt/xtest_input.hpp"

#ifdef CORVAN_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace corvan {

#ifdef CORVAN_HAVE_XTEST

namespace {

Display* displayOf(void* display) {
    return static_cast<Display*>(display);
}

// The keys the switch box can type, by Windows virtual-key code.
KeySym keysymOf(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9')) {
        return static_cast<KeySym>(XK_0 + (virtualKey - '0'));
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return static_cast<KeySym>(XK_a + (virtualKey - 'A'));
    }
    switch (virtualKey) {
        case 0x08:
            return XK_BackSpace;
        case 0x09:
            return XK_Tab;
        case 0x0D:
            return XK_Return;
        case 0x10:
            return XK_Shift_L;
        case 0x11:
            return XK_Control_L;
        case 0x20:
            return XK_space;
        case 0xBA:
            return XK_semicolon;
        case 0xBB:
            return XK_equal;
        case 0xBC:
            return XK_comma;
        case 0xBD:
            return XK_minus;
        case 0xBE:
            return XK_period;
        case 0xBF:
            return XK_slash;
        case 0xC0:
            return XK_grave;
        case 0xDB:
            return XK_bracketleft;
        case 0xDC:
            return XK_backslash;
        case 0xDD:
            return XK_bracketright;
        case 0xDE:
            return XK_apostrophe;
        default:
            return NoSymbol;
    }
}

}  // namespace

std::unique_ptr<XTestInput> XTestInput::open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XTestInput>(new XTestInput(display));
}

XTestInput::~XTestInput() {
    XCloseDisplay(displayOf(display_));
}

void XTestInput::moveRelative(int dx, int dy) {
    std::lock_guard lock(mutex_);
    Display* display = displayOf(display_);
    int numerator = 0;
    int denominator = 0;
    int threshold = 0;
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    XChangePointerControl(display, True, True, 1, 1, 0);
    XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
    XChangePointerControl(display, True, True, numerator, denominator, threshold);
    XFlush(display);
}

void XTestInput::button(int button, bool down) {
    std::lock_guard lock(mutex_);
    const unsigned xButton = button == 0 ? 1U : 3U;
    XTestFakeButtonEvent(displayOf(display_), xButton, down ? True : False, CurrentTime);
    XFlush(displayOf(display_));
}

void XTestInput::key(int virtualKey, bool down) {
    std::lock_guard lock(mutex_);
    const KeySym symbol = keysymOf(virtualKey);
    if (symbol == NoSymbol) {
        return;
    }
    const KeyCode code = XKeysymToKeycode(displayOf(display_), symbol);
    if (code == 0) {
        return;
    }
    XTestFakeKeyEvent(displayOf(display_), code, down ? True : False, CurrentTime);
    XFlush(displayOf(display_));
}

#else

std::unique_ptr<XTestInput> XTestInput::open() {
    return nullptr;
}

XTestInput::~XTestInput() = default;
void XTestInput::moveRelative(int, int) {}
void XTestInput::button(int, bool) {}
void XTestInput::key(int, bool) {}

#endif

}  // namespace corvan
