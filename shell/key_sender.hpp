#pragma once

#include <array>
#include <string>

namespace corvan {

class Host;

// One key the switch box can type: its label on the title bar, its virtual-key code and
// its scan code on a US keyboard.
struct KeyEntry {
    const char* label;
    int virtualKey;
    int scanCode;
};

// While the window is minimised the switch box drives the mouse pointer and types keys
// into other programs: knob 4 picks a key, knob 2 a modifier, RNAV types them, DATA and
// PANIC are the mouse buttons. Runs on the switch box's reader thread.
class KeySender {
  public:
    // The window's own title, which the key sender's titles stand in for while minimised.
    static constexpr const char* programTitle = "Corvan -";
    static constexpr int selectableKeys = 49;  // keys 0..48; the rest are typed by buttons
    static constexpr int spaceKey = 10;
    static constexpr int controlKey = 49;
    static constexpr int shiftKey = 50;
    static constexpr int backspaceKey = 51;
    static constexpr int returnKey = 52;
    static const std::array<KeyEntry, 53>& keys();

    explicit KeySender(Host& host) : host_(host) {}

    // Both return false when the action needs synthetic input and the host has none.
    bool knob(int command, int step);
    bool button(int kind, bool pressed);

    int keyIndex() const { return keyIndex_; }
    int modifierIndex() const { return modifierIndex_; }
    std::string title() const;

  private:
    bool moveMouse(int dx, int dy);
    bool typeKey(int key);

    Host& host_;
    int keyIndex_ = spaceKey;
    int modifierIndex_ = 0;  // 0 none, 1 control, 2 shift
};

}  // namespace corvan
