#pragma once

#include <string>
#include <vector>

#include "tools/flightsim/flight_script.hpp"

namespace corvan::flightsim {

// The aircraft once a second, as a receiver would report it.
struct FlightSample {
    int second = 0;           // since the start
    double latitude = 0;      // degrees, north positive
    double longitude = 0;     // degrees, east positive
    double altitudeFeet = 0;  // above mean sea level
    double groundSpeed = 0;   // knots
    double track = 0;         // degrees true
};

// What the script says beside the flight itself.
struct FlightSettings {
    int startSecondOfDay = 12 * 3600;
    std::string date = "010126";
    double variation = 0;  // degrees, east positive
};

// Flies a script in steps of a tenth of a second: standard-rate turns, speed and
// altitude changes at the given rates, wind drift in the air, the ground below.
bool flyScript(const std::vector<ScriptCommand>& commands, std::vector<FlightSample>& samples,
               FlightSettings& settings, std::string& errors);

}  // namespace corvan::flightsim
