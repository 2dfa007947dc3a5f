#pragma once

#include <array>
#include <vector>

#include "planner/map/map_sources.hpp"

namespace corvan::planner::test {

// The search the map once made on every recompute: each database sorted nearest-first by
// range around the centre, the records read from the head to the end of the ordering,
// pseudo records left out. Kept here as the reference the index is measured against.
class ReferenceSearch {
  public:
    MapSources run(const MapSources& databases, const GeoPoint& centre, double radiusNm) {
        MapSources sources = databases;
        for (size_t i = 0; i < sources.databases.size(); ++i) {
            found_[i].clear();
            if (navaid* database = sources.databases[i]) {
                forEachFrom(*database, database->sortbyrange(centre, radiusNm), [&](NavRecord& r) {
                    if (!isPseudo(r)) {
                        found_[i].push_back(&r);
                    }
                });
            }
            sources.records[i] = found_[i];
        }
        airwayPoints_.clear();
        if (navaid* airways = sources.airways) {
            forEachFrom(*airways, airways->sortbyrange(centre, radiusNm),
                        [&](NavRecord& r) { airwayPoints_.push_back(&r); });
        }
        sources.airwayPoints = airwayPoints_;
        return sources;
    }

  private:
    std::array<std::vector<NavRecord*>, kPointedTypes> found_;
    std::vector<NavRecord*> airwayPoints_;
};

}  // namespace corvan::planner::test
