#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "navdb/airport.hpp"
#include "navdb/navaid.hpp"
#include "navdb/near_airports.hpp"
#include "navdb/user_points.hpp"

namespace corvan {

class DatabaseFile;

// Every airport with its runways and remarks, read from aptfile.lst and aptkey.lst.
class AirportDb : public navaid {
  public:
    explicit AirportDb(const std::filesystem::path& folder = defaultDatabaseFolder());
    ~AirportDb() override;

    bool weedtest(RingLink* element) override;
    void drop(NavRecord* record) override;
    std::string info(NavRecord* record) override;
    NavRecord* aptimport(const std::string& text, const std::string& ident, uint16_t flags,
                         float offsetDistance, Angle offsetRadial, double value) override;
    NavRecord* dup(NavRecord* record) override;

    // The runway line of the information text; the planner shows its own form.
    static std::string runwayline(const Runway& runway, bool plannerForm = false);
    // Turns a learned runway into a user airport.
    Airport* learn(const std::string& name, double value, bool flag, const std::string& text);
    // The runway of the nearest airport that lies nearest to position.
    Runway* nearestrunway(const GeoPoint& position);
    Runway* nearestrunway(const GeoPoint& position, double warmLimit, double hotMargin);

    // The record that nearestrunway keeps as a copy of the nearest airport.
    Airport* nearestRecord() const { return nearestRecord_; }
    NearAirports& groups() { return groups_; }
    UserPointNumbers& userPoints() { return userPoints_; }
    const GeoPoint& reference() const { return groups_.reference; }
    int runwayCount() const { return runwayCount_; }

  private:
    void readAirports(const std::filesystem::path& file);
    void readKeys(const std::filesystem::path& file);
    bool readAirportLine(std::string_view line);
    bool readRunwayLine(std::string_view line, Airport* airport);
    const std::string* keyText(char key) const;

    std::vector<std::pair<char, std::string>> keys_;  // newest last
    NearAirports groups_;
    Airport* nearestRecord_ = nullptr;
    Airport* nearestSource_ = nullptr;
    Airport* current_ = nullptr;  // airport whose runways are being read
    UserPointNumbers userPoints_;
    int runwayCount_ = 0;
    RunwayOrder runwayOrder_;
};

// The one airport database of the program, null while there is none.
AirportDb* currentAirportDb();

}  // namespace corvan
