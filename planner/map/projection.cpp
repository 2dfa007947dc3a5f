#include "planner/map/projection.hpp"

#include "navdb/units.hpp"

namespace corvan::planner {

namespace {

// Dots are bounded by the 32-bit angle range times the largest scale, far inside int; the
// clamp only guards against a scale nobody should set.
int dots(int32_t units, double scale) {
    const double d = static_cast<double>(units) * scale;
    if (!(d > -1e9 && d < 1e9)) {
        return d > 0 ? 1000000000 : -1000000000;
    }
    return static_cast<int>(d);
}

}  // namespace

int Projection::eastDots(const GeoPoint& p) const {
    return dots(angleDifference(p.lon, leftLon), lonScale);
}

int Projection::northDots(const GeoPoint& p) const {
    return dots(angleDifference(p.lat, bottomLat), latScale);
}

MapPoint Projection::windowPoint(const GeoPoint& p) const {
    return {eastDots(p) + 1, height - northDots(p) - 1};
}

GeoPoint Projection::position(MapPoint at) const {
    const double north = (height - at.y - 0.5) / latScale;
    const double east = (at.x - 0.5) / lonScale;
    return {signedAngleFromReal(north + bottomLat), signedAngleFromReal(east + leftLon)};
}

}  // namespace corvan::planner
