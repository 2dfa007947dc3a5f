#pragma once

#include "shell/decoded_input.hpp"

namespace corvan {

class Host;

// Button kinds: the letter of a switch-box message minus "A" (press) or "a" (release).
namespace button {
inline constexpr int nav = 0;
inline constexpr int help = 1;
inline constexpr int id = 2;
inline constexpr int rnav = 3;
inline constexpr int data = 4;
inline constexpr int extra = 5;
inline constexpr int panic = 6;
inline constexpr int goTo = 7;
}  // namespace button

// Turns presses and releases of the switch-box buttons into panel commands: single
// presses, the allowed pairs, bounce and too many buttons at once; and knob 4 into
// brightness while NAV is held. Lives on the switch box's reader thread; nothing else
// reads this state.
class ButtonPairs {
  public:
    ButtonPairs(Host& host, DecodedInput& output) : host_(host), output_(output) {}

    void press(int kind);
    void release(int kind);
    // As if every button were released, for a box that went away with buttons held: no
    // release will ever come for them.
    void releaseAll();
    // A knob step, already mapped to its command.
    void knob(int command, int step);

    bool navHeld() const { return navHeld_; }

  private:
    void pair(int first, int second);
    void refuse(const char* message) { output_.status(message); }

    Host& host_;
    DecodedInput& output_;
    int buttonsDown_ = 0;   // -1: invalid until every button is released
    int firstButton_ = -1;  // kind of the first button; 5 once a pair has been evaluated
    int lastPair_[2] = {-1, -1};
    bool navHeld_ = false;
    bool brightnessAdjusted_ = false;
};

}  // namespace corvan
