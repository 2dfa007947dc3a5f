#pragma once

#include <filesystem>
#include <memory>

#include "navdb/navaid.hpp"

namespace corvan::planner {

// The planner's databases, read in this order at start.
struct PlannerDatabases {
    std::unique_ptr<navaid> airways;
    std::unique_ptr<navaid> ils;
    std::unique_ptr<navaid> fixes;
    std::unique_ptr<navaid> vors;
    std::unique_ptr<navaid> ndbs;
    std::unique_ptr<navaid> airports;
};

// Reads every database file of the folder; a file that fails its check ends the program
// after its message, as in the cockpit.
PlannerDatabases loadPlannerDatabases(const std::filesystem::path& folder);

}  // namespace corvan::planner
