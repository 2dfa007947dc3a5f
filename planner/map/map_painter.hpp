#pragma once

#include <span>
#include <string_view>

namespace corvan::planner {

// A point of the map window, in dots from its top-left corner.
struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

// The map symbols, numbered as their icons.
enum class MapIcon {
    airport = 131,
    fix = 132,
    ndb = 133,
    vor = 134,
    localizer = 135,
    glideSlope = 141,
};

// The lines drawn: the database's, the planned path's and a recorded flight's track.
enum class MapPen { map, path, track };

// What the map draws with; the window supplies one over its own drawing surface.
class MapPainter {
  public:
    virtual ~MapPainter() = default;
    // Straight lines joining the points in order.
    virtual void polyline(std::span<const MapPoint> points) = 0;
    virtual void text(MapPoint at, std::string_view text) = 0;
    // A 16 x 16 symbol with its top-left corner at the point.
    virtual void icon(MapPoint topLeft, MapIcon icon) = 0;
    // Lines from here on; the map's pen until told otherwise.
    virtual void pen(MapPen) {}
};

}  // namespace corvan::planner
