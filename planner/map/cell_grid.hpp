#pragma once

#include <cstdint>
#include <vector>

#include "navdb/geodesy.hpp"

namespace corvan::planner {

// Positions in cells of latitude and longitude, each with the number of the item it stands
// for, so that a search within a range reads only the cells the range can reach.
class CellGrid {
  public:
    struct Entry {
        GeoPoint at;
        uint32_t item;
    };

    // Takes the entries and orders them by cell; within a cell they keep their order.
    void fill(std::vector<Entry> entries);

    // Calls f for every entry in a cell that can hold positions within rangeNm of the centre
    // as the flat-earth distance measures it: a superset of those positions, none missed,
    // each entry once.
    template <typename F>
    void forEachNear(const GeoPoint& centre, double rangeNm, F f) const {
        forEachSpan(centre, rangeNm, [&](uint32_t first, uint32_t end) {
            for (uint32_t i = cellStart_[first]; i < cellStart_[end]; ++i) {
                f(entries_[i]);
            }
        });
    }

  private:
    // Calls f with runs of consecutive cells [first, end).
    template <typename F>
    void forEachSpan(const GeoPoint& centre, double rangeNm, F f) const;

    std::vector<Entry> entries_;       // by cell
    std::vector<uint32_t> cellStart_;  // first entry of each cell, and the end
};

namespace cell_grid {

// 256 x 256 cells of 2^24 angle units (about 1.4 degrees) cover every 32-bit latitude and
// longitude, so that no position is outside the grid whatever its file said.
inline constexpr int kCellBits = 24;
inline constexpr uint32_t kCellsPerAxis = 1u << (32 - kCellBits);

// The bands a range reaches on one axis, the short way round: first and how many.
struct Bands {
    uint32_t first;
    uint32_t count;
};
Bands bandsAround(int32_t middle, double units);
// The longitude bands that row of cells can have in range: east offsets shrink by the
// cosine of the mean latitude of centre and position, smallest over the row.
Bands columnsInRange(uint32_t row, const GeoPoint& centre, double units);
// The cell of a position, numbered row by row from the south-west.
uint32_t cellOf(const GeoPoint& p);
// Angle units a range in NM can reach, a little over for the rounding of a distance.
double reachUnits(double rangeNm);

}  // namespace cell_grid

template <typename F>
void CellGrid::forEachSpan(const GeoPoint& centre, double rangeNm, F f) const {
    using namespace cell_grid;
    if (entries_.empty()) {
        return;
    }
    const double units = reachUnits(rangeNm);
    const Bands rows = bandsAround(centre.lat, units);
    for (uint32_t i = 0; i < rows.count; ++i) {
        const uint32_t row = (rows.first + i) & (kCellsPerAxis - 1);
        const Bands columns = columnsInRange(row, centre, units);
        const uint32_t rowStart = row * kCellsPerAxis;
        const uint32_t end = columns.first + columns.count;
        if (end <= kCellsPerAxis) {
            f(rowStart + columns.first, rowStart + end);
        } else {  // across the 180th meridian
            f(rowStart + columns.first, rowStart + kCellsPerAxis);
            f(rowStart, rowStart + end - kCellsPerAxis);
        }
    }
}

}  // namespace corvan::planner
