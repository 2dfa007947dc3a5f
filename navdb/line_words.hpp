#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace corvan {

// The first blank-separated words of a line as views into it, as stream extraction reads
// them (blanks: space, tab, newline, vertical tab, form feed, carriage return); as many as
// words holds, the rest of the line left unread. Returns how many were found.
size_t splitWords(std::string_view line, std::span<std::string_view> words);

// A blank that ends a word: space, tab, newline, vertical tab, form feed, carriage return.
inline bool isWordBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace corvan
