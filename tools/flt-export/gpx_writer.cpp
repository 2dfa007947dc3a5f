/*
 * Writes a flight track as a GPX 1.1 document built up as one string. gpxDocument emits the header
 * and metadata, adding the first point's time and the track's bounding box when there are points.
 * It then writes one trkpt per point with latitude, longitude, elevation in metres, a time when
 * pointTime gives one, and the satellite count.
 */
#include "tools/flt-export/gpx_writer.hpp"

#include <algorithm>

#include "platform/text_format.hpp"
#include "tools/flt-export/track_time.hpp"
#include "tools/flt-export/xml_text.hpp"

namespace corvan {

namespace {

constexpr double metresPerFoot = 0.3048;

// Starts from inverted extremes so that the first point sets all four. It is called only when
// there is at least one point, since an empty track would print the starting values.
std::string bounds(const FlightTrack& track) {
    double south = 90;
    double north = -90;
    double west = 180;
    double east = -180;
    for (const TrackPoint& point : track.points) {
        south = std::min(south, point.latitude);
        north = std::max(north, point.latitude);
        west = std::min(west, point.longitude);
        east = std::max(east, point.longitude);
    }
    return formatText(
        "    <bounds minlat=\"%.6f\" minlon=\"%.6f\" maxlat=\"%.6f\" maxlon=\"%.6f\"/>\n", south,
        west, north, east);
}

}  // namespace

std::string gpxDocument(const FlightTrack& track, std::string_view name) {
    // The name is escaped once and used both in the metadata and in the track.
    const std::string title = xmlText(name);
    std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Corvan flt-export\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
        "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
        "  <metadata>\n"
        "    <name>" +
        title + "</name>\n";
    if (!track.points.empty()) {
        if (auto first = pointTime(track.points.front())) {
            gpx += "    <time>" + *first + "</time>\n";
        }
        gpx += bounds(track);
    }
    gpx += "  </metadata>\n  <trk>\n    <name>" + title + "</name>\n    <trkseg>\n";
    for (const TrackPoint& point : track.points) {
        gpx += formatText("      <trkpt lat=\"%.6f\" lon=\"%.6f\">\n", point.latitude,
                          point.longitude);
        // Feet to metres: 1500 feet gives 457.2.
        gpx += formatText("        <ele>%.1f</ele>\n", point.altitudeFeet * metresPerFoot);
        if (auto time = pointTime(point)) {
            gpx += "        <time>" + *time + "</time>\n";
        }
        gpx += formatText("        <sat>%d</sat>\n", point.satellites);
        gpx += "      </trkpt>\n";
    }
    gpx += "    </trkseg>\n  </trk>\n</gpx>\n";
    return gpx;
}

}  // namespace corvan
