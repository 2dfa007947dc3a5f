#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvan {

// The lines ("notes") of a text page in order. Clearing keeps the texts' storage for the
// notes that follow, so a page refilled every time it is entered does not go back to the
// heap.
class NoteList {
  public:
    void clear() { count_ = 0; }
    void add(const std::string& text);
    std::size_t size() const { return count_; }
    const std::string& operator[](std::size_t index) const { return texts_[index]; }
    std::string& operator[](std::size_t index) { return texts_[index]; }

  private:
    std::vector<std::string> texts_;  // the first count_ are in use, the rest free
    std::size_t count_ = 0;
};

// Splits a text into lines of at most width characters: at line feeds, else at the last
// space before the width, else hard at the width. At most maxLines lines.
std::vector<std::string> wrapText(std::string text, int width, std::size_t maxLines);

}  // namespace corvan
