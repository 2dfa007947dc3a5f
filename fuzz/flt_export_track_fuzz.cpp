// flt-export reads flight files from outside (copied, edited, cut by a power failure): any
// bytes give either a track or an error naming a line, never a crash, and a track always
// makes both documents.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/flt-export/flight_track.hpp"
#include "tools/flt-export/gpx_writer.hpp"
#include "tools/flt-export/kml_writer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const corvan::TrackReading reading = corvan::readFlightTrack(text);
    if (!reading.error) {
        corvan::gpxDocument(reading.track, "fuzz");
        corvan::kmlDocument(reading.track, "fuzz");
    }
    return 0;
}
