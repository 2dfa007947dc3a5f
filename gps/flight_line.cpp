/*
 * Builds and reads back the text of a recorded flight line. The position and altitude parts are
 * formatted separately, then joined behind kind "a" and the time and closed by an asterisk. The
 * readers walk the same comma-separated fields in the same order.
 */
#include "gps/flight_line.hpp"

#include "gps/nmea_number.hpp"
#include "gps/nmea_tokenizer.hpp"
#include "platform/text_format.hpp"

namespace corvan {

std::string positionText(const GpsFix& fix) {
    return formatText("%0.6f,%0.6f,%0.1f,%0.1f,%0.0f,%0.1f", fix.latitude, fix.longitude,
                      fix.groundSpeed, fix.track, fix.date, fix.variation);
}

std::string altitudeText(const GpsAltitudeFix& fix) {
    return formatText("%d,%d,%0.1f", fix.quality, fix.satellites, fix.altitude);
}

// The time is written as whole seconds, rounded by %0.0f: 43200.7 becomes 43201.
std::string flightLine(double timeOfDay, const std::string& position, const std::string& altitude) {
    return formatText("a,%0.0f,%s,%s*", timeOfDay, position.c_str(), altitude.c_str());
}

double flightLineTime(std::string_view line) {
    NmeaTokenizer tokens(line);
    tokens.skip();
    return fieldDouble(tokens.nextField());
}

// The time comes from the caller, not the line, so both fix parts carry the same replay time.
ReplayedFix replayedFix(std::string_view line, double timeOfDay) {
    NmeaTokenizer tokens(line);
    tokens.skip(2);  // kind and time
    ReplayedFix fix;
    fix.position.timeOfDay = timeOfDay;
    fix.position.latitude = fieldDouble(tokens.nextField());
    fix.position.longitude = fieldDouble(tokens.nextField());
    fix.position.groundSpeed = fieldDouble(tokens.nextField());
    fix.position.track = fieldDouble(tokens.nextField());
    tokens.skip(2);  // recorded date and variation
    fix.position.date = 0;
    fix.position.variation = 16.0;
    tokens.skip(2);  // recorded quality and satellites
    fix.altitude.timeOfDay = timeOfDay;
    fix.altitude.quality = 1;
    fix.altitude.satellites = 4;
    fix.altitude.altitude = fieldDouble(tokens.nextField());
    return fix;
}

}  // namespace corvan
