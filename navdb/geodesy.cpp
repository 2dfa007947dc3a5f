/*
 * Works on positions held as 32-bit integer angles and treats the earth as flat over short
 * distances. flatDelta turns the wrapped latitude and longitude differences into east and north
 * components, scaling east by the cosine of the mean latitude. distance, rangebearing and vectorto
 * all build on it. move applies a polar offset to a position, and vecadd and vecsub add polar
 * vectors through their Cartesian components.
 */
#include "navdb/geodesy.hpp"

#include <cmath>

namespace corvan {

namespace {

// East and north components, in angle units, of the step from a to b.
void flatDelta(const GeoPoint& a, const GeoPoint& b, double& east, double& north) {
    const int32_t dLat = angleDifference(b.lat, a.lat);
    const int32_t dLon = angleDifference(b.lon, a.lon);
    // The latitudes are summed as doubles, so two large latitudes cannot overflow int32.
    const double meanLat =
        (static_cast<double>(a.lat) + static_cast<double>(b.lat)) / (2.0 * kUnitsPerRadian);
    east = std::cos(meanLat) * dLon;
    north = dLat;
}

}  // namespace

double distance(const GeoPoint& a, const GeoPoint& b) {
    double east = 0;
    double north = 0;
    flatDelta(a, b, east, north);
    return std::sqrt(east * east + north * north) * kNmPerUnit;
}

double rangebearing(const GeoPoint& a, const GeoPoint& b, Angle& bearing) {
    double east = 0;
    double north = 0;
    flatDelta(a, b, east, north);
    // atan2(east, north) measures clockwise from north, so a step due east gives a quarter turn.
    bearing = angleFromReal(std::atan2(east, north) * kUnitsPerRadian);
    return std::sqrt(east * east + north * north) * kNmPerUnit;
}

PolarVector vectorto(const GeoPoint& a, const GeoPoint& b) {
    PolarVector v;
    v.dist = static_cast<float>(rangebearing(a, b, v.dir));
    return v;
}

double eastoffset(const GeoPoint& a, const GeoPoint& reference) {
    // Each latitude is halved before adding so the sum cannot overflow int32; the low bit of each
    // is lost.
    const int32_t mean = reference.lat / 2 + a.lat / 2;
    return std::cos(mean / kUnitsPerRadian) * angleDifference(a.lon, reference.lon) * kNmPerUnit;
}

double northoffset(const GeoPoint& a, const GeoPoint& reference) {
    return angleDifference(a.lat, reference.lat) * kNmPerUnit;
}

void move(GeoPoint& p, const PolarVector& v) {
    const double a = v.dir / kUnitsPerRadian;
    // g is the northward step in radians; the eastward part is divided by the cosine at the step's
    // mid-latitude, so the same distance covers more longitude nearer the poles.
    const double g = std::cos(a) * static_cast<double>(v.dist) / kNmPerRadian;
    const double lonStep = std::sin(a) / std::cos(p.lat / kUnitsPerRadian + g / 2) *
                           (static_cast<double>(v.dist) / kNmPerUnit);
    p.lon = angleSum(p.lon, signedAngleFromReal(lonStep));
    p.lat = angleSum(p.lat, signedAngleFromReal(g * kUnitsPerRadian));
}

namespace {

void combine(PolarVector& a, const PolarVector& b, double sign) {
    const double ad = a.dir / kUnitsPerRadian;
    const double bd = b.dir / kUnitsPerRadian;
    // Each vector becomes cosine and sine components; a sign of -1 subtracts b. The result keeps
    // the inputs' direction convention through atan2(y, x).
    const double x = std::cos(ad) * static_cast<double>(a.dist) +
                     sign * std::cos(bd) * static_cast<double>(b.dist);
    const double y = std::sin(ad) * static_cast<double>(a.dist) +
                     sign * std::sin(bd) * static_cast<double>(b.dist);
    a.dist = static_cast<float>(std::sqrt(x * x + y * y));
    a.dir = angleFromReal(std::atan2(y, x) * kUnitsPerRadian);
}

}  // namespace

void vecadd(PolarVector& a, const PolarVector& b) {
    combine(a, b, 1.0);
}
void vecsub(PolarVector& a, const PolarVector& b) {
    combine(a, b, -1.0);
}

GeoPoint pointFromDegrees(double latDegrees, double lonDegrees) {
    return {signedAngleFromReal(latDegrees * kUnitsPerDegree),
            signedAngleFromReal(lonDegrees * kUnitsPerDegree)};
}

}  // namespace corvan
