#pragma once

#include <cstdint>
#include <vector>

#include "navdb/navaid.hpp"
#include "planner/map/cell_grid.hpp"

namespace corvan::planner {

// The real records of one database by position, so that finding what lies within a range
// reads the records near it instead of sorting every record by distance. What it finds, and
// in which order, is what a nearest-first sort of the database keeps.
class RecordIndex {
  public:
    // Records within rangeNm of the centre as a sort measures them, nearest first (records
    // at one distance in the order the search met them); pseudo records are left out. The index is
    // made again first when the database changed since it was made.
    void search(const navaid& database, const GeoPoint& centre, double rangeNm,
                std::vector<NavRecord*>& found);

  private:
    struct Candidate {
        float nm;
        uint32_t item;
    };

    void build(const navaid& database);
    void sortByDistance();

    std::vector<NavRecord*> records_;    // in ring order
    CellGrid grid_;                      // where a sort measures each record from
    std::vector<Candidate> candidates_;  // kept to spare the allocation
    std::vector<Candidate> scratch_;
    const navaid* database_ = nullptr;
    uint64_t revision_ = 0;
};

}  // namespace corvan::planner
