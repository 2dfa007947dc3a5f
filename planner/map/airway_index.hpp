#pragma once

#include <cstdint>
#include <vector>

#include "navdb/navaid.hpp"
#include "planner/map/cell_grid.hpp"

namespace corvan::planner {

// The points of the airway database by the positions of both ends of their segments, so that
// finding the segments within a range measures only those near it.
class AirwayIndex {
  public:
    // Airway points whose segments lie within rangeNm of the centre as a sort measures them,
    // in the ring's order when indexed. The index is made again first when the database
    // changed.
    void search(const navaid& airways, const GeoPoint& centre, double rangeNm,
                std::vector<NavRecord*>& found);

  private:
    // What the measure reads of a point, kept together: the records lie all over memory.
    struct Segment {
        GeoPoint end;
        GeoPoint start;
        double length;
        bool hasStart;
    };

    void build(const navaid& airways);

    std::vector<NavRecord*> points_;  // in the ring's order
    std::vector<Segment> segments_;   // of each point
    CellGrid grid_;                   // each point at both ends of its segment
    std::vector<uint32_t> long_;      // points whose segments are too long for the grid
    std::vector<uint32_t> seen_;      // the search that last measured each point
    std::vector<uint32_t> inRange_;   // kept to spare the allocation
    uint32_t searches_ = 0;
    const navaid* airways_ = nullptr;
    uint64_t revision_ = 0;
};

}  // namespace corvan::planner
