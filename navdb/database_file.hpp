#pragma once

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "navdb/line_words.hpp"
#include "navdb/number_text.hpp"
#include "platform/text_format.hpp"

namespace corvan {

// A database file: a trailer after a "#" in its last 72 bytes holds the record counts and
// the data cycle words; the records are lines from the start. The whole file is read at
// open, so that lines and words are views into it instead of copies.
class DatabaseFile {
  public:
    // Opens the file and reads its trailer; false when it cannot be opened or has none.
    bool open(const std::filesystem::path& path);
    bool isOpen() const { return open_; }

    // The trailer after the "#", read word by word.
    std::istringstream& trailer() { return trailer_; }

    // Next line, cut to fit a buffer of bound characters (its newline not kept); false at the
    // end of the file or at the trailer line. The view lasts as long as the file.
    bool readLine(std::string_view& line, size_t bound);
    // Next blank-separated word regardless of lines; false at the end or at the trailer.
    bool readWord(std::string_view& word);

  private:
    std::unique_ptr<char[]> buffer_;
    std::string_view data_;  // the whole file in buffer_
    size_t next_ = 0;
    bool open_ = false;
    std::istringstream trailer_;
};

// Reads an integer word; false when the word is not one (the value stays).
inline bool parseInt(std::string_view word, long& value) {
    return leadingInteger(word, value);
}
inline bool parseReal(std::string_view word, double& value) {
    return leadingReal(word, value);
}
// 16-bit field from an integer word, clamped to the field.
inline short clampShort(long value) {
    return static_cast<short>(std::clamp<long>(value, std::numeric_limits<short>::min(),
                                               std::numeric_limits<short>::max()));
}

}  // namespace corvan
