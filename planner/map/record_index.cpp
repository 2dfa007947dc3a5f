#include "planner/map/record_index.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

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

// Distances of zero and above order as their float bits do as unsigned integers: three
// stable passes of eleven bits each sort the thousands found at a wide scale far faster
// than comparisons.
void RecordIndex::sortByDistance() {
    const auto key = [](const Candidate& c) { return std::bit_cast<uint32_t>(c.nm); };
    if (candidates_.size() < 256) {
        std::stable_sort(candidates_.begin(), candidates_.end(),
                         [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
        return;
    }
    constexpr int kDigitBits = 11;
    constexpr uint32_t kDigits = 1u << kDigitBits;
    scratch_.resize(candidates_.size());
    for (int shift = 0; shift < 32; shift += kDigitBits) {
        std::array<uint32_t, kDigits> start{};
        for (const Candidate& c : candidates_) {
            ++start[(key(c) >> shift) & (kDigits - 1)];
        }
        uint32_t sum = 0;
        for (uint32_t& n : start) {
            sum += std::exchange(n, sum);
        }
        for (const Candidate& c : candidates_) {
            scratch_[start[(key(c) >> shift) & (kDigits - 1)]++] = c;
        }
        candidates_.swap(scratch_);
    }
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
    sortByDistance();
    found.clear();
    found.reserve(candidates_.size());
    for (const Candidate& c : candidates_) {
        found.push_back(records_[c.item]);
    }
}

}  // namespace corvan::planner
