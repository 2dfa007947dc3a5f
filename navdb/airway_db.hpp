#pragma once

#include <filesystem>
#include <string>

#include "navdb/navaid.hpp"

namespace corvan {

// A point of an airway; it stands for the segment from the previous point of the same
// airway. The identifier is the airway name.
struct AirwayPoint : NavRecord {
    double value = 0;
    double seglength = 0;  // NM from the previous point; 0 when none
    float seglength2 = 0;
    AirwayPoint* previous = nullptr;
    char code1 = ' ';
    char code2 = ' ';
    char code3 = ' ';
};

// Distance from the reference to the segment from previous (null when there is none) to
// point, of the given length, as a sort of the airways measures it.
double segmentDistance(const GeoPoint& reference, const GeoPoint& point, const GeoPoint* previous,
                       double seglength);

// The airways of awyfile.lst; a sort measures to the nearest point of each segment.
class AirwayDb : public navaid {
  public:
    explicit AirwayDb(const std::filesystem::path& folder = defaultDatabaseFolder());

    void drop(NavRecord* record) override;
    std::string info(NavRecord* record) override;
    NavRecord* dup(NavRecord* record) override;
    double measure(const NavRecord& record, const GeoPoint& reference) const override;
};

}  // namespace corvan
