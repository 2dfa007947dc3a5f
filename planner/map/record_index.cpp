#include "planner/map/record_index.hpp"

#include <algorithm>
#include <cmath>

#include "planner/map/map_sources.hpp"

namespace corvan::planner {

void RecordIndex::build(const navaid& database) {
    records_.clear();
    std::vector<CellGrid::Entry> entries;
    const auto add = [&](RingLink* link) {
        auto* record = downcast<NavRecord>(link);
        if (!isPseudo(*record)) {
            entries.push_back(
                {navaid::measuredPosition(*record), static_cast<uint32_t>(records_.size())});
            records_.push_back(record);
        }
    };
    ring::forEach(database.head(), add);
    ring::forEach(database.aside(), add);
    grid_.fill(std::move(entries));
    database_ = &database;
    revision_ = database.revision();
}

void RecordIndex::search(const navaid& database, const GeoPoint& centre, double rangeNm,
                         std::vector<NavRecord*>& found) {
    if (&database != database_ || database.revision() != revision_) {
        build(database);
    }
    const double range = std::fabs(rangeNm);
    candidates_.clear();
    grid_.forEachNear(centre, range, [&](const CellGrid::Entry& e) {
        // The very test of a sort: the distance as a record stores it against the range.
        const auto nm = static_cast<float>(distance(centre, e.at));
        if (!(static_cast<double>(nm) > range)) {
            candidates_.push_back({nm, e.item});
        }
    });
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.nm < b.nm || (a.nm == b.nm && a.item < b.item);
    });
    found.clear();
    found.reserve(candidates_.size());
    for (const Candidate& c : candidates_) {
        found.push_back(records_[c.item]);
    }
}

}  // namespace corvan::planner
