#pragma once

#include <string>
#include <string_view>

namespace corvan {

// A file name entered character by character with the knobs: one knob picks the position
// among the first eight, another turns the character there through the name characters.
class NameEditor {
  public:
    static constexpr int editable = 8;
    // The characters a name can take, the blank first.
    static constexpr std::string_view characters = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_";

    // Starts on a name, padded with blanks to eight characters; no position chosen.
    void start(std::string_view name);
    // By steps; below the first character no position is chosen, past the eighth it stays.
    void movePosition(int steps);
    void clearPosition() { position_ = -1; }
    // Turns the character at the position by steps through the name characters, stopping at
    // either end; the first character never becomes a blank. False without a position.
    bool turnCharacter(int steps);

    const std::string& text() const { return text_; }
    int position() const { return position_; }

  private:
    std::string text_;
    int position_ = -1;
};

// The name a line of the file pages gives: at most 29 characters, up to the first blank.
std::string nameOfLine(std::string_view line);

}  // namespace corvan
