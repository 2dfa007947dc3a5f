/*
 * Builds the whole KML text in one string. The escaped name titles both the document and its
 * single placemark. timeSpan adds a TimeSpan element only when the first and last points both
 * carry a valid date. Every point, in order, becomes one longitude,latitude,altitude line, with
 * the altitude turned from feet to metres.
 */
#include "tools/flt-export/kml_writer.hpp"

#include "platform/text_format.hpp"
#include "tools/flt-export/track_time.hpp"
#include "tools/flt-export/xml_text.hpp"

namespace corvan {

namespace {

constexpr double metresPerFoot = 0.3048;

std::string timeSpan(const FlightTrack& track) {
    if (track.points.empty()) {
        return {};
    }
    const auto begin = pointTime(track.points.front());
    const auto end = pointTime(track.points.back());
    // If either end lacks a date, the element is left out entirely rather than written half-open.
    if (!begin || !end) {
        return {};
    }
    return "      <TimeSpan><begin>" + *begin + "</begin><end>" + *end + "</end></TimeSpan>\n";
}

}  // namespace

std::string kmlDocument(const FlightTrack& track, std::string_view name) {
    const std::string title = xmlText(name);
    std::string kml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
        "  <Document>\n"
        "    <name>" +
        title +
        "</name>\n"
        "    <Style id=\"flight\"><LineStyle><color>ff0000ff</color><width>3</width>"
        "</LineStyle></Style>\n"
        "    <Placemark>\n"
        "      <name>" +
        title + "</name>\n" + timeSpan(track) +
        "      <styleUrl>#flight</styleUrl>\n"
        "      <LineString>\n"
        "        <altitudeMode>absolute</altitudeMode>\n"
        "        <coordinates>\n";
    for (const TrackPoint& point : track.points) {
        // Longitude comes first in KML; an altitude of 1000 ft is written as 304.8.
        kml += formatText("          %.6f,%.6f,%.1f\n", point.longitude, point.latitude,
                          point.altitudeFeet * metresPerFoot);
    }
    kml +=
        "        </coordinates>\n"
        "      </LineString>\n"
        "    </Placemark>\n"
        "  </Document>\n"
        "</kml>\n";
    return kml;
}

}  // namespace corvan
