#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "navdb/geodesy.hpp"
#include "navdb/navaid.hpp"
#include "navdb/near_list.hpp"
#include "navdb/record_pool.hpp"

namespace corvan {

// Marker types as marker.lst holds them, and the lamp bit each lights: the inner marker
// lights bit 1, the middle bit 2, the outer bit 4, as the approach markers of a runway
// do (bit 0 at the point nearest the threshold). The builder, this list and the lamps of
// the situation display all follow this one table.
enum MarkerType : int { innerMarker = 1, middleMarker = 2, outerMarker = 3 };
inline constexpr int innerMarkerBit = 1;
inline constexpr int middleMarkerBit = 2;
inline constexpr int outerMarkerBit = 4;
constexpr int markerBitOf(int type) {
    switch (type & 3) {
        case innerMarker:
            return innerMarkerBit;
        case middleMarker:
            return middleMarkerBit;
        case outerMarker:
            return outerMarkerBit;
        default:
            return 0;
    }
}

// A marker beacon; code = type | (second number << 2).
struct Marker : RingLink, PooledRecord {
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
