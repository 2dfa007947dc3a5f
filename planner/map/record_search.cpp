/*
 * Runs each database's index and the airway index around a centre and radius, keeping what they
 * found so that a later call with the same centre, radius, databases and revisions reuses it;
 * either way the found lists are then handed to the sources.
 */
#include "planner/map/record_search.hpp"

namespace corvan::planner {

void RecordSearch::run(MapSources& sources, const GeoPoint& centre, double radiusNm) {
    Key key{centre, radiusNm, {}, {}};
    for (size_t i = 0; i < sources.databases.size(); ++i) {
        key.databases[i] = sources.databases[i];
    }
    // The extra last slot of the key holds the airway database.
    key.databases.back() = sources.airways;
    for (size_t i = 0; i < key.databases.size(); ++i) {
        key.revisions[i] = key.databases[i] != nullptr ? key.databases[i]->revision() : 0;
    }
    // searched_ keeps a first call from matching the default key; a changed revision of any
    // database, airways included, forces a new search.
    if (!searched_ || !(key == last_)) {
        for (size_t i = 0; i < found_.size(); ++i) {
            found_[i].clear();
            if (const navaid* database = sources.databases[i]) {
                indexes_[i].search(*database, centre, radiusNm, found_[i]);
            }
        }
        airwaysFound_.clear();
        if (sources.airways != nullptr) {
            airwayIndex_.search(*sources.airways, centre, radiusNm, airwaysFound_);
        }
        last_ = key;
        searched_ = true;
    }
    for (size_t i = 0; i < found_.size(); ++i) {
        sources.records[i] = found_[i];
    }
    sources.airwayPoints = airwaysFound_;
}

}  // namespace corvan::planner
