/*
 * Formats values for the database files: dms writes signed degrees as fixed-point degrees, minutes
 * and seconds, and fileWord forces any text into one field-safe word.
 */
#include "tools/navdb-build/lst_writer.hpp"

#include <cmath>
#include <cstdio>

namespace corvan::navbuild {

namespace {

std::string dms(double degrees, char positive, char negative) {
    // Rounding once to whole units keeps the carries right: 41 degrees 40 minutes 9 seconds
    // becomes 15000900000 units and prints as 41-40-09.00000.
    const auto total = std::llround(std::fabs(degrees) * 3600.0 * 1e5);  // 1e-5 arc-seconds
    const long long d = total / 360000000LL;
    const long long m = total / 6000000LL % 60;
    const long long s = total % 6000000LL;
    char text[48];
    std::snprintf(text, sizeof text, "%lld-%02lld-%02lld.%05lld%c", d, m, s / 100000, s % 100000,
                  degrees < 0 && total != 0 ? negative : positive);
    return text;
}

}  // namespace

std::string latitudeText(double degrees) {
    return dms(degrees, 'N', 'S');
}
std::string longitudeText(double degrees) {
    return dms(degrees, 'E', 'W');
}

std::string fileWord(const std::string& text, size_t maxLength) {
    std::string word(text.size() < maxLength ? text.size() : maxLength, '_');
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            word[i] = '?';
        } else if (u > ' ' && u != 0x7F && c != '#' && c != '%' && c != ',') {
            word[i] = c;
        }
    }
    // An empty word becomes "-" so the field is never lost from a blank-split line.
    return word.empty() ? std::string("-") : word;
}

}  // namespace corvan::navbuild
