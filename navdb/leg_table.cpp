/*
 * Formats a recomputed flight path as fixed-width text: a header, one row per waypoint with
 * heading, leg length, kind, identifier, altitude in hundreds of feet, leg time and elapsed time,
 * and a totals line.
 */
#include "navdb/leg_table.hpp"

#include <algorithm>
#include <cmath>

#include "navdb/nav_texts.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

struct Clock {
    long hours, minutes, seconds;
};

Clock clockOf(double seconds) {
    // Negative seconds count as zero. Example: 3725.4 s rounds to 3725, giving 1:02:05.
    const long s = std::lround(std::max(seconds, 0.0));
    return {s / 3600, s / 60 % 60, s % 60};
}

}  // namespace

std::string legTableHeader() {
    return "HEAD   LEG  TYP  ID    ALT   TIME    ETA ";
}

std::string legRowText(const Waypoint& w, Angle variation) {
    const NavRecord* r = w.record();
    // Leg time prints as minutes and seconds with no hour field, so a two-hour leg shows 120:00.
    const long legSeconds = std::lround(w.legSeconds);
    const Clock at = clockOf(w.cumulativeSeconds);
    const std::string head = headtext(w.legCourse, variation);
    const std::string leg = formatText("%4.1f", w.legDistance);
    const char* ident = r != nullptr ? r->ident : "";
    // Rounds to the nearest hundred feet: 4550 ft gives 46, printed as 046.
    const double hundreds = std::floor(static_cast<double>(w.altitude) / 100.0 + 0.5);
    return formatText("  %s  %s  %s %-6s %03.0f%3d:%02d%2d:%02d:%02d", head.c_str(), leg.c_str(),
                      waypointKindName(w.kind), ident, hundreds, static_cast<int>(legSeconds / 60),
                      static_cast<int>(legSeconds % 60), static_cast<int>(at.hours),
                      static_cast<int>(at.minutes), static_cast<int>(at.seconds));
}

std::string legTotalText(const FlightPath& path) {
    const Clock total = clockOf(path.totalSeconds());
    return formatText(" TOTAL%6.1f                   %5d:%02d:%02d", path.totalDistance(),
                      static_cast<int>(total.hours), static_cast<int>(total.minutes),
                      static_cast<int>(total.seconds));
}

}  // namespace corvan
