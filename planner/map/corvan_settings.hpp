#pragma once

#include <filesystem>
#include <string>

namespace corvan::planner {

// What the planner takes from the cockpit's adaptation files, with the cockpit's defaults
// where the files are missing or say nothing usable.
struct CorvanSettings {
    double cruiseSpeed = 118;          // knots, from the aircraft file the general file names
    std::string pathName = "DEFAULT";  // the path the cockpit loads at start
};

// Reads config.cfg and its aircraft file in the folder; never writes them.
CorvanSettings readCorvanSettings(const std::filesystem::path& configFolder);

}  // namespace corvan::planner
