#pragma once

#include <filesystem>
#include <string>

#include "navdb/flight_path.hpp"
#include "planner/map/corvan_settings.hpp"
#include "planner/map/map_painter.hpp"
#include "planner/map/map_sources.hpp"
#include "planner/map/projection.hpp"

namespace corvan::planner {

// The waypoint kind (APT, VOR, NDB, FIX, ILS) of a pointed type.
int waypointKindOf(PointedType type);

// The flight path being planned: waypoints of the five databases, the selected one, the leg
// table at the cruise speed and the legs on the map. Kept in the cockpit's path files.
class PlannerPath {
  public:
    PlannerPath() = default;
    PlannerPath(const PlannerPath&) = delete;
    PlannerPath& operator=(const PlannerPath&) = delete;

    // The databases the waypoints come from; set before the first waypoint.
    void setDatabases(const MapSources& sources);

    void setCruiseSpeed(double knots);
    double cruiseSpeed() const { return cruiseSpeed_; }

    void append(PointedType type, NavRecord& record);
    // Puts the record before the selected waypoint (appends when none is selected); the
    // selection stays on that waypoint, so that further insertions follow each other.
    void insertBeforeSelected(PointedType type, NavRecord& record);
    void erase(int index);
    void select(int index);
    int selected() const { return selected_; }
    // The waypoint drawn nearest to the window point and within the radius; -1 when none is.
    int waypointAt(const Projection& projection, MapPoint at, int radiusDots) const;

    // The path file: false when it could not be written.
    bool save(const std::filesystem::path& file) const;
    // Replaces the path by the file's; a file that cannot be read gives an empty path.
    void open(const std::filesystem::path& file);

    const FlightPath& path() const { return path_; }
    int count() const { return path_.count(); }
    // Header, a row a waypoint (the selected one marked ">") and the total, lines ended by
    // "\r\n", in the cockpit's characters.
    std::string legTable() const;
    void paint(MapPainter& painter, const Projection& projection) const;

  private:
    void recompute();
    float altitudeBefore(int index) const;

    FlightPath path_;
    double cruiseSpeed_ = CorvanSettings{}.cruiseSpeed;
    int selected_ = -1;
};

}  // namespace corvan::planner
