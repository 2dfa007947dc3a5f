/*
 * Constructs the planner's six databases from one folder, airways first and airports last, and
 * returns the struct that owns each of them through a unique pointer.
 */
#include "planner/map/planner_databases.hpp"

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/radio_aid_db.hpp"

namespace corvan::planner {

PlannerDatabases loadPlannerDatabases(const std::filesystem::path& folder) {
    PlannerDatabases databases;
    // Members are filled in the order the struct declares them.
    databases.airways = std::make_unique<AirwayDb>(folder);
    databases.ils = std::make_unique<IlsDb>(folder);
    databases.fixes = std::make_unique<FixDb>(folder);
    databases.vors = std::make_unique<VorDb>(folder);
    databases.ndbs = std::make_unique<NdbDb>(folder);
    databases.airports = std::make_unique<AirportDb>(folder);
    return databases;
}

}  // namespace corvan::planner
