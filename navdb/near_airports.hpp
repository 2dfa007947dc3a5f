#pragma once

#include "navdb/geodesy.hpp"
#include "navdb/near_list.hpp"
#include "navdb/record_pool.hpp"

namespace corvan {

struct Airport;

struct NearAirportEntry : RingLink, PooledRecord {
    Airport* airport = nullptr;
};

// The airports in near groups around the airport database's reference point.
class NearAirports : public NearList {
  public:
    NearAirports() = default;
    ~NearAirports() override;

    double proximity(RingLink* entry) override;
    NearAirportEntry* addairport(Airport* airport);
    void release(NearAirportEntry* entry);
    Airport* nearestAirport() const;

    GeoPoint reference;
};

}  // namespace corvan
