/*
 * Formats positions, headings, vectors, winds and ranges as the pages show them, and parses
 * positions out of the database files. Headings take the variation when it is known; otherwise
 * they are marked as true with a T. parsepos tries the files' degrees-minutes-seconds layout, then
 * a general degrees-minutes-seconds form when the text has a dash, and otherwise reads decimal
 * arc-seconds with the hemisphere letter at a fixed column. A value is range-checked in
 * arc-seconds before it becomes a signed angle.
 */
#include "navdb/nav_texts.hpp"

#include "navdb/dms_text.hpp"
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
    // The sign is dropped here and shown only by the hemisphere letter. For 41.67 degrees, d = 41
    // and minutes = 0.67 * 60 = 40.2.
    const double b = std::fabs(static_cast<double>(angle)) / kUnitsPerDegree;
    const int d = static_cast<int>(b);
    const double minutes = (b - d) * 60.0;
    return fixedText(d, 3, 0) + '`' + fixedText(minutes, 5, 2, true) + "' " +
           (angle >= 0 ? positive : negative);
}

// The hemisphere letter sits at a fixed column in the files; a text too short for the
// column keeps its letter at the end.
char letterAt(std::string_view text, size_t index) {
    if (index < text.size()) {
        return text[index];
    }
    // Example: "150012.0000N" has 12 characters and its letter at index 11; a shorter text such as
    // "12.5N" has no index 11, so its last character is used.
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
    // With no variation known, the heading is shown as true, with a T. Otherwise the variation is
    // added and no T is written.
    if (variation == kUnknownVariation) {
        return fixedText(angle / kUnitsPerDegree, 3, 0, true) + "`T";
    }
    return fixedText(static_cast<Angle>(angle + variation) / kUnitsPerDegree, 3, 0, true) + "`";
}

void vectext(const PolarVector& v, Angle variation, std::string& distText, std::string& headText) {
    headText = headtext(v.dir, variation);
    // A distance below 0.00001 is shown as dashes rather than as zero.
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
    // rangebearing returns the range and sets the bearing through its last argument.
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
    // The files' own layout first: it has the dashes that make a text degrees and minutes.
    const bool latByLayout = readDmsLayout(latText, lat);
    // The general reader is used only when the layout reader fails and the text still has a dash.
    if (latByLayout || latText.find('-') != std::string_view::npos) {
        if ((!latByLayout && !readDmsGeneral(latText, lat)) || !readDms(lonText, lon)) {
            return kNoPosition;
        }
        // In degrees-minutes-seconds texts the hemisphere is the last character.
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
        // inRange compares arc-seconds with degrees * 3600, so 324000 arc-seconds (90 degrees) is
        // accepted and anything larger is rejected.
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
