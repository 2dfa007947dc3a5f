/*
 * Reads numbers from sentence fields. decimalPrefix skips blanks and a sign and cuts out the
 * leading digits. std::from_chars in fixed format then converts only that span, so an exponent,
 * "inf" or "nan" is never read, and the sign is applied afterwards. isDecimalField instead checks
 * that a whole field is digits with at most one point.
 */
#include "gps/nmea_number.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace corvan {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal prefix "[sign]digits[.digits]" after leading blanks, sign excluded;
// negative tells the sign.
std::string_view decimalPrefix(std::string_view text, bool& negative, bool allowPoint) {
    // Only space and tab are skipped as blanks.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    // With allowPoint false the scan stops at a point, so fieldInt reads "12.7" as 12.
    if (allowPoint && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
    }
    return text.substr(start, i - start);
}

}  // namespace

double fieldDouble(std::string_view text) {
    bool negative = false;
    const std::string_view digits = decimalPrefix(text, negative, true);
    // A lone "." holds no digit, so it counts as no number.
    if (digits.empty() || digits == ".") {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // far beyond anything a field can mean: the largest number, which every range
        // check refuses
        value = std::numeric_limits<double>::max();
    } else if (result.ec != std::errc{} || !std::isfinite(value)) {
        return 0;
    }
    return negative ? -value : value;
}

bool isDecimalField(std::string_view field, bool signAllowed) {
    if (signAllowed && !field.empty() && (field.front() == '-' || field.front() == '+')) {
        field.remove_prefix(1);
    }
    bool point = false;
    bool digit = false;
    for (char c : field) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    // An empty field, or one that is only a sign or only a point, has no digit and is refused.
    return digit;
}

int fieldInt(std::string_view text) {
    bool negative = false;
    const std::string_view digits = decimalPrefix(text, negative, false);
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A digit string beyond int fails here, so it reads as 0.
    if (result.ec != std::errc{}) {
        return 0;
    }
    return negative ? -value : value;
}

}  // namespace corvan
