#pragma once

#include <cstdint>

#include "navdb/units.hpp"

namespace corvan {

// A position; lat 0x7FFFFFFF with lon 0 means "no position".
struct GeoPoint {
    int32_t lat = 0;
    int32_t lon = 0;
    bool operator==(const GeoPoint&) const = default;
};

inline constexpr GeoPoint kNoPosition{0x7FFFFFFF, 0};

// Direction and length: an offset (radial, NM) or a wind (direction, knots).
struct PolarVector {
    Angle dir = 0;
    float dist = 0;
    bool operator==(const PolarVector&) const = default;
};

// Flat-earth distance in NM; the longitude difference wraps, so it is the short way round.
double distance(const GeoPoint& a, const GeoPoint& b);
// Distance in NM and the true bearing from a to b.
double rangebearing(const GeoPoint& a, const GeoPoint& b, Angle& bearing);
PolarVector vectorto(const GeoPoint& a, const GeoPoint& b);
double eastoffset(const GeoPoint& a, const GeoPoint& reference);
double northoffset(const GeoPoint& a, const GeoPoint& reference);
void move(GeoPoint& p, const PolarVector& v);
void vecadd(PolarVector& a, const PolarVector& b);
void vecsub(PolarVector& a, const PolarVector& b);

// A point from degrees (truncated to angle units).
GeoPoint pointFromDegrees(double latDegrees, double lonDegrees);

}  // namespace corvan
