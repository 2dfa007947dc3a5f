#pragma once

#include <string>
#include <string_view>

#include "navdb/geodesy.hpp"

namespace corvan {

// Texts of positions, headings and vectors as the pages show them; the backquote is the
// bitmap font's degree sign.
void postext(const GeoPoint& p, std::string& latText, std::string& lonText);
std::string headtext(Angle angle, Angle variation);
void vectext(const PolarVector& v, Angle variation, std::string& distText, std::string& headText);
std::string windtext(const PolarVector& wind, Angle variation, const std::string& label);
double rangetext(const GeoPoint& a, const GeoPoint& b, Angle variation, std::string& distText,
                 std::string& headText);

// Reads a position of the database files: degrees-minutes-seconds ("41-40-12.0000N") or
// decimal arc-seconds ("150012.0000N"). Empty or malformed texts give kNoPosition.
GeoPoint parsepos(std::string_view latText, std::string_view lonText);

}  // namespace corvan
