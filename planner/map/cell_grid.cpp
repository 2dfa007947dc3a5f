/*
 * Implements CellGrid's geometry: a position's cell comes from the top bits of its latitude and
 * longitude, each offset by half a circle. A range in NM becomes angle units, then a set of rows,
 * and then per-row column spans that widen east-west by the cosine of the row's widest latitude.
 * fill lays the entries out by counting sort, with per-cell counts, prefix sums into cellStart_,
 * and placement in input order.
 */
#include "planner/map/cell_grid.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "navdb/units.hpp"

namespace corvan::planner {

namespace cell_grid {

namespace {

constexpr double kCellUnits = 1u << kCellBits;
constexpr double kHalfCircle = 2147483648.0;

uint32_t band(int32_t angle) {
    // Adding 2^31 maps signed angles onto 0..2^32-1, so band 0 is the far south or west; for
    // example, latitude 0 lands in band 128.
    return (static_cast<uint32_t>(angle) + 0x80000000u) >> kCellBits;
}

}  // namespace

uint32_t cellOf(const GeoPoint& p) {
    return band(p.lat) * kCellsPerAxis + band(p.lon);
}

double reachUnits(double rangeNm) {
    return std::fabs(rangeNm) / kNmPerUnit * (1 + 1e-6) + 16;
}

Bands bandsAround(int32_t middle, double units) {
    // A reach this close to half a circle could touch every band, so all of them are returned.
    if (!(units < kHalfCircle - kCellUnits)) {
        return {0, kCellsPerAxis};
    }
    const auto reach = static_cast<uint32_t>(units);
    const uint32_t first = band(static_cast<int32_t>(static_cast<uint32_t>(middle) - reach));
    const uint32_t last = band(static_cast<int32_t>(static_cast<uint32_t>(middle) + reach));
    // Masking the difference handles spans across the wrap; for example, first 255 and last 1 give
    // a count of 3.
    return {first, ((last - first) & (kCellsPerAxis - 1)) + 1};
}

Bands columnsInRange(uint32_t row, const GeoPoint& centre, double units) {
    const double south = static_cast<double>(row) * kCellUnits - kHalfCircle;
    const double north = south + kCellUnits - 1;
    const double c = centre.lat;
    // c + south and c + north are twice the mean latitude with points at the row's edges; the
    // larger magnitude gives the smaller cosine and so the wider span.
    const double widest =
        std::max(std::fabs(c + south), std::fabs(c + north)) / (2 * kUnitsPerRadian);
    // Near a pole the cosine approaches zero, so every column is taken.
    if (!(widest < std::numbers::pi / 2 - 1e-6)) {
        return {0, kCellsPerAxis};
    }
    return bandsAround(centre.lon, units / std::cos(widest));
}

}  // namespace cell_grid

void CellGrid::fill(std::vector<Entry> entries) {
    using cell_grid::cellOf;
    // The extra slot lets cellStart_[cell + 1] hold each count before the prefix sum, and
    // afterwards it marks the end of the last cell.
    cellStart_.assign(cell_grid::kCellsPerAxis * cell_grid::kCellsPerAxis + 1, 0);
    for (const Entry& e : entries) {
        ++cellStart_[cellOf(e.at) + 1];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) {
        cellStart_[i] += cellStart_[i - 1];
    }
    entries_.resize(entries.size());
    // next starts at each cell's first slot, and placing entries in input order keeps their order
    // within a cell.
    std::vector<uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (const Entry& e : entries) {
        entries_[next[cellOf(e.at)]++] = e;
    }
}

}  // namespace corvan::planner
