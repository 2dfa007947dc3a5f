#pragma once

#include <string>
#include <vector>

#include "tools/flightsim/aircraft_sim.hpp"

namespace corvan::flightsim {

// The sentences a receiver sends for one second of flight, in a receiver's order: RMC,
// GGA, GSA and three GSV, each with its checksum and without line end. talker is "GP" or,
// for a multi-constellation receiver, "GN" (RMC, GGA and GSA only; GSV stays GP).
std::vector<std::string> sentencesFor(const FlightSample& sample, const FlightSettings& settings,
                                      const std::string& talker);

}  // namespace corvan::flightsim
