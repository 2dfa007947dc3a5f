#include "navdb/dms_text.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "navdb/number_text.hpp"

namespace corvan {

namespace {

// Up to 15 digits and the powers of ten up to 1e15 are exact doubles: one division rounds
// the seconds as correctly as any conversion of the decimal text.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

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

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The eight characters "SS.FFFFF" at p as the whole number SSFFFFF, in a few steps of
// eight bytes; false when one of them is no digit. The point is known to be there.
bool secondsAtOnce(const char* p, uint64_t& value) {
    uint64_t eight = 0;
    std::memcpy(&eight, p, sizeof eight);
    // The first character is the lowest byte; the point gives way to a leading zero:
    // "0SSFFFFF".
    const uint64_t digits = ((eight & 0xFFFF) << 8) | (eight & 0xFFFFFFFFFF000000) | '0';
    constexpr uint64_t ones = 0x0101010101010101;
    if ((digits & ones * 0xF0) != ones * 0x30 ||
        (((digits & ones * 0x0F) + ones * 6) & ones * 0xF0) != 0) {
        return false;
    }
    // Pairs, then fours, then all eight digits combined by multiplications.
    uint64_t v = digits - ones * '0';
    v = v * 10 + (v >> 8);
    constexpr uint64_t mask = 0x000000FF000000FF;
    constexpr uint64_t highPairs = 100 + (1000000ULL << 32);
    constexpr uint64_t lowPairs = 1 + (10000ULL << 32);
    value = ((v & mask) * highPairs + ((v >> 16) & mask) * lowPairs) >> 32;
    return true;
}

}  // namespace

bool readDmsLayout(std::string_view text, double& arcSeconds) {
    const char* const s = text.data();
    const size_t n = text.size();
    if (n < 10) {  // "D-MM-SS.FL"
        return false;
    }
    size_t dash = 1;
    while (dash < 4 && s[dash] != '-') {
        ++dash;
    }
    // Past the degrees: "-MM-SS." then the fraction and the letter.
    if (dash == 4 || n < dash + 9) {
        return false;
    }
    const size_t fraction = n - dash - 8;
    const char letter = s[n - 1];
    const char* const m = s + dash;
    if (fraction > 13 || m[3] != '-' || m[6] != '.' ||
        (letter != 'N' && letter != 'S' && letter != 'E' && letter != 'W')) {
        return false;
    }
    uint32_t degrees = 0;
    for (size_t i = 0; i < dash; ++i) {
        const unsigned digit = digitValue(s[i]);
        if (digit > 9) {
            return false;
        }
        degrees = degrees * 10 + digit;
    }
    const unsigned minuteDigits[2] = {digitValue(m[1]), digitValue(m[2])};
    if (minuteDigits[0] > 9 || minuteDigits[1] > 9) {
        return false;
    }
    // The seconds and their fraction as one whole number of digits: "SS.FFFFF" at once
    // when there are five fraction digits or more (the usual five), the rest one by one.
    uint64_t mantissa = 0;
    const char* p = m + 4;
    if (kLittleEndian && fraction >= 5) {
        if (!secondsAtOnce(p, mantissa)) {
            return false;
        }
        p += 8;
    } else {
        const unsigned secondDigits[2] = {digitValue(p[0]), digitValue(p[1])};
        if (secondDigits[0] > 9 || secondDigits[1] > 9) {
            return false;
        }
        mantissa = secondDigits[0] * 10 + secondDigits[1];
        p += 3;  // past the point
    }
    for (const char* const letterAt = s + n - 1; p != letterAt; ++p) {
        const unsigned digit = digitValue(*p);
        if (digit > 9) {
            return false;
        }
        mantissa = mantissa * 10 + digit;
    }
    arcSeconds = sumOfParts(static_cast<double>(degrees),
                            static_cast<double>(minuteDigits[0] * 10 + minuteDigits[1]),
                            static_cast<double>(mantissa) / kPowersOfTen[fraction]);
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

bool readDms(std::string_view text, double& arcSeconds) {
    return readDmsLayout(text, arcSeconds) || readDmsGeneral(text, arcSeconds);
}

}  // namespace corvan
