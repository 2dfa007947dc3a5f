/*
 * Loads a database file whole into one buffer, finds its trailer after the last-72-byte "#", and
 * hands out lines or words as views into the buffer. open must come first and resets the read
 * cursor. readLine and readWord share that cursor, so mixing them continues from wherever the
 * other stopped.
 */
#include "navdb/database_file.hpp"

#include <cstdio>
#include <cstring>
#include <memory>

namespace corvan {

namespace {

// Reads the file straight into one buffer. The size the file system reports is where the
// reading starts, not where it stops: a file may grow or shrink while it is read.
bool readWholeFile(const std::filesystem::path& path, std::unique_ptr<char[]>& buffer,
                   size_t& size) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) {
        return false;
    }
    std::error_code error;
    const auto reported = std::filesystem::file_size(path, error);
    // One more than reported, so that the end of an unchanged file is met in the first read.
    size_t capacity = (error ? size_t{1} << 16 : static_cast<size_t>(reported)) + 1;
    buffer = std::make_unique_for_overwrite<char[]>(capacity);
    size = 0;
    // Take a 1000-byte file: capacity is 1001, the first read gets 1000, and the next gets 0 and
    // stops. If the file grew to 1500 bytes, the full 1001 doubles the buffer to 2002 before the
    // remaining 499 are read.
    for (;;) {
        if (size == capacity) {
            capacity *= 2;
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(bigger.get(), buffer.get(), size);
            buffer = std::move(bigger);
        }
        const size_t got = std::fread(buffer.get() + size, 1, capacity - size, file.get());
        if (got == 0) {
            break;
        }
        size += got;
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

bool DatabaseFile::open(const std::filesystem::path& path) {
    // State is cleared first so a failed open leaves no view into an earlier file.
    open_ = false;
    next_ = 0;
    data_ = {};
    size_t size = 0;
    if (!readWholeFile(path, buffer_, size)) {
        return false;
    }
    data_ = std::string_view(buffer_.get(), size);
    open_ = true;
    // A file of 72 bytes or fewer is searched from its start. The first "#" in the window starts
    // the trailer.
    const size_t tail = data_.size() > 72 ? data_.size() - 72 : 0;
    const size_t hash = data_.find('#', tail);
    if (hash == std::string_view::npos) {
        return false;
    }
    trailer_.str(std::string(data_.substr(hash + 1)));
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
    // The newline is skipped but not kept. A last line without one takes the rest of the file.
    next_ += end != nullptr ? length + 1 : length;
    line = std::string_view(start, length);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() >= bound) {
        // This keeps at most bound − 1 characters, as a C buffer of bound with its terminator
        // would hold: 127 for a bound of 128.
        line = line.substr(0, bound - 1);
    }
    size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) {
        ++first;
    }
    // A line whose first non-blank character is "#" gives false, but the cursor has already moved
    // past it. A blank line gives true.
    return first == line.size() || line[first] != '#';
}

bool DatabaseFile::readWord(std::string_view& word) {
    while (next_ < data_.size() && isWordBlank(data_[next_])) {
        ++next_;
    }
    if (next_ >= data_.size()) {
        return false;
    }
    const size_t start = next_;
    while (next_ < data_.size() && !isWordBlank(data_[next_])) {
        ++next_;
    }
    word = data_.substr(start, next_ - start);
    // Blanks are skipped across line ends. A word starting with "#" gives false after the cursor
    // has passed it.
    return word[0] != '#';
}

}  // namespace corvan
