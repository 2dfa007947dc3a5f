#pragma once

#include <array>
#include <vector>

#include "planner/map/airway_index.hpp"
#include "planner/map/map_sources.hpp"
#include "planner/map/record_index.hpp"

namespace corvan::planner {

// Finds what lies within the map's radius in each database for the view; a search with the
// centre, radius and databases of the last one repeats nothing.
class RecordSearch {
  public:
    // Points the found lists of sources at what lies within radiusNm of the centre.
    void run(MapSources& sources, const GeoPoint& centre, double radiusNm);

  private:
    struct Key {
        GeoPoint centre;
        double radiusNm = 0;
        std::array<const navaid*, kPointedTypes + 1> databases{};
        std::array<uint64_t, kPointedTypes + 1> revisions{};
        bool operator==(const Key&) const = default;
    };

    std::array<RecordIndex, kPointedTypes> indexes_;
    std::array<std::vector<NavRecord*>, kPointedTypes> found_;
    AirwayIndex airwayIndex_;
    std::vector<NavRecord*> airwaysFound_;
    Key last_;
    bool searched_ = false;
};

}  // namespace corvan::planner
