#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "navdb/geodesy.hpp"
#include "navdb/navaid.hpp"
#include "navdb/near_list.hpp"

namespace corvan {

// A marker beacon; code = type | (second number << 2). Types 1, 2, 3 give bits 1, 2, 4.
struct Marker : RingLink {
    GeoPoint pos;
    uint8_t code = 0;
};

// The marker beacons of marker.lst in near groups around the aircraft.
class MarkerList : public NearList {
  public:
    explicit MarkerList(const std::filesystem::path& folder = defaultDatabaseFolder());
    ~MarkerList() override;

    double proximity(RingLink* entry) override;
    // The marker bit of the nearest marker when it lies within 0.3 NM, else 0.
    int markerbits(const GeoPoint& position);

    const std::string& header() const { return header_; }
    int size() const;
    GeoPoint reference;

  private:
    std::string header_;
};

}  // namespace corvan
