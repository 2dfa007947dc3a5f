/*
 * Implements the flt-export command. It checks the arguments, reads the whole flight file, parses
 * it with readFlightTrack and writes it as GPX or KML according to the output's extension. The
 * input is checked for readability and size before parsing, and nothing is written unless every
 * line parsed and at least one fix was found. The exit status is 0 on success, 2 for usage errors
 * and 1 for any file or content error.
 */
#include "tools/flt-export/flt_export.hpp"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.hpp"
#include "tools/flt-export/flight_track.hpp"
#include "tools/flt-export/gpx_writer.hpp"
#include "tools/flt-export/kml_writer.hpp"

namespace corvan {

namespace {

constexpr const char* usage = "usage: flt-export FLIGHT.flt OUT.gpx|OUT.kml\n";
// Ten hours of flight is under 4 MB; anything far beyond is not a recording.
constexpr std::uintmax_t largestFlight = 256U << 20U;

enum class Format { gpx, kml, unknown };

// Case is folded, so "OUT.GPX" counts as GPX; a name with no extension, such as "out", is unknown.
Format formatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (extension == ".gpx") {
        return Format::gpx;
    }
    if (extension == ".kml") {
        return Format::kml;
    }
    return Format::unknown;
}

}  // namespace

int fltExport(const std::vector<std::string>& arguments, std::ostream& help, std::ostream& errors) {
    // Help is given only when the flag is the sole argument; with another argument it is a usage
    // error.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        help << usage
             << "Writes a flight recorded by Corvan as a GPX 1.1 track or a KML line, as the\n"
                "output's extension says. A damaged line stops it, and nothing is written.\n";
        return 0;
    }
    if (arguments.size() != 2) {
        errors << usage;
        return 2;
    }
    const std::filesystem::path input = arguments[0];
    const std::filesystem::path output = arguments[1];
    const Format format = formatOf(output);
    if (format == Format::unknown) {
        errors << "flt-export: " << output.string() << ": the output must end in .gpx or .kml\n"
               << usage;
        return 2;
    }
    std::error_code error;
    // The error_code form reports a missing file instead of throwing. A size error and an open
    // failure both give the same message.
    const auto size = std::filesystem::file_size(input, error);
    std::ifstream file(input, std::ios::binary);
    if (error || !file) {
        errors << "flt-export: " << input.string() << ": cannot be read\n";
        return 1;
    }
    // 256 << 20 is 268435456 bytes, which is 256 MiB.
    if (size > largestFlight) {
        errors << "flt-export: " << input.string() << ": too large for a recorded flight\n";
        return 1;
    }
    std::ostringstream text;
    // The whole file is read into memory, which the size limit keeps bounded.
    text << file.rdbuf();
    const TrackReading reading = readFlightTrack(text.str());
    if (reading.error) {
        errors << "flt-export: " << input.string() << ": " << *reading.error
               << "\nflt-export: nothing written\n";
        return 1;
    }
    if (reading.track.points.empty()) {
        errors << "flt-export: " << input.string()
               << ": holds no recorded fix\nflt-export: nothing written\n";
        return 1;
    }
    // The input's name without its extension becomes the document name: "trip.flt" gives "trip".
    const std::string name = input.stem().string();
    const std::string document =
        format == Format::gpx ? gpxDocument(reading.track, name) : kmlDocument(reading.track, name);
    if (!replaceFile(output, document)) {
        errors << "flt-export: " << output.string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}

}  // namespace corvan
