#include "navdb/database_file.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "navdb/number_text.hpp"

namespace corvan {

namespace {

// The blanks that end a word, as stream extraction knows them, looked up in one step.
constexpr auto kBlanks = [] {
    std::array<bool, 256> blanks{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        blanks[static_cast<unsigned char>(c)] = true;
    }
    return blanks;
}();

bool isBlank(char c) {
    return kBlanks[static_cast<unsigned char>(c)];
}

bool readWholeFile(const std::filesystem::path& path, std::string& data) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) {
        return false;
    }
    data.clear();
    char chunk[1 << 16];
    size_t got = 0;
    // Read to the end rather than trusting the size the file system reports: a file may
    // grow or shrink while it is read.
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        data.append(chunk, got);
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

bool DatabaseFile::open(const std::filesystem::path& path) {
    open_ = false;
    next_ = 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) {
        data_.reserve(static_cast<size_t>(size) + 1);
    }
    if (!readWholeFile(path, data_)) {
        return false;
    }
    open_ = true;
    const size_t tail = data_.size() > 72 ? data_.size() - 72 : 0;
    const size_t hash = data_.find('#', tail);
    if (hash == std::string::npos) {
        return false;
    }
    trailer_.str(data_.substr(hash + 1));
    return true;
}

bool DatabaseFile::readLine(std::string_view& line, size_t bound) {
    if (next_ >= data_.size()) {
        return false;
    }
    const char* start = data_.data() + next_;
    const size_t left = data_.size() - next_;
    const void* end = std::memchr(start, '\n', left);
    const size_t length =
        end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - start) : left;
    next_ += end != nullptr ? length + 1 : length;
    line = std::string_view(start, length);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() >= bound) {
        line = line.substr(0, bound - 1);
    }
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] != '#';
}

bool DatabaseFile::readWord(std::string_view& word) {
    while (next_ < data_.size() && isBlank(data_[next_])) {
        ++next_;
    }
    if (next_ >= data_.size()) {
        return false;
    }
    const size_t start = next_;
    while (next_ < data_.size() && !isBlank(data_[next_])) {
        ++next_;
    }
    word = std::string_view(data_).substr(start, next_ - start);
    return word[0] != '#';
}

namespace {

// Where the first of the next eight characters at or below the blank is (every blank is):
// 8 when there is none. Eight characters are tested at once, the lowest flagged one exact.
size_t firstLowCharacter(const char* p) {
    uint64_t eight = 0;
    std::memcpy(&eight, p, sizeof eight);
    constexpr uint64_t ones = 0x0101010101010101ULL;
    const uint64_t low = (eight - ones * 0x21) & ~eight & (ones * 0x80);
    return low == 0 ? 8 : static_cast<size_t>(std::countr_zero(low)) / 8;
}

// The end of the word starting at p.
const char* wordEnd(const char* p, const char* end) {
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (end - p >= 8) {
                const size_t k = firstLowCharacter(p);
                p += k;
                if (k < 8) {
                    break;
                }
            }
        }
        while (p != end && static_cast<unsigned char>(*p) > ' ') {
            ++p;
        }
        if (p == end || isBlank(*p)) {
            return p;
        }
        ++p;  // a control character that is no blank belongs to the word
    }
}

}  // namespace

void splitWords(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    for (;;) {
        while (p != end && isBlank(*p)) {
            ++p;
        }
        if (p == end) {
            return;
        }
        const char* const start = p;
        p = wordEnd(p, end);
        words.emplace_back(start, static_cast<size_t>(p - start));
    }
}

bool parseInt(std::string_view word, long& value) {
    return leadingInteger(word, value);
}

bool parseReal(std::string_view word, double& value) {
    return leadingReal(word, value);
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
