#include "planner/map/airway_index.hpp"

#include <algorithm>
#include <cmath>

#include "navdb/airway_db.hpp"

namespace corvan::planner {

namespace {

// Segments up to this long are found through the cells of their ends; longer ones, few and
// over the oceans, are measured on every search.
constexpr double kGridSegmentNm = 200;

}  // namespace

void AirwayIndex::build(const navaid& airways) {
    points_.clear();
    segments_.clear();
    long_.clear();
    std::vector<CellGrid::Entry> entries;
    const auto add = [&](RingLink* link) {
        const auto& point = *downcast<AirwayPoint>(link);
        const auto item = static_cast<uint32_t>(points_.size());
        points_.push_back(downcast<NavRecord>(link));
        segments_.push_back({point.pos,
                             point.previous != nullptr ? point.previous->pos : GeoPoint{},
                             point.seglength, point.previous != nullptr});
        if (!(point.seglength <= kGridSegmentNm)) {
            long_.push_back(item);
            return;
        }
        entries.push_back({point.pos, item});
        if (point.previous != nullptr && point.seglength > 0) {
            entries.push_back({point.previous->pos, item});
        }
    };
    ring::forEach(airways.head(), add);
    ring::forEach(airways.aside(), add);
    grid_.fill(std::move(entries));
    seen_.assign(points_.size(), 0);
    searches_ = 0;
    airways_ = &airways;
    revision_ = airways.revision();
}

void AirwayIndex::search(const navaid& airways, const GeoPoint& centre, double rangeNm,
                         std::vector<NavRecord*>& found) {
    if (&airways != airways_ || airways.revision() != revision_) {
        build(airways);
    }
    if (++searches_ == 0) {  // the marks wrapped round: start them again
        std::fill(seen_.begin(), seen_.end(), 0);
        searches_ = 1;
    }
    const double range = std::fabs(rangeNm);
    inRange_.clear();
    const auto measure = [&](uint32_t item) {
        const Segment& s = segments_[item];
        const auto nm = static_cast<float>(
            segmentDistance(centre, s.end, s.hasStart ? &s.start : nullptr, s.length));
        if (!(static_cast<double>(nm) > range)) {
            inRange_.push_back(item);
        }
    };
    // Whatever the measure picks (an end, or the foot of the perpendicular), its square is
    // at least that of the nearer end less a quarter of the segment's squared length: a
    // segment in range has an end within sqrt(range^2 + length^2 / 4).
    const double reach = std::hypot(range, kGridSegmentNm / 2);
    grid_.forEachNear(centre, reach, [&](const CellGrid::Entry& e) {
        if (seen_[e.item] != searches_) {
            seen_[e.item] = searches_;
            measure(e.item);
        }
    });
    for (const uint32_t item : long_) {
        measure(item);
    }
    // The index's order, whatever cell found a point first.
    std::sort(inRange_.begin(), inRange_.end());
    found.clear();
    found.reserve(inRange_.size());
    for (const uint32_t item : inRange_) {
        found.push_back(points_[item]);
    }
}

}  // namespace corvan::planner
