#include "gps/satellite_table.hpp"

#include <algorithm>
#include <cmath>

#include "gps/nmea_number.hpp"
#include "gps/nmea_tokenizer.hpp"

namespace corvan {

namespace {

constexpr double pi = 3.1415926535;
constexpr double oneOver180 = 0.005555555555555556;

// Receivers report SNR 0..99 dB-Hz and elevations 0..90; anything outside is damage and
// would only draw huge dots or dots far off the plot.
SatelliteSlot slotFrom(int prn, int elevation, int azimuth, int snr) {
    SatelliteSlot slot;
    slot.prn = prn;
    slot.level = (std::clamp(snr, 0, 99) + 4) / 5;
    const double r = (90.0 - std::clamp(elevation, 0, 90)) / 90.0;
    const double radians = std::clamp(azimuth, -360, 720) * pi * oneOver180;
    slot.east = r * std::sin(radians);
    slot.north = r * std::cos(radians);
    return slot;
}

}  // namespace

void SatelliteTable::satellitesInView(std::string_view fields) {
    NmeaTokenizer tokens(fields);
    tokens.skip();  // total number of messages
    const int message = fieldInt(tokens.nextField());
    tokens.skip();  // satellites in view
    if (message < 1 || message > 3) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const int prn = fieldInt(tokens.nextField());
        const int elevation = fieldInt(tokens.nextField());
        const int azimuth = fieldInt(tokens.nextField());
        const int snr = fieldInt(tokens.nextField());
        slots_[static_cast<std::size_t>(4 * (message - 1) + i)] =
            slotFrom(prn, elevation, azimuth, snr);
    }
}

void SatelliteTable::satellitesInUse(std::string_view fields) {
    NmeaTokenizer tokens(fields);
    tokens.skip();  // mode letter
    tokens.skip();  // fix type, not used
    inUse_.fill(false);
    for (int i = 0; i < 12; ++i) {
        const int prn = fieldInt(tokens.nextField());
        if (prn >= 1 && prn <= 32) {
            inUse_[static_cast<std::size_t>(prn)] = true;
        }
    }
}

}  // namespace corvan
