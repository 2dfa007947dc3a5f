#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gps/sentence_kind.hpp"

namespace corvan {

// What the sentence page shows: the last sentence of each kind on a head row and, beyond
// the characters that fit a row, on an indented continuation row; below them a history of
// one character per sentence received while the page is shown.
class SentenceLog {
  public:
    static constexpr int rowCount = 24;

    // The page sets this from its width: (width - 9) / 10.
    void setCharactersPerLine(int characters);
    int charactersPerLine() const { return charactersPerLine_; }

    // Shows a line; damaged says a checksum did not match, so it shows among the unknown
    // lines whatever its head claims.
    void show(std::string_view line, SentenceHead head, bool damaged);

    // Row 0..23 as the page draws it; rows 22 and 23 hold the history.
    std::string row(int index) const;
    const std::string& history() const { return history_; }

  private:
    static constexpr int kindCount = 11;
    static constexpr std::size_t maxStored = 255;

    std::string headRow(const std::string& text) const;
    std::string continuationRow(const std::string& text) const;

    int charactersPerLine_ = 47;
    std::array<std::string, kindCount> lines_;
    std::string history_;
};

}  // namespace corvan
