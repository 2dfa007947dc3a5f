/*
 * Builds the sentences a GPS receiver would send for one simulated second. sentencesFor turns the
 * sample's second into a UTC time of day and its position into degrees-and-minutes text. It then
 * formats RMC, GGA and GSA with the given talker and three GSV sentences from a fixed sky, passing
 * each through withChecksum. Only time, position, speed, track and altitude follow the flight; the
 * satellite list, fix quality and dilution figures are the same every second.
 */
#include "tools/flightsim/nmea_sentences.hpp"

#include <cmath>

#include "gps/gps_fix.hpp"
#include "gps/nmea_checksum.hpp"
#include "platform/text_format.hpp"

namespace corvan::flightsim {

namespace {

struct Satellite {
    int prn;
    int elevation;
    int azimuth;
    int snr;
};

// A plausible sky: twelve satellites, eight of them used.
constexpr Satellite sky[12] = {
    {2, 61, 42, 47},   {5, 34, 301, 44},  {6, 12, 201, 36},  {9, 45, 118, 45},
    {12, 77, 260, 48}, {14, 8, 330, 31},  {17, 23, 76, 40},  {19, 52, 172, 46},
    {24, 5, 20, 0},    {25, 29, 232, 41}, {29, 15, 152, 38}, {31, 3, 95, 0},
};
// The PRNs that GSA lists as used in the fix.
constexpr int usedPrns[8] = {2, 5, 9, 12, 17, 19, 25, 29};

// For example, 45296 gives 12, 34 and 56, so "123456.00".
std::string clock(int secondOfDay) {
    return formatText("%02d%02d%02d.00", secondOfDay / 3600, secondOfDay / 60 % 60,
                      secondOfDay % 60);
}

// ddmm.mmmm,H
std::string angle(double value, int degreeDigits, char positive, char negative) {
    const double magnitude = std::fabs(value);
    // Truncation keeps the whole degrees. For example, 41.60 gives 41 and 36.0 minutes, so
    // "4136.0000,N", and -70.28 with three degree digits gives "07016.8000,W".
    int whole = static_cast<int>(magnitude);
    double minutes = (magnitude - whole) * 60;
    if (minutes >= 59.99995) {  // would print as 60.0000
        // Carrying into the degree keeps the minutes in range: 41.9999999 prints as "4200.0000"
        // rather than "4160.0000".
        minutes = 0;
        ++whole;
    }
    return formatText("%0*d%07.4f,%c", degreeDigits, whole, minutes,
                      value < 0 ? negative : positive);
}

}  // namespace

std::vector<std::string> sentencesFor(const FlightSample& sample, const FlightSettings& settings,
                                      const std::string& talker) {
    // Wraps past midnight: a start of 86000 plus 500 seconds gives 100.
    const int secondOfDay = (settings.startSecondOfDay + sample.second) % 86400;
    const std::string time = clock(secondOfDay);
    const std::string position =
        angle(sample.latitude, 2, 'N', 'S') + "," + angle(sample.longitude, 3, 'E', 'W');
    std::vector<std::string> sentences;
    sentences.push_back(withChecksum(
        formatText("%sRMC,%s,A,%s,%.1f,%.1f,%s,%.1f,%c,A", talker.c_str(), time.c_str(),
                   position.c_str(), sample.groundSpeed, sample.track, settings.date.c_str(),
                   std::fabs(settings.variation), settings.variation < 0 ? 'W' : 'E')));
    sentences.push_back(withChecksum(formatText("%sGGA,%s,%s,1,08,0.9,%.1f,M,-32.0,M,,",
                                                talker.c_str(), time.c_str(), position.c_str(),
                                                sample.altitudeFeet / feetPerMetre)));
    std::string used;
    for (const int prn : usedPrns) {
        used += formatText("%02d,", prn);
    }
    sentences.push_back(withChecksum(talker + "GSA,A,3," + used + ",,,,1.6,0.9,1.3"));
    for (int message = 0; message < 3; ++message) {
        // GSV always uses the GP talker. Each of the three messages carries four of the twelve
        // satellites, in table order.
        std::string body = formatText("GPGSV,3,%d,12", message + 1);
        for (int i = 0; i < 4; ++i) {
            const Satellite& s = sky[message * 4 + i];
            // A satellite whose SNR is 0 has its SNR field left empty.
            body += s.snr > 0
                        ? formatText(",%02d,%02d,%03d,%02d", s.prn, s.elevation, s.azimuth, s.snr)
                        : formatText(",%02d,%02d,%03d,", s.prn, s.elevation, s.azimuth);
        }
        sentences.push_back(withChecksum(body));
    }
    return sentences;
}

}  // namespace corvan::flightsim
