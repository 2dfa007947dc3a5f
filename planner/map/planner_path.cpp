/*
 * PlannerPath wraps a FlightPath with a selected index and a cruise speed. Each edit inserts or
 * erases through the FlightPath and keeps the selection where the steps below put it. It then
 * calls recompute, so the legs are worked out again from the first waypoint at the cruise speed.
 * paint and waypointAt both use each waypoint's legEnd, so what is drawn is what a click can pick.
 */
#include "planner/map/planner_path.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "navdb/leg_table.hpp"
#include "navdb/nav_texts.hpp"

namespace corvan::planner {

namespace {

// Half the side of the square drawn round each waypoint, and round the selected one.
constexpr int kMarkDots = 6;
constexpr int kSelectedMarkDots = 9;

// Five points, the last repeating the first, close the square; its side is 2 * half dots.
void square(MapPainter& painter, MapPoint centre, int half) {
    const std::array<MapPoint, 5> sides{
        MapPoint{centre.x - half, centre.y - half}, MapPoint{centre.x + half, centre.y - half},
        MapPoint{centre.x + half, centre.y + half}, MapPoint{centre.x - half, centre.y + half},
        MapPoint{centre.x - half, centre.y - half}};
    painter.polyline(sides);
}

}  // namespace

// The waypoint kinds put VOR before NDB while the pointed types put NDB before VOR, so each type
// is mapped case by case.
int waypointKindOf(PointedType type) {
    switch (type) {
        case PointedType::airport:
            return 0;
        case PointedType::vor:
            return 1;
        case PointedType::ndb:
            return 2;
        case PointedType::fix:
            return 3;
        case PointedType::ils:
            return waypointIls;
    }
    return 0;
}

void PlannerPath::setDatabases(const MapSources& sources) {
    FlightPath::Databases databases{};
    for (int i = 0; i < kPointedTypes; ++i) {
        const auto type = static_cast<PointedType>(i);
        // Each database lands in the slot that its waypoint kind indexes.
        databases[static_cast<size_t>(waypointKindOf(type))] = sources.database(type);
    }
    path_.setDatabases(databases);
}

void PlannerPath::setCruiseSpeed(double knots) {
    cruiseSpeed_ = knots;
    recompute();
}

// The first leg starts at the first waypoint: a plan begins where the flight does.
void PlannerPath::recompute() {
    // An empty path, or a first waypoint without a record, starts from a default GeoPoint.
    const GeoPoint start = path_.empty() || path_.at(0).record() == nullptr
                               ? GeoPoint{}
                               : path_.at(0).record()->derivedPosition();
    path_.recompute(start, cruiseSpeed_);
}

// A new waypoint flies at the altitude of the one before it.
float PlannerPath::altitudeBefore(int index) const {
    // An index of 0, a negative index or one past the end gives 0; an index equal to the count, as
    // append passes, takes the last waypoint's altitude.
    return index > 0 && index <= path_.count() ? path_.at(index - 1).altitude : 0.0f;
}

void PlannerPath::append(PointedType type, NavRecord& record) {
    const int at = path_.count();
    path_.insert(at, waypointKindOf(type), &record, altitudeBefore(at));
    selected_ = at;
    recompute();
}

void PlannerPath::insertBeforeSelected(PointedType type, NavRecord& record) {
    if (selected_ < 0 || selected_ >= path_.count()) {
        append(type, record);
        return;
    }
    path_.insert(selected_, waypointKindOf(type), &record, altitudeBefore(selected_));
    // Example: with waypoint 2 selected, the new waypoint takes index 2 and the old one moves to
    // 3, where selected_ follows it.
    ++selected_;
    recompute();
}

void PlannerPath::erase(int index) {
    if (index < 0 || index >= path_.count()) {
        return;
    }
    path_.erase(index);
    // Erasing before the selection shifts it down by one, and erasing a selected last waypoint
    // moves the selection to the new last. With three waypoints and 2 selected, erasing 2 leaves 1
    // selected; erasing the only waypoint leaves -1.
    if (selected_ > index || selected_ >= path_.count()) {
        --selected_;
    }
    recompute();
}

void PlannerPath::select(int index) {
    // On an empty path the range is -1 to -1, so every index gives -1.
    selected_ = std::clamp(index, -1, path_.count() - 1);
}

int PlannerPath::waypointAt(const Projection& projection, MapPoint at, int radiusDots) const {
    int found = -1;
    double best = 0;
    for (int i = 0; i < path_.count(); ++i) {
        const MapPoint p = projection.windowPoint(path_.at(i).legEnd);
        const double dots = std::hypot(p.x - at.x, p.y - at.y);
        // The strict comparison keeps the earlier waypoint when two are equally near.
        if (dots <= radiusDots && (found < 0 || dots < best)) {
            found = i;
            best = dots;
        }
    }
    return found;
}

bool PlannerPath::save(const std::filesystem::path& file) const {
    return path_.write(file);
}

void PlannerPath::open(const std::filesystem::path& file) {
    path_.read(file);
    // The last waypoint of the path read is selected; an empty path gives -1.
    selected_ = path_.count() - 1;
    recompute();
}

std::string PlannerPath::legTable() const {
    std::string table = legTableHeader() + "\r\n";
    for (int i = 0; i < path_.count(); ++i) {
        std::string row = legRowText(path_.at(i), kUnknownVariation);
        if (i == selected_ && !row.empty()) {
            // The marker replaces the row's first character rather than adding one.
            row[0] = '>';
        }
        table += row + "\r\n";
    }
    return table + legTotalText(path_) + "\r\n";
}

void PlannerPath::paint(MapPainter& painter, const Projection& projection) const {
    if (path_.empty()) {
        return;
    }
    // The path pen is set for the legs and squares, and the map pen is restored after them for
    // whatever is drawn next.
    painter.pen(MapPen::path);
    std::vector<MapPoint> legs;
    legs.reserve(static_cast<size_t>(path_.count()));
    for (int i = 0; i < path_.count(); ++i) {
        legs.push_back(projection.windowPoint(path_.at(i).legEnd));
    }
    painter.polyline(legs);
    for (int i = 0; i < path_.count(); ++i) {
        square(painter, legs[static_cast<size_t>(i)],
               i == selected_ ? kSelectedMarkDots : kMarkDots);
    }
    painter.pen(MapPen::map);
}

}  // namespace corvan::planner
