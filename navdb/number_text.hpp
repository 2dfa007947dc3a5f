#pragma once

#include <string_view>

namespace corvan {

// Numbers at the start of a word of a database file, read as strtod and strtol (base 10)
// read them: the longest number at the start counts, the rest of the word is ignored.
// Both are false when the word does not start with a number; leadingReal also when the
// number is not finite, leadingInteger (below) when it does not fit.
bool leadingReal(std::string_view text, double& value);

// The two roads of leadingInteger. Plain digits, the form of nearly every integer word,
// read where the word is read: up to 18 of them always fit. Base 10 knows no "0x", so the
// first character that is not a digit ends the number here as in strtol. False for
// anything else, which the library road then reads.
inline bool plainInteger(std::string_view text, long& value) {
    const auto digitAt = [](const char* p) {
        return static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';  // above 9: none
    };
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    const char* const first = p;
    const char* const limit = end - first > 18 ? first + 18 : end;
    long whole = 0;
    for (unsigned digit = 0; p != limit && (digit = digitAt(p)) <= 9; ++p) {
        whole = whole * 10 + digit;
    }
    if (p == first || (p != end && digitAt(p) <= 9)) {
        return false;
    }
    value = negative ? -whole : whole;
    return true;
}
bool integerByLibrary(std::string_view text, long& value);

inline bool leadingInteger(std::string_view text, long& value) {
    return !text.empty() && (plainInteger(text, value) || integerByLibrary(text, value));
}

}  // namespace corvan
