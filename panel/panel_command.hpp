#pragma once

namespace corvan {

// One input command: a code (button, knob, program request) and a signed value (a knob
// step, a flag, or 0). Page handlers may rewrite both before the next page sees them.
struct PanelCommand {
    int code = 0;
    int value = 0;
};

// A knob turns a few steps between two reads of the switch box; a command value beyond this
// (from the control socket) is taken as this many steps, so no page's arithmetic overflows.
inline constexpr int mostCommandValue = 1000;

namespace command {
inline constexpr int nav = 0;
inline constexpr int id = 2;
inline constexpr int rnav = 3;
inline constexpr int data = 4;
inline constexpr int panic = 6;
inline constexpr int goTo = 7;
inline constexpr int idRnav = 8;
inline constexpr int navData = 9;
inline constexpr int snapshot = 11;
inline constexpr int idPanic = 13;
inline constexpr int navId = 14;
inline constexpr int brightness = 24;
inline constexpr int selectKnob = 25;
inline constexpr int knob1 = 26;
inline constexpr int knob2 = 27;
inline constexpr int knob4 = 28;
inline constexpr int toggleMap = 30;
inline constexpr int toggleData = 31;
inline constexpr int replay = 32;
inline constexpr int record = 33;
inline constexpr int closeProgram = 34;
inline constexpr int drainLines = 35;
inline constexpr int shutdownComputer = 36;
inline constexpr int reform = 37;
}  // namespace command

}  // namespace corvan
