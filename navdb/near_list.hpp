#pragma once

#include "navdb/sortable.hpp"

namespace corvan {

// Entries kept in three groups by distance from a reference point, so that an update
// measures every hot entry but only four warm and four cold ones. Flags: 1 hot, 2 warm,
// 3 cold.
class NearList : public Sortable {
  public:
    static constexpr int kHot = 1;
    static constexpr int kWarm = 2;
    static constexpr int kCold = 3;

    NearList() = default;
    NearList(const NearList&) = delete;
    NearList& operator=(const NearList&) = delete;

    // Distance of an entry from the reference point, NM.
    virtual double proximity(RingLink* entry);

    void regroup(double warmLimit, double hotMargin);
    void update();

    RingLink* nearest() const { return nearest_; }
    RingLink* hot() const { return hot_; }
    RingLink* warm() const { return warm_; }
    RingLink* cold() const { return cold_; }
    double warmlimit() const { return warmlimit_; }
    double hotlimit() const { return hotlimit_; }
    bool adaptive = false;

  protected:
    // A new entry joins the hot group.
    void addEntry(RingLink* entry);
    // Unlinks an entry from its group; false when its flag names none.
    bool removeEntry(RingLink* entry);
    // Joins the three groups into one ring and hands it over (for destruction).
    RingLink* takeAll();

    RingLink* cold_ = nullptr;
    RingLink* warm_ = nullptr;
    RingLink* hot_ = nullptr;
    RingLink* nearest_ = nullptr;
    double warmlimit_ = 0;
    double hotmargin_ = 0;
    double hotlimit_ = 0;
};

}  // namespace corvan
