#include "navdb/nav_texts.hpp"

#include "navdb/number_text.hpp"
#include "platform/fixed_text.hpp"
#include "platform/text_format.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace corvan {

namespace {

std::string angleText(int32_t angle, char positive, char negative) {
    const double b = std::fabs(static_cast<double>(angle)) / kUnitsPerDegree;
    const int d = static_cast<int>(b);
    const double minutes = (b - d) * 60.0;
    return fixedText(d, 3, 0) + '`' + fixedText(minutes, 5, 2, true) + "' " +
           (angle >= 0 ? positive : negative);
}

// Whole digits up to a dash, the usual form of degrees and minutes ("41-"); false for any
// other form, which the general reading below then takes.
bool wholeBeforeDash(std::string_view text, size_t& start, double& value) {
    size_t i = start;
    uint32_t whole = 0;
    while (i < text.size() && i - start < 9 && text[i] >= '0' && text[i] <= '9') {
        whole = whole * 10 + static_cast<uint32_t>(text[i] - '0');
        ++i;
    }
    if (i == start || i >= text.size() || text[i] != '-') {
        return false;
    }
    value = whole;
    start = i + 1;
    return true;
}

// The form of nearly every position of the files, "41-40-09.71000N", in one pass: whole
// degrees and minutes, then the seconds as a plain decimal of up to 15 digits, divided once
// by its power of ten as the general reading does. False for anything else.
bool usualDms(std::string_view text, double& arcSeconds) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto digitAt = [](const char* at) {
        return static_cast<unsigned>(static_cast<unsigned char>(*at)) - '0';
    };
    uint32_t wholes[2] = {0, 0};
    for (uint32_t& whole : wholes) {
        const char* const start = p;
        const char* const limit = end - p > 9 ? p + 9 : end;
        for (unsigned digit = 0; p != limit && (digit = digitAt(p)) <= 9; ++p) {
            whole = whole * 10 + digit;
        }
        if (p == start || p == end || *p != '-') {
            return false;
        }
        ++p;
    }
    uint64_t mantissa = 0;
    const char* const first = p;
    for (unsigned digit = 0; p != end && (digit = digitAt(p)) <= 9; ++p) {
        mantissa = mantissa * 10 + digit;
    }
    int digits = static_cast<int>(p - first);
    int fraction = 0;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (unsigned digit = 0; p != end && (digit = digitAt(p)) <= 9; ++p) {
            mantissa = mantissa * 10 + digit;
        }
        fraction = static_cast<int>(p - point);
        digits += fraction;
    }
    if (digits == 0 || digits > 15) {
        return false;
    }
    // A hexadecimal mark or an exponent would change the number: the general reading decides.
    // An "E" of the east without digits after it is no exponent.
    if (p != end && (*p == 'x' || *p == 'X')) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != end && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != end && *q >= '0' && *q <= '9') {
            return false;
        }
    }
    const double seconds = static_cast<double>(mantissa) / kPowersOfTen[fraction];
    arcSeconds =
        static_cast<double>(wholes[0]) * 3600 + static_cast<double>(wholes[1]) * 60 + seconds;
    return true;
}

bool parseDms(std::string_view text, double& arcSeconds) {
    if (usualDms(text, arcSeconds)) {
        return true;
    }
    double parts[3] = {0, 0, 0};
    size_t start = 0;
    if (wholeBeforeDash(text, start, parts[0]) && wholeBeforeDash(text, start, parts[1]) &&
        start < text.size() && leadingReal(text.substr(start), parts[2])) {
        arcSeconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
        return true;
    }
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
    arcSeconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return true;
}

// The hemisphere letter sits at a fixed column in the files; a text too short for the
// column keeps its letter at the end.
char letterAt(std::string_view text, size_t index) {
    if (index < text.size()) {
        return text[index];
    }
    return text.empty() ? '\0' : text.back();
}

bool inRange(double arcSeconds, double limitDegrees) {
    return std::fabs(arcSeconds) <= limitDegrees * 3600.0;
}

}  // namespace

void postext(const GeoPoint& p, std::string& latText, std::string& lonText) {
    latText = angleText(p.lat, 'N', 'S');
    lonText = angleText(p.lon, 'E', 'W');
}

std::string headtext(Angle angle, Angle variation) {
    if (variation == kUnknownVariation) {
        return fixedText(angle / kUnitsPerDegree, 3, 0, true) + "`T";
    }
    return fixedText(static_cast<Angle>(angle + variation) / kUnitsPerDegree, 3, 0, true) + "`";
}

void vectext(const PolarVector& v, Angle variation, std::string& distText, std::string& headText) {
    headText = headtext(v.dir, variation);
    distText = std::fabs(v.dist) >= 0.00001f ? fixedText(static_cast<double>(v.dist), 0, 1)
                                             : std::string("-----");
}

std::string windtext(const PolarVector& wind, Angle variation, const std::string& label) {
    return formatText("%s %s@%0.0f KT", label.c_str(), headtext(wind.dir, variation).c_str(),
                      static_cast<double>(wind.dist));
}

double rangetext(const GeoPoint& a, const GeoPoint& b, Angle variation, std::string& distText,
                 std::string& headText) {
    Angle bearing = 0;
    const double range = rangebearing(a, b, bearing);
    distText = fixedText(range, 4, 1);
    headText = headtext(bearing, variation);
    return range;
}

GeoPoint parsepos(std::string_view latText, std::string_view lonText) {
    if (latText.empty() || lonText.empty()) {
        return kNoPosition;
    }
    double lat = 0;
    double lon = 0;
    bool negLat = false;
    bool negLon = false;
    if (latText.find('-') != std::string_view::npos) {
        if (!parseDms(latText, lat) || !parseDms(lonText, lon)) {
            return kNoPosition;
        }
        negLat = latText.back() == 'S';
        negLon = lonText.back() == 'W';
    } else {
        if (!leadingReal(latText, lat) || !leadingReal(lonText, lon)) {
            return kNoPosition;
        }
        const size_t column =
            latText.size() > 10 && std::isalpha(static_cast<unsigned char>(latText[10])) ? 10 : 11;
        negLat = letterAt(latText, column) == 'S';
        negLon = letterAt(lonText, column) == 'W';
    }
    // No latitude beyond a pole, no longitude beyond the date line.
    if (!inRange(lat, 90) || !inRange(lon, 180)) {
        return kNoPosition;
    }
    GeoPoint p{signedAngleFromReal(lat * kUnitsPerArcSecond),
               signedAngleFromReal(lon * kUnitsPerArcSecond)};
    // 180 degrees is the one angle without a positive 32-bit form: negate wrapping.
    if (negLat) {
        p.lat = angleDifference(0, p.lat);
    }
    if (negLon) {
        p.lon = angleDifference(0, p.lon);
    }
    return p;
}

}  // namespace corvan
