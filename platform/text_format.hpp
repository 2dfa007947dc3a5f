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
    // Most texts are short: one pass into a buffer, a second only for a long one.
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, values...);
    if (n <= 0) {
        return {};
    }
    if (static_cast<size_t>(n) < sizeof buffer) {
        return std::string(buffer, static_cast<size_t>(n));
    }
    std::string text(static_cast<size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, values...);
    return text;
}
#pragma GCC diagnostic pop

}  // namespace corvan
