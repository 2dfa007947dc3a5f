#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_format.hpp"

namespace corvan {

// A database file: a trailer after a "#" in its last 72 bytes holds the record counts and
// the data cycle words; the records are lines from the start.
class DatabaseFile {
  public:
    // Opens the file and reads its trailer; false when it cannot be opened or has none.
    bool open(const std::filesystem::path& path);
    bool isOpen() const { return in_.is_open(); }

    // The trailer after the "#", read word by word.
    std::istringstream& trailer() { return trailer_; }

    // Next line, cut to fit a buffer of bound characters (its newline not kept); false at the
    // end of the file or at the trailer line.
    bool readLine(std::string& line, size_t bound);
    // Next blank-separated word regardless of lines; false at the end or at the trailer.
    bool readWord(std::string& word);

    std::istream& stream() { return in_; }

  private:
    std::ifstream in_;
    std::istringstream trailer_;
};

// Splits a line into its blank-separated words.
std::vector<std::string> splitWords(const std::string& line);

// Reads an integer word; false when the word is not one (the value stays).
bool parseInt(const std::string& word, long& value);
bool parseReal(const std::string& word, double& value);
// 16-bit field from an integer word, clamped to the field.
short clampShort(long value);

}  // namespace corvan
