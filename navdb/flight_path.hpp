#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "navdb/navaid.hpp"

namespace corvan {

// Kinds of waypoint, in the order of the databases: APT, VOR, NDB, FIX, ILS.
inline constexpr int waypointKinds = 5;
inline constexpr int waypointIls = 4;
const char* waypointKindName(int kind);

// One waypoint of a flight path: a record of one database and an altitude. The waypoint
// holds the record it last chose in each kind (each counts in the record's holders, so the
// database keeps a derived point while the path refers to it). The leg values are derived
// from the path before every redraw.
struct Waypoint {
    int kind = 0;
    std::array<NavRecord*, waypointKinds> records{};
    float altitude = 0;  // feet

    GeoPoint legStart;
    GeoPoint legEnd;  // the record's position moved by its offset
    Angle legCourse = 0;
    double legDistance = 0;  // NM
    double legSeconds = 0;   // at the cruise speed
    double cumulativeSeconds = 0;

    NavRecord* record() const { return records[static_cast<size_t>(kind)]; }
    NavRecord*& held() { return records[static_cast<size_t>(kind)]; }
};

// An ordered list of waypoints over the five databases: the flight path itself and the list
// of locked records. Waypoints given up go to a free list and are reused before new ones.
class FlightPath {
  public:
    using Databases = std::array<navaid*, waypointKinds>;

    FlightPath() = default;
    explicit FlightPath(const Databases& databases) : databases_(databases) {}
    FlightPath(const FlightPath&) = delete;
    FlightPath& operator=(const FlightPath&) = delete;
    ~FlightPath();

    void setDatabases(const Databases& databases) { databases_ = databases; }
    navaid* database(int kind) const;

    int count() const { return static_cast<int>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }
    Waypoint& at(int index) { return nodes_[static_cast<size_t>(index)]; }
    const Waypoint& at(int index) const { return nodes_[static_cast<size_t>(index)]; }

    // Puts a waypoint of that kind and record before index (count() appends).
    void insert(int index, int kind, NavRecord* record, float altitude);
    void erase(int index);
    void clear();
    void reverse();
    // The waypoint chooses another record of its present kind.
    void choose(Waypoint& waypoint, NavRecord* record);
    // Same kind and same record.
    bool identical(int a, int b) const;
    // Removes every waypoint identical to the one before it; answers where the waypoint at
    // index went.
    int mergeDuplicates(int index);

    // Leg values from the start point on, at the cruise speed in knots.
    void recompute(const GeoPoint& start, double cruiseSpeed);
    double totalDistance() const { return totalDistance_; }
    double totalSeconds() const { return totalSeconds_; }

    // The path file: one selection line per waypoint (the kind as index, the altitude as
    // value). Written whole to a temporary file, then renamed over the old one.
    bool write(const std::filesystem::path& file) const;
    // Replaces the path by the file's waypoints; a missing or unreadable file gives an empty
    // path, and reading stops at the first line that does not give a waypoint.
    void read(const std::filesystem::path& file);

    // The list of locked records, kept sorted by identifier, then by the distance field.
    // Returns whether the list changed.
    bool toggleLocked(int kind, NavRecord* record, bool add);
    int find(int kind, const NavRecord* record) const;
    void sortByIdent();

  private:
    Waypoint take();
    void release(Waypoint& waypoint);

    Databases databases_{};
    std::vector<Waypoint> nodes_;
    std::vector<Waypoint> free_;
    double totalDistance_ = 0;
    double totalSeconds_ = 0;
};

}  // namespace corvan
