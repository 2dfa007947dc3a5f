#include "platform/fixed_text.hpp"

#include <cmath>
#include <cstdint>

#include "platform/text_format.hpp"

namespace corvan {

namespace {

constexpr double kScales[] = {1, 10, 100, 1000};
constexpr int kLargestPrecision = 3;
// Below this the scaled value and the halfway points next to it are exact doubles.
constexpr double kLargestScaled = 4503599627370496.0;  // 2^52

std::string libraryText(double value, int width, int precision, bool zeroPad) {
    return formatText(zeroPad ? "%0*.*f" : "%*.*f", width, precision, value);
}

}  // namespace

std::string fixedText(double value, int width, int precision, bool zeroPad) {
    if (precision < 0 || precision > kLargestPrecision || !std::isfinite(value) || width < 0 ||
        width > 64) {
        return libraryText(value, width, precision, zeroPad);
    }
    const double scale = kScales[precision];
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * scale;
    if (!(scaled < kLargestScaled)) {
        return libraryText(value, width, precision, zeroPad);
    }
    // The whole units below the rounded product, then which side of the halfway point the
    // exact product lies on: one fused step, whose sign is exact.
    double whole = std::floor(scaled);
    const double aboveHalf = std::fma(magnitude, scale, -(whole + 0.5));
    if (aboveHalf > 0 || (aboveHalf == 0 && std::fmod(whole, 2) != 0)) {
        whole += 1;
    }
    auto units = static_cast<std::uint64_t>(whole);

    char digits[32];
    int count = 0;
    for (int i = 0; i < precision; ++i) {
        digits[count++] = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (precision > 0) {
        digits[count++] = '.';
    }
    do {
        digits[count++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);

    const bool negative = std::signbit(value);
    const int length = count + (negative ? 1 : 0);
    const int padding = width > length ? width - length : 0;
    std::string text;
    text.reserve(static_cast<size_t>(length + padding));
    if (!zeroPad) {
        text.append(static_cast<size_t>(padding), ' ');
    }
    if (negative) {
        text.push_back('-');
    }
    if (zeroPad) {
        text.append(static_cast<size_t>(padding), '0');
    }
    while (count > 0) {
        text.push_back(digits[--count]);
    }
    return text;
}

}  // namespace corvan
