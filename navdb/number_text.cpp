#include "navdb/number_text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace corvan {

namespace {

// from_chars reads plain decimal numbers without a copy; the forms it does not take (a
// leading "+" or blank, a hexadecimal number, an underflow) go to the C library, so that
// every word reads as it always has.
bool needsLibrary(std::string_view text, const char* stop, std::errc error) {
    if (error == std::errc::result_out_of_range) {
        return true;
    }
    const char first = text.front();
    if (first == '+' || first == ' ' || first == '\t' || first == '\v' || first == '\f' ||
        first == '\r' || first == '\n') {
        return true;
    }
    return stop < text.data() + text.size() && (*stop == 'x' || *stop == 'X');
}

// Most words of the files are short plain decimals ("41", "57.98827"). Up to 15 digits and
// the scale of the fraction are both exact doubles, so one correctly rounded division gives
// the same value as any correct conversion; everything else takes the general road.
bool plainDecimal(std::string_view text, double& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) {
        ++i;
    }
    uint64_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            fraction += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || digits > 15) {
        return false;
    }
    // "0x..." is a hexadecimal number to the C library.
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        return false;
    }
    // An exponent after the digits would belong to the number.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            return false;
        }
    }
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool leadingReal(std::string_view text, double& value) {
    if (text.empty()) {
        return false;
    }
    if (plainDecimal(text, value)) {
        return true;
    }
    double v = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (needsLibrary(text, stop, error)) {
        const std::string copy(text);
        char* end = nullptr;
        v = std::strtod(copy.c_str(), &end);
        if (end == copy.c_str()) {
            return false;
        }
    } else if (error != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

// Any integer word, as strtol reads it: the road of every word but plain digits.
bool integerByLibrary(std::string_view text, long& value) {
    long v = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error == std::errc::result_out_of_range) {
        return false;
    }
    if (needsLibrary(text, stop, error)) {
        const std::string copy(text);
        char* end = nullptr;
        errno = 0;
        v = std::strtol(copy.c_str(), &end, 10);
        if (end == copy.c_str() || errno != 0) {
            return false;
        }
    } else if (error != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

}  // namespace corvan
