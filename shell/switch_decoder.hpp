#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "shell/button_pairs.hpp"
#include "shell/decoded_input.hpp"

namespace corvan {

class CComm;
class Host;
class KeySender;

// The byte decoder of one serial port. Text is assembled into lines (CR dropped, LF ends
// the line, at most 84 characters kept). On the switch-box port, "#" starts a four-byte
// message: "#" and a knob digit below "5" and a step byte ("a" minus the byte), or "#"
// and a button letter (capital: press, small: release); two line-end bytes follow.
// One decoder per port, so lines of two ports never mix. Runs on the port's reader thread.
class SwitchDecoder {
  public:
    static constexpr std::size_t maxLine = 84;

    // Text only, as on a GPS port of its own.
    explicit SwitchDecoder(DecodedInput& output);
    // The switch-box port: commands are posted to the host; while it is minimised the
    // buttons and knobs drive the key sender instead.
    SwitchDecoder(DecodedInput& output, Host& host, KeySender& keys);

    void feed(unsigned char byte);
    void feed(std::string_view bytes);
    // Reads the port a byte at a time for as long as a read returns one.
    void readFrom(CComm& port);
    // Forgets a half-received line or message and any buttons held, for a device that went
    // away mid-stream.
    void reset();

    bool navHeld() const { return pairs_ && pairs_->navHeld(); }

  private:
    enum class State { text, afterHash, knobStep, skipFirst, skipSecond };

    void text(unsigned char byte);
    void buttonMessage(unsigned char byte);
    void knobMessage(unsigned char byte);
    void refuseWithoutSyntheticInput(bool done);

    DecodedInput& output_;
    Host* host_ = nullptr;
    KeySender* keys_ = nullptr;
    std::optional<ButtonPairs> pairs_;
    State state_ = State::text;
    int knobDigit_ = 0;
    std::array<char, maxLine> line_{};
    std::size_t length_ = 0;
};

}  // namespace corvan
