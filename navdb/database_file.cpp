#include "navdb/database_file.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace corvan {

bool DatabaseFile::open(const std::filesystem::path& path) {
    in_.open(path, std::ios::binary);
    if (!in_.is_open()) {
        return false;
    }
    in_.seekg(0, std::ios::end);
    const std::streamoff size = in_.tellg();
    if (size < 0) {
        return false;
    }
    in_.seekg(size > 72 ? size - 72 : 0, std::ios::beg);
    char c = 0;
    while (in_.get(c) && c != '#') {
    }
    if (!in_ || c != '#') {
        return false;
    }
    std::string rest;
    while (in_.get(c)) {
        rest += c;
    }
    trailer_.str(rest);
    in_.clear();
    in_.seekg(0, std::ios::beg);
    return true;
}

bool DatabaseFile::readLine(std::string& line, size_t bound) {
    if (!std::getline(in_, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() >= bound) {
        line.resize(bound - 1);
    }
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] != '#';
}

bool DatabaseFile::readWord(std::string& word) {
    return static_cast<bool>(in_ >> word) && word[0] != '#';
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

bool parseInt(const std::string& word, long& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || errno != 0) {
        return false;
    }
    value = v;
    return true;
}

bool parseReal(const std::string& word, double& value) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

short clampShort(long value) {
    if (value > std::numeric_limits<short>::max()) {
        return std::numeric_limits<short>::max();
    }
    if (value < std::numeric_limits<short>::min()) {
        return std::numeric_limits<short>::min();
    }
    return static_cast<short>(value);
}

}  // namespace corvan
