// Recorded flights are files from outside (copied, edited, cut by a power failure): the
// replay's reading of a line must never fail on any bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gps/fix_checks.hpp"
#include "gps/flight_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const double t = corvan::flightLineTime(line);
    const corvan::ReplayedFix fix = corvan::replayedFix(line, t);
    corvan::plausiblePosition(fix.position);
    corvan::plausibleAltitude(fix.altitude.altitude);
    return 0;
}
