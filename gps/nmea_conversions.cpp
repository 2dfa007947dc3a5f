/*
 * Converts NMEA ddmm.mmmm and hhmmss.ss fields to degrees and seconds, and formats degrees as
 * text. Every reader goes through fieldDouble, so a field without a number reads as 0. The two
 * time readers share clockParts, which splits the digits by powers of ten.
 */
#include "gps/nmea_conversions.hpp"

#include <cmath>

#include "gps/nmea_number.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

struct ClockParts {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

ClockParts clockParts(double v) {
    ClockParts parts;
    // For 123456.5 this gives hours trunc(12.34565) = 12, minutes trunc(1234.565) - 1200 = 34, and
    // seconds 123456.5 - 120000 - 3400 = 56.5.
    parts.hours = std::trunc(v * 0.0001);
    parts.minutes = std::trunc(v * 0.01) - 100 * parts.hours;
    parts.seconds = v - 10000 * parts.hours - 100 * parts.minutes;
    return parts;
}

}  // namespace

double degreesFromDdmm(std::string_view text) {
    const double v = fieldDouble(text);
    // For 4230.6, d = 42 and (4230.6 - 4200) / 60 = 0.51, which gives 42.51 degrees.
    const double d = std::trunc(v * 0.01);
    return (v - 100 * d) * 0.016666666666666666 + d;
}

std::string degreesDisplayText(double degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > 360) {
        return {};
    }
    const double whole = std::trunc(degrees);
    // A negative value gives two negative parts: -42.51 prints as -42 and -30.6000.
    return formatText("%dd %7.4f\"", static_cast<int>(whole), (degrees - whole) * 60);
}

double secondsFromHhmmss(std::string_view text) {
    const ClockParts parts = clockParts(fieldDouble(text));
    return parts.seconds + 3600 * parts.hours + 60 * parts.minutes;
}

bool isTimeOfDay(std::string_view text) {
    const double v = fieldDouble(text);
    if (v < 0) {
        return false;
    }
    const ClockParts parts = clockParts(v);
    return parts.hours < 24 && parts.minutes < 60 && parts.seconds < 60;
}

}  // namespace corvan
