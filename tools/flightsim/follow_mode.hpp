#pragma once

#include <string>

#include "tools/flightsim/cue_follower.hpp"

namespace corvan::flightsim {

// Reads the control socket's guidance answer ("mode LAND steer 0.12 speed -0.02 vertical
// 0.3 countdown - leg ON DOWN"). False when the line is not one; mode OFF gives zero cues.
bool parseGuidanceLine(const std::string& line, FollowedCues& cues, std::string& mode);

struct FollowSettings {
    std::string socket;       // Corvan's control socket
    double latitude = 41.60;  // start, degrees north
    double longitude = -70.28;
    double altitude = 1500;  // feet
    double heading = 0;
    double speed = 100;  // knots
    double windFrom = 0;
    double windKnots = 0;
    double bank = CueFollower::patternBank;  // degrees, the steepest the pilot flies
    int seconds = 1800;                      // how long to fly
    double stdClimb = 500;                   // feet per minute of a standard climb
    double secondLength = 1;                 // real seconds for a second of flight
    int patience = 30;  // seconds without an answer before giving up (while Corvan starts)
};

// Flies the aircraft once a second on the cues Corvan reports and writes its sentences to
// fd. Ends after the given seconds, or false when the socket cannot be asked.
bool followGuidance(const FollowSettings& settings, int fd, std::string& error);

}  // namespace corvan::flightsim
