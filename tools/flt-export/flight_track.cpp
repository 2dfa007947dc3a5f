/*
 * Reads a recorded flight file into track points and refuses the whole file at the first line that
 * is not a complete fix. readFlightTrack splits the text into lines, drops a trailing CR and hands
 * each line to readPoint. readPoint splits the line on commas, checks its kind, field count,
 * numbers and ranges, and converts the west-positive longitude to east-positive. On failure the
 * error gives the line's number and shows the line through shown, and any points already read are
 * discarded.
 */
#include "tools/flt-export/flight_track.hpp"

#include <charconv>
#include <cmath>

#include "tools/flt-export/track_time.hpp"

namespace corvan {

namespace {

// The kind plus ten values.
constexpr std::size_t fieldCount = 11;
constexpr std::size_t shownLength = 90;

// Always returns at least one field; "a,,1" gives "a", "" and "1". On the last field comma is
// npos, and substr clamps the length to the line's end.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// from_chars accepts no leading spaces or "+", and the whole field must be consumed. isfinite also
// rejects "inf" and "nan", which from_chars would otherwise parse.
bool number(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

bool whole(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The line as the message shows it: bytes that are not printable as hex, long lines cut.
std::string shown(std::string_view line) {
    std::string text;
    for (char c : line.substr(0, shownLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text.push_back(c);
        } else {
            // For example, a tab becomes "\x09" and byte 0xE9 becomes "\xE9".
            constexpr char digits[] = "0123456789ABCDEF";
            text += "\\x";
            text.push_back(digits[byte >> 4]);
            text.push_back(digits[byte & 0xF]);
        }
    }
    // Only the first 90 bytes are shown, with "..." marking the cut.
    if (line.size() > shownLength) {
        text += "...";
    }
    return text;
}

// Why a line is not a recorded fix, or nothing when it is one.
std::optional<std::string> readPoint(std::string_view line, TrackPoint& point) {
    if (line.empty()) {
        return "an empty line";
    }
    if (line.back() != '*') {
        return "the line does not end with \"*\" (cut short?)";
    }
    // The trailing "*" is dropped before splitting so that it does not cling to the altitude
    // field.
    const auto fields = splitFields(line.substr(0, line.size() - 1));
    // The kind is checked before the count, so a line of another kind is reported as such whatever
    // its length.
    if (fields[0] != "a") {
        return "not a recorded fix (kind \"a\")";
    }
    if (fields.size() != fieldCount) {
        return std::to_string(fields.size()) + " fields where a fix has " +
               std::to_string(fieldCount);
    }
    double west = 0;
    double speed = 0;
    double track = 0;
    double variation = 0;
    int quality = 0;
    // Speed, track, variation and quality must be valid numbers but are not kept in the point.
    if (!number(fields[1], point.timeOfDay) || !number(fields[2], point.latitude) ||
        !number(fields[3], west) || !number(fields[4], speed) || !number(fields[5], track) ||
        !whole(fields[6], point.date) || !number(fields[7], variation) ||
        !whole(fields[8], quality) || !whole(fields[9], point.satellites) ||
        !number(fields[10], point.altitudeFeet)) {
        return "a field is not a number";
    }
    // A time rounded up from the last second of the day is written as 86400.
    if (point.timeOfDay < 0 || point.timeOfDay > 86400) {
        return "time of day out of range";
    }
    if (std::fabs(point.latitude) > 90 || std::fabs(west) > 180) {
        return "position out of range";
    }
    // A date of 0 is accepted as "no date"; any other value must pass validRecordedDate.
    if (point.date != 0 && !validRecordedDate(point.date)) {
        return "not a date (ddmmyy)";
    }
    if (point.satellites < 0) {
        return "negative satellite count";
    }
    // East is positive in the map formats, and 180 east is written as 180 west.
    if (west == 0) {
        point.longitude = 0;  // never "-0.000000"
    } else if (west == -180) {
        point.longitude = -180;
    } else {
        point.longitude = -west;
    }
    return std::nullopt;
}

}  // namespace

TrackReading readFlightTrack(std::string_view text) {
    TrackReading reading;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final newline ends the loop without producing an empty line, but a blank line between
        // fixes is refused.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A file that went through a system with CR LF line ends is still the same flight.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        TrackPoint point;
        if (auto why = readPoint(line, point)) {
            reading.error =
                "line " + std::to_string(lineNumber) + ": " + *why + ": \"" + shown(line) + "\"";
            // Cleared so that a refused file never yields a partial track.
            reading.track.points.clear();
            return reading;
        }
        reading.track.points.push_back(point);
    }
    // Empty text gives no points and no error; the caller decides what that means.
    return reading;
}

}  // namespace corvan
