#pragma once

#include <string>

namespace corvan {

// What a finished snapshot found: the mean position (degrees, north and west positive),
// the spread of each coordinate (degrees) and the number of samples averaged.
struct SnapshotResult {
    double latitude = 0;
    double longitude = 0;
    double latitudeDeviation = 0;
    double longitudeDeviation = 0;
    int samples = 0;
};

// The report's three lines, each ended by a line feed: the mean position in degrees, the
// horizontal standard deviation in feet, and the position in seconds of arc as FAA data
// writes it.
std::string snapshotReportText(const SnapshotResult& result);

}  // namespace corvan
