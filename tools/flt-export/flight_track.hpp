#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvan {

// One recorded second of a flight, in the units the map formats want.
struct TrackPoint {
    double timeOfDay = 0;  // seconds since midnight UTC
    int date = 0;          // ddmmyy as recorded; 0 when the receiver gave none
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east (the file counts west positive)
    double altitudeFeet = 0;
    int satellites = 0;
};

struct FlightTrack {
    std::vector<TrackPoint> points;
};

// A flight file read strictly: every line must be a whole recorded fix
// ("a,time,lat,lon,speed,track,date,variation,quality,satellites,altitude*"). The first
// damaged line ends the reading, and the error names its number and shows it.
struct TrackReading {
    FlightTrack track;
    std::optional<std::string> error;
};
TrackReading readFlightTrack(std::string_view text);

}  // namespace corvan
