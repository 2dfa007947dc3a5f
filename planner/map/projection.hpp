#pragma once

#include <cstdint>

#include "navdb/geodesy.hpp"
#include "planner/map/map_painter.hpp"

namespace corvan::planner {

// How positions land on the map window: the bottom-left corner, dots per angle unit on each
// axis and the window height (y grows downwards).
struct Projection {
    int32_t bottomLat = 0;
    int32_t leftLon = 0;
    double latScale = 0;
    double lonScale = 0;
    int height = 0;

    bool operator==(const Projection&) const = default;

    MapPoint windowPoint(const GeoPoint& p) const;
    // The position in the middle of a window dot: windowPoint brings it back to that dot.
    GeoPoint position(MapPoint at) const;
    // Dots east of the left edge, before the one-dot border is added.
    int eastDots(const GeoPoint& p) const;
    int northDots(const GeoPoint& p) const;
};

}  // namespace corvan::planner
