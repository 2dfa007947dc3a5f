#include "navdb/dms_text.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "navdb/number_text.hpp"

namespace corvan {

namespace {

unsigned digitValue(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';  // above 9: no digit
}

// Whole digits up to a dash ("41-"); false for any other form.
bool wholeBeforeDash(std::string_view text, size_t& start, double& value) {
    size_t i = start;
    uint32_t whole = 0;
    while (i < text.size() && i - start < 9 && digitValue(text[i]) <= 9) {
        whole = whole * 10 + digitValue(text[i]);
        ++i;
    }
    if (i == start || i >= text.size() || text[i] != '-') {
        return false;
    }
    value = whole;
    start = i + 1;
    return true;
}

double sumOfParts(double degrees, double minutes, double seconds) {
    return degrees * 3600 + minutes * 60 + seconds;
}

// Eight characters as one number, the first in the lowest byte on any machine.
uint64_t loadEight(const char* p) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t eight = 0;
        std::memcpy(&eight, p, sizeof eight);
        return eight;
    } else {
        uint64_t eight = 0;
        for (int i = 7; i >= 0; --i) {
            eight = eight << 8 | static_cast<unsigned char>(p[i]);
        }
        return eight;
    }
}

// A pattern of eight characters: '0' for any digit, any other character for itself.
struct Pattern {
    uint64_t characters = 0;
    uint64_t limits = 0;  // per byte: added to a digit's value, a carry into the top bit above 9
};

constexpr Pattern patternOf(const char (&text)[9]) {
    Pattern p;
    for (int i = 7; i >= 0; --i) {
        p.characters = p.characters << 8 | static_cast<unsigned char>(text[i]);
        p.limits = p.limits << 8 | (text[i] == '0' ? 0x80 - 10 : 0x7F);
    }
    return p;
}

// The eight characters less the pattern, byte by byte: each digit's value, and 0 for each
// character the pattern names; false when they do not match it.
bool matchPattern(uint64_t eight, const Pattern& pattern, uint64_t& values) {
    constexpr uint64_t ones = 0x0101010101010101;
    values = eight ^ pattern.characters;
    // No carry crosses from one byte to the next; the top bit of a byte is set where the
    // byte is no digit or no match, or was above 0x7F.
    return ((((values & ones * 0x7F) + pattern.limits) | values) & ones * 0x80) == 0;
}

uint64_t byteOf(uint64_t eight, int index) {
    return (eight >> (8 * index)) & 0xFF;
}

// The eight digit values of "0SSFFFFF", the first in the lowest byte, as one number.
int64_t eightDigitsValue(uint64_t values) {
    const uint64_t pairs = values * 10 + (values >> 8);
    constexpr uint64_t mask = 0x000000FF000000FF;
    constexpr uint64_t highPairs = 100 + (1000000ULL << 32);
    constexpr uint64_t lowPairs = 1 + (10000ULL << 32);
    return static_cast<int64_t>(((pairs & mask) * highPairs + ((pairs >> 16) & mask) * lowPairs) >>
                                32);
}

constexpr Pattern kMinutesPattern = patternOf("-00-00.0");
constexpr Pattern kSecondsPattern = patternOf("00.00000");

}  // namespace

bool readDmsLayout(std::string_view text, double& arcSeconds) {
    // "D-MM-SS.FFFFFL" to "DDD-MM-SS.FFFFFL": after the degrees, 13 characters.
    const size_t n = text.size();
    const size_t degreeDigits = n - 13;
    if (n < 14 || n > 16) {
        return false;
    }
    const char* const s = text.data();
    const char letter = s[n - 1];
    if (letter != 'N' && letter != 'S' && letter != 'E' && letter != 'W') {
        return false;
    }
    uint32_t degrees = 0;
    for (size_t i = 0; i < degreeDigits; ++i) {
        const unsigned digit = digitValue(s[i]);
        if (digit > 9) {
            return false;
        }
        degrees = degrees * 10 + digit;
    }
    // "-MM-SS.F", then "SS.FFFFF" with the point left out: the seconds and their fraction
    // as one whole number.
    uint64_t minutes = 0;
    uint64_t seconds = 0;
    if (!matchPattern(loadEight(s + degreeDigits), kMinutesPattern, minutes) ||
        !matchPattern(loadEight(s + degreeDigits + 4), kSecondsPattern, seconds)) {
        return false;
    }
    const int64_t mantissa =
        eightDigitsValue(((seconds & 0xFFFF) << 8) | (seconds & 0xFFFFFFFFFF000000));
    // Up to 15 digits and the powers of ten up to 1e15 are exact doubles: one division
    // rounds the seconds as correctly as any conversion of the decimal text.
    const auto minuteValue = static_cast<int>(byteOf(minutes, 1) * 10 + byteOf(minutes, 2));
    arcSeconds = sumOfParts(static_cast<double>(degrees), static_cast<double>(minuteValue),
                            static_cast<double>(mantissa) / 1e5);
    return true;
}

bool readDmsGeneral(std::string_view text, double& arcSeconds) {
    double parts[3] = {0, 0, 0};
    size_t start = 0;
    if (wholeBeforeDash(text, start, parts[0]) && wholeBeforeDash(text, start, parts[1]) &&
        start < text.size() && leadingReal(text.substr(start), parts[2])) {
        arcSeconds = sumOfParts(parts[0], parts[1], parts[2]);
        return true;
    }
    // Any other numbers between the dashes, each read from its start ("4.5-0-1").
    start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start >= text.size() || !leadingReal(text.substr(start), parts[i])) {
            return false;
        }
        const size_t dash = text.find('-', start);
        if (i < 2) {
            if (dash == std::string_view::npos) {
                return false;
            }
            start = dash + 1;
        }
    }
    arcSeconds = sumOfParts(parts[0], parts[1], parts[2]);
    return true;
}

}  // namespace corvan
