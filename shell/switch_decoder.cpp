/*
 * Decodes one serial port's bytes with a five-state machine: text bytes become lines for the
 * output, and on the switch-box port a "#" message becomes a button press or release or a knob
 * step. These go to the button pairs while the host window is up, or to the key sender while it is
 * minimised, and a refusal from the key sender becomes a status text. Only the constructor given a
 * host fills pairs_, so on any other port "#" is ordinary text.
 */
#include "shell/switch_decoder.hpp"

#include "gps/ccomm.hpp"
#include "panel/panel_command.hpp"
#include "platform/host.hpp"
#include "shell/key_sender.hpp"

namespace corvan {

namespace {

// Command of each knob digit 1..4; 0 for digits that do nothing.
int knobCommand(int digit) {
    // Digit 3 maps to the select knob, not to a numbered knob; any digit outside 1..4 gives 0,
    // which knobMessage drops.
    switch (digit) {
        case 1:
            return command::knob1;
        case 2:
            return command::knob2;
        case 3:
            return command::selectKnob;
        case 4:
            return command::knob4;
        default:
            return 0;
    }
}

}  // namespace

SwitchDecoder::SwitchDecoder(DecodedInput& output) : output_(output) {}

SwitchDecoder::SwitchDecoder(DecodedInput& output, Host& host, KeySender& keys)
    : output_(output), host_(&host), keys_(&keys) {
    pairs_.emplace(host, output);
}

void SwitchDecoder::feed(std::string_view bytes) {
    for (char byte : bytes) {
        feed(static_cast<unsigned char>(byte));
    }
}

void SwitchDecoder::readFrom(CComm& port) {
    unsigned char byte = 0;
    while (port.read(&byte, 1) == 1) {
        feed(byte);
    }
}

void SwitchDecoder::reset() {
    state_ = State::text;
    length_ = 0;
    if (pairs_) {
        pairs_->releaseAll();
    }
}

void SwitchDecoder::feed(unsigned char byte) {
    switch (state_) {
        case State::text:
            if (byte == '#' && pairs_) {
                state_ = State::afterHash;
            } else {
                text(byte);
            }
            return;
        case State::afterHash:
            // Any byte below '5', control bytes included, counts as a knob digit; one below '0'
            // makes knobDigit_ negative, which knobCommand maps to 0.
            if (byte < '5') {
                knobDigit_ = byte - '0';
                state_ = State::knobStep;
            } else {
                buttonMessage(byte);
                state_ = State::skipFirst;
            }
            return;
        case State::knobStep:
            knobMessage(byte);
            state_ = State::skipFirst;
            return;
        case State::skipFirst:
            state_ = State::skipSecond;
            return;
        case State::skipSecond:
            state_ = State::text;
            return;
    }
}

void SwitchDecoder::text(unsigned char byte) {
    if (byte == '\n') {
        // A bare LF yields an empty line; bytes past maxLine were dropped, so a longer line
        // arrives cut to 84 characters.
        output_.line(std::string_view(line_.data(), length_));
        length_ = 0;
    } else if (byte != '\r' && length_ < maxLine) {
        line_[length_++] = static_cast<char>(byte);
    }
}

void SwitchDecoder::buttonMessage(unsigned char byte) {
    // Capitals sort below 'a', so they are presses counted from 'A' and small letters are releases
    // counted from 'a': 'C' presses kind 2, 'c' releases it.
    const bool pressed = byte < 'a';
    const int kind = pressed ? byte - 'A' : byte - 'a';
    if (host_->isMinimised()) {
        refuseWithoutSyntheticInput(keys_->button(kind, pressed));
    } else if (pressed) {
        pairs_->press(kind);
    } else {
        pairs_->release(kind);
    }
}

void SwitchDecoder::knobMessage(unsigned char byte) {
    // 'b' gives a step of -1 and '`' (one below 'a') gives +1.
    const int step = 'a' - byte;
    const int code = knobCommand(knobDigit_);
    if (code == 0) {
        return;
    }
    if (host_->isMinimised()) {
        refuseWithoutSyntheticInput(keys_->knob(code, step));
    } else {
        pairs_->knob(code, step);
    }
}

void SwitchDecoder::refuseWithoutSyntheticInput(bool done) {
    if (!done) {
        output_.status("NO SYNTHETIC INPUT");
    }
}

}  // namespace corvan
