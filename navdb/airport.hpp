#pragma once

#include <cstdint>
#include <string>

#include "navdb/nav_record.hpp"
#include "navdb/sortable.hpp"

namespace corvan {

struct Airport;

// One end of a runway, as a line of the airport file gives it.
struct Runway : RingLink, PooledRecord {
    char name[8] = {};
    Angle heading = 0;   // true, whole degrees from the file
    int16_t length = 0;  // feet
    int16_t width = 0;   // feet
    char code = ' ';
    GeoPoint pos;    // the runway end
    int16_t e1 = 0;  // elevation for learned runways; the approach record's gsvalue
    int16_t e2 = 0;
    int16_t e3 = 0;  // displacement of the runway end, feet
    int16_t cls = 0;
    Airport* airport = nullptr;
};

// Keeps an airport's runways in name order.
class RunwayOrder : public Sortable {
  public:
    bool sortcompare(RingLink* a, RingLink* b) override;
};

struct Airport : NavRecord {
    Airport() = default;
    Airport(const Airport&) = delete;
    Airport& operator=(const Airport&) = delete;
    ~Airport() override;

    std::string name;     // "P1,P2,P3"
    std::string remarks;  // from the first "%" of the line; empty when none
    RingLink* runways = nullptr;
    bool ownsRunways = true;  // the nearest-airport record only borrows another's runways
    RingLink* groupEntry = nullptr;

    Runway* firstRunway() const { return static_cast<Runway*>(runways); }
};

}  // namespace corvan
