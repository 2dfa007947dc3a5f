#pragma once

#include <filesystem>
#include <string>

#include "navdb/navaid.hpp"

namespace corvan {

struct Airport;
struct Runway;

struct Ils : NavRecord {
    ShortAngle course = 0;     // true localizer course
    ShortAngle variation = 0;  // west positive
    ShortAngle glide = 0;      // 0: no glide slope
    GeoPoint gspos;
    int16_t gsvalue = 0;
    std::string airport;  // up to 3 characters
    std::string frequency;
    std::string name;
    std::string city;
    std::string state;
    bool stateNamed = false;
    Airport* runwayAirport = nullptr;  // approach record only
};

// The ILS database of ilsfile.lst, with the runway approach record through which any runway
// is flown like an ILS.
class IlsDb : public navaid {
  public:
    explicit IlsDb(const std::filesystem::path& folder = defaultDatabaseFolder());

    bool weedtest(RingLink* element) override;
    void drop(NavRecord* record) override;
    std::string info(NavRecord* record) override;
    NavRecord* dup(NavRecord* record) override;

    Ils* approachrecord() const { return approach_; }
    // Points the approach record at a runway; glideslope in degrees, threshold crossing
    // height in feet.
    void setapproach(const Runway& runway, double glideslopeDegrees, int thresholdFeet);
    // Bit i set when position lies within 0.3 NM of simulated marker i (125, 350, 1000 ft).
    int approachmarkers(const GeoPoint& position) const;
    const GeoPoint& approachMarker(int i) const { return markers_[i]; }

  private:
    bool readLine(std::string_view line, Ils& values);

    Ils* approach_ = nullptr;
    GeoPoint markers_[3];
};

}  // namespace corvan
