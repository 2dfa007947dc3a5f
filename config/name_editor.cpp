/*
 * Edits a file name of eight characters in place. start pads the name with blanks, movePosition
 * moves a position that rests at -1 for none, and turnCharacter steps the character at that
 * position through NameEditor::characters, stopping at either end.
 */
#include "config/name_editor.hpp"

#include <algorithm>

namespace corvan {

namespace {

constexpr std::size_t longestName = 29;

// Where a character stands in the set; a lower-case letter turns from its capital, any
// other stranger from the blank.
int indexOf(char c) {
    // A lower-case letter is folded to its capital, so 'a' turns from where 'A' stands. A
    // character outside the set counts as index 0, the blank.
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    const std::size_t found = NameEditor::characters.find(c);
    return found == std::string_view::npos ? 0 : static_cast<int>(found);
}

}  // namespace

void NameEditor::start(std::string_view name) {
    text_ = std::string(name);
    if (text_.size() < editable) {
        text_.resize(editable, ' ');
    }
    position_ = -1;
}

void NameEditor::movePosition(int steps) {
    const long moved = static_cast<long>(position_) + steps;
    // Example: from position 6, +5 gives 11 and stays at 7; from position 1, -3 gives -2, which
    // becomes -1, no position.
    position_ = moved < 0 ? -1 : static_cast<int>(std::min<long>(moved, editable - 1));
}

bool NameEditor::turnCharacter(int steps) {
    if (position_ < 0) {
        return false;
    }
    const auto at = static_cast<std::size_t>(position_);
    // At position 0 the blank (index 1 is '0') is out of reach: '0' turned by -1 gives 0, which is
    // clamped back to 1.
    const int lowest = position_ == 0 ? 1 : 0;
    const int highest = static_cast<int>(characters.size()) - 1;
    const long turned = static_cast<long>(indexOf(text_[at])) + steps;
    text_[at] = characters[static_cast<std::size_t>(std::clamp<long>(turned, lowest, highest))];
    return true;
}

std::string nameOfLine(std::string_view line) {
    // Cut to 29 characters first, then at the first blank: "AB      X" gives "AB".
    line = line.substr(0, longestName);
    return std::string(line.substr(0, line.find(' ')));
}

}  // namespace corvan
