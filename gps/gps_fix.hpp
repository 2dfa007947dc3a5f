#pragma once

namespace corvan {

// One position and velocity fix from the receiver's $GPRMC (or a replayed flight).
struct GpsFix {
    double timeOfDay = 0;    // seconds since midnight UTC, with fraction
    double latitude = 0;     // degrees, north positive
    double longitude = 0;    // degrees, west positive
    double groundSpeed = 0;  // knots
    double track = 0;        // degrees true
    double date = 0;         // ddmmyy as written; carried and recorded, not used to navigate
    double variation = 0;    // magnetic variation, degrees, west positive
};

// One altitude fix from the receiver's $GPGGA (or a replayed flight).
struct GpsAltitudeFix {
    double timeOfDay = 0;  // seconds since midnight UTC
    int quality = 0;       // 0 none, 1 GPS, 2 differential (WAAS), 6 estimated, others possible
    int satellites = 0;    // satellites used
    double altitude = 0;   // feet
};

inline constexpr double feetPerMetre = 3.281;

}  // namespace corvan
