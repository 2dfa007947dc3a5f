#pragma once

#include <cstdio>
#include <string>

namespace corvan {

// printf-style text; the patterns are fixed texts of the pages and files.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <typename... Values>
std::string formatText(const char* pattern, Values... values) {
    const int n = std::snprintf(nullptr, 0, pattern, values...);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, values...);
    return text;
}
#pragma GCC diagnostic pop

}  // namespace corvan
