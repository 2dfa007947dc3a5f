/*
 * Turns switch-box knob and button commands into synthetic mouse moves, clicks and key strokes
 * sent through the host. The knobs move the pointer or pick a key-table entry and a modifier. The
 * picked entry and modifier are kept in keyIndex_ and modifierIndex_ and echoed in the window
 * title. The buttons type the picked key or a fixed key, or press a mouse button.
 */
#include "shell/key_sender.hpp"

#include <algorithm>

#include "panel/panel_command.hpp"
#include "platform/host.hpp"
#include "shell/button_pairs.hpp"

namespace corvan {

namespace {

// Order matters: knob 4 reaches only the first 49 entries, and control, shift, backspace and
// return sit at 49 to 52, where modifierKeys and the buttons index them.
constexpr std::array<KeyEntry, 53> keyTable{{
    {"0 )", '0', 0x0B},   {"1 !", '1', 0x02},  {"2 @", '2', 0x03},  {"3 #", '3', 0x04},
    {"4 $", '4', 0x05},   {"5 %", '5', 0x06},  {"6 ^", '6', 0x07},  {"7 &", '7', 0x08},
    {"8 *", '8', 0x09},   {"9 (", '9', 0x0A},  {" ", 0x20, 0x39},   {"a A", 'A', 0x1E},
    {"b B", 'B', 0x30},   {"c C", 'C', 0x2E},  {"d D", 'D', 0x20},  {"e E", 'E', 0x12},
    {"f F", 'F', 0x21},   {"g G", 'G', 0x22},  {"h H", 'H', 0x23},  {"i I", 'I', 0x17},
    {"j J", 'J', 0x24},   {"k K", 'K', 0x25},  {"l L", 'L', 0x26},  {"m M", 'M', 0x32},
    {"n N", 'N', 0x31},   {"o O", 'O', 0x18},  {"p P", 'P', 0x19},  {"q Q", 'Q', 0x10},
    {"r R", 'R', 0x13},   {"s S", 'S', 0x1F},  {"t T", 'T', 0x14},  {"u U", 'U', 0x16},
    {"v V", 'V', 0x2F},   {"w W", 'W', 0x11},  {"x X", 'X', 0x2D},  {"y Y", 'Y', 0x15},
    {"z Z", 'Z', 0x2C},   {"` ~", 0xC0, 0x29}, {"- _", 0xBD, 0x0C}, {"= +", 0xBB, 0x0D},
    {"| \\", 0xDC, 0x2B}, {"[ {", 0xDB, 0x1A}, {"] }", 0xDD, 0x1B}, {"; :", 0xBA, 0x27},
    {"' \"", 0xDE, 0x28}, {", <", 0xBC, 0x33}, {". >", 0xBE, 0x34}, {"/ ?", 0xBF, 0x35},
    {"TAB", 0x09, 0x0F},  {"CTL", 0x11, 0x1D}, {"SH", 0x10, 0x2A},  {"BK", 0x08, 0x0E},
    {"RTN", 0x0D, 0x1C},
}};

constexpr std::array<const char*, 3> modifierNames{"    ", "CTRL", "SHIFT"};
// -1 means no modifier; the others are keyTable indices.
constexpr std::array<int, 3> modifierKeys{-1, KeySender::controlKey, KeySender::shiftKey};

constexpr int mouseLeft = 0;
constexpr int mouseRight = 1;

}  // namespace

const std::array<KeyEntry, 53>& KeySender::keys() {
    return keyTable;
}

std::string KeySender::title() const {
    const std::string label = keyTable[static_cast<std::size_t>(keyIndex_)].label;
    if (modifierIndex_ == 0) {
        // Six spaces keep the label in the column it has after "CTRL-"; both prefixes are 14
        // characters.
        return "Corvan -      " + label;
    }
    return std::string("Corvan - ") + modifierNames[static_cast<std::size_t>(modifierIndex_)] +
           "-" + label;
}

bool KeySender::knob(int command, int step) {
    switch (command) {
        case command::selectKnob:
            // Cubing keeps the sign and speeds up fast turns: step 2 moves 8 dots and step -3
            // moves -27. The select knob moves along y with the sign flipped.
            return moveMouse(0, -step * step * step);
        case command::knob1:
            return moveMouse(step * step * step, 0);
        case command::knob2:
            modifierIndex_ = std::clamp(modifierIndex_ + step, 0, 2);
            host_.setTitle(title());
            return true;
        case command::knob4:
            // Stops at selectableKeys - 1, so modifiers, backspace and return are never picked
            // here.
            keyIndex_ = std::clamp(keyIndex_ + step, 0, selectableKeys - 1);
            host_.setTitle(title());
            return true;
        default:
            return true;
    }
}

bool KeySender::button(int kind, bool pressed) {
    switch (kind) {
        case button::nav:
            if (pressed) {
                host_.restore();
                host_.setTitle(programTitle);
                keyIndex_ = spaceKey;
                modifierIndex_ = 0;
            }
            return true;
        case button::id:
            // Keys are typed on the press; a release succeeds without touching the host.
            return !pressed || typeKey(backspaceKey);
        case button::rnav:
            return !pressed || typeKey(keyIndex_);
        case button::goTo:
            return !pressed || typeKey(returnKey);
        case button::data:
        case button::panic:
            if (!host_.syntheticInputAvailable()) {
                return false;
            }
            // Both press and release go through, so the mouse button stays down while the switch
            // is held.
            host_.sendMouseButton(kind == button::data ? mouseLeft : mouseRight, pressed);
            return true;
        default:
            return true;
    }
}

bool KeySender::moveMouse(int dx, int dy) {
    if (!host_.syntheticInputAvailable()) {
        return false;
    }
    // The host sends the move with the pointer acceleration switched off, so a knob step
    // moves the pointer by exactly step cubed dots.
    host_.sendMouseMove(dx, dy);
    return true;
}

bool KeySender::typeKey(int key) {
    if (!host_.syntheticInputAvailable()) {
        return false;
    }
    const int modifier = modifierKeys[static_cast<std::size_t>(modifierIndex_)];
    // The modifier goes down before the key and up after it, so it is held across the whole
    // stroke.
    auto send = [&](int index, bool down) {
        host_.sendKey(keyTable[static_cast<std::size_t>(index)].virtualKey, down);
    };
    if (modifier >= 0) {
        send(modifier, true);
    }
    send(key, true);
    send(key, false);
    if (modifier >= 0) {
        send(modifier, false);
    }
    return true;
}

}  // namespace corvan
