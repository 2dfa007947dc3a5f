/*
 * Turns switch-box presses into posted commands. press counts the buttons down and posts the first
 * button's single command at once. The second press is looked up in the pair table by pair, and
 * release resets the state only when the count drops to zero or below. A refused sequence sets the
 * count to -1, so the next release already resets everything. While NAV is held, knob 4 sends
 * brightness steps, and the final release posts one closing brightness command if any step was
 * made.
 */
#include "shell/button_pairs.hpp"

#include <array>

#include "panel/panel_command.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

struct PairRule {
    int first;
    int second;
    int command;
};

// Each allowed pair is listed in both orders, so the order of pressing never matters: ID then RNAV
// and RNAV then ID both post idRnav.
constexpr std::array<PairRule, 12> pairRules{{
    {button::nav, button::id, command::navId},
    {button::nav, button::rnav, command::record},
    {button::nav, button::data, command::navData},
    {button::id, button::nav, command::navId},
    {button::id, button::rnav, command::idRnav},
    {button::id, button::panic, command::idPanic},
    {button::rnav, button::nav, command::record},
    {button::rnav, button::id, command::idRnav},
    {button::data, button::nav, command::navData},
    {button::data, button::goTo, command::replay},
    {button::panic, button::id, command::idPanic},
    {button::goTo, button::data, command::replay},
}};

// What a wrong second button says, by first button; null where the first button starts
// no pair (HELP, EXTRA, a finished pair, none).
const char* unknownAfter(int first) {
    switch (first) {
        case button::nav:
            return "Unknown char after NAV";
        case button::id:
            return "Unknown char after ID";
        case button::rnav:
            return "Unknown char after RNAV";
        case button::data:
            return "Unknown char after DATA";
        case button::panic:
            return "Unknown char after PANIC";
        case button::goTo:
            return "Unknown char after GOTO";
        default:
            return nullptr;
    }
}

constexpr std::array<int, 8> singleCommands{command::nav,  -1, command::id,    command::rnav,
                                            command::data, -1, command::panic, command::goTo};

}  // namespace

void ButtonPairs::press(int kind) {
    // navHeld_ is set even when this press is refused, and only releaseAll clears it, so NAV
    // counts as held until every button is up.
    if (kind == button::nav) {
        navHeld_ = true;
    }
    const int before = buttonsDown_;
    buttonsDown_ = before + 1;
    if (before == 0) {
        firstButton_ = kind;
        if (kind == button::help) {
            refuse("HELP key");
        } else if (kind == button::extra) {
            refuse("EXTRA key");
        } else if (kind < 0 || kind > button::goTo) {
            refuse("Unknown char first");
        } else {
            host_.post(singleCommands[static_cast<std::size_t>(kind)], 0);
        }
        return;
    }
    // After a pair, firstButton_ becomes EXTRA, which starts no pair. A press made while one
    // button of the pair is still held finds no rule in pair and is refused.
    if (before == 1) {
        pair(firstButton_, kind);
        lastPair_[0] = firstButton_;
        lastPair_[1] = kind;
        firstButton_ = button::extra;
        return;
    }
    refuse("More than 2 switches");
    // Example: a third press while two are held gives before 2, so the count becomes -1; the first
    // release takes it to -2 and resets all state.
    buttonsDown_ = -1;
}

void ButtonPairs::pair(int first, int second) {
    for (const PairRule& rule : pairRules) {
        if (rule.first == first && rule.second == second) {
            host_.post(rule.command, 0);
            return;
        }
    }
    if (const char* message = unknownAfter(first); message != nullptr) {
        refuse(message);
        // A GOTO pair gone wrong keeps the count: the reset waits for both releases.
        if (first != button::goTo) {
            buttonsDown_ = -1;
        }
        return;
    }
    // The press either repeats a button of the previous pair (bounce) or is a new button pressed
    // before the pair was fully released.
    if (second == lastPair_[0] || second == lastPair_[1]) {
        refuse("KEY BOUNCE");
    } else {
        refuse("RELEASE BEFORE NEW PAIR");
    }
}

void ButtonPairs::release(int) {
    --buttonsDown_;
    if (buttonsDown_ > 0) {
        return;
    }
    releaseAll();
}

void ButtonPairs::releaseAll() {
    if (navHeld_) {
        navHeld_ = false;
        if (brightnessAdjusted_) {
            brightnessAdjusted_ = false;
            host_.post(command::brightness, 0);
        }
    }
    firstButton_ = -1;
    buttonsDown_ = 0;
}

void ButtonPairs::knob(int code, int step) {
    // While NAV is held, a knob-4 step becomes brightness; brightnessAdjusted_ makes releaseAll
    // post the closing brightness command.
    if (code == command::knob4 && navHeld_) {
        host_.post(command::brightness, step);
        brightnessAdjusted_ = true;
        return;
    }
    host_.post(code, step);
}

}  // namespace corvan
