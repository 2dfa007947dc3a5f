#pragma once

#include <string>
#include <vector>

#include "navdb/geodesy.hpp"

namespace corvan {

// One leg of a route drawn on the situation port: 0 move, 1 line (or arc after a 2),
// 2 arc centre, 4 target symbol, 5 runway pen and move, 6 path pen and move.
struct RouteLeg {
    int kind = 0;
    GeoPoint position;
};

// A selected navigation point as the situation port draws it.
struct NavPoint {
    int slot = 2;            // 2, 3 or 4: lines A, B, C
    bool active = false;     // the line the navigation page works on
    int kind = 0;            // 0 APT, 1 VOR, 2 NDB, 3 FIX, 4 ILS
    int courseFlag = 0;      // 0 and 2: no course (bearing needle); otherwise a course needle
    Angle bearing = 0;       // from the aircraft, true
    double distance = 0;     // NM
    Angle courseOffset = 0;  // the needle's course relative to the bearing
    bool toFlag = false;
    bool deviationFlag = false;
    bool secondFlag = false;
    double deviation = 0;  // scaled course deviation (the bar sits at -deviation / 170)
    bool routeShown = false;
    std::vector<RouteLeg> route;
};

// What the situation display needs of the navigation page. Until that page is in, the
// neutral source answers: no variation, no points, no runway, knobs on bug and height.
class NavSource {
  public:
    virtual ~NavSource() = default;

    // The variation headings are shown with; kUnknownVariation shows them true ("T").
    virtual Angle variation() const { return kUnknownVariation; }
    // Added to the track to turn the compass card; kUnknownVariation for none.
    virtual Angle headingReference() const { return kUnknownVariation; }
    // 0: knobs act on heading bug, height and symbol offset; 1: on the wind.
    virtual int knobMode() const { return 0; }
    // The new position; the answer is the approach marker bits.
    virtual int fix(const GeoPoint& /*position*/, double /*altitudeFeet*/, double /*variation*/) {
        return 0;
    }
    // Marker bits of the nearest marker beacon (bit 1 inner, 2 middle, 4 outer).
    virtual int markerBits(const GeoPoint& /*position*/) { return 0; }
    // Line 0..2's point for this draw (its needles advance), or null when the line is off.
    virtual const NavPoint* tickLine(int /*line*/) { return nullptr; }
    // Elevation of the current navigation point, feet.
    virtual double currentElevation() const { return 0; }
    // Texts of the situation display's navigation and source lines.
    virtual std::string navigationText() const { return {}; }
    virtual std::string sourceText() const { return "NAV"; }
    // Runway learning: a proposed name, then the two ends of the run to be stored.
    virtual std::string proposeRunwayName(const GeoPoint& /*position*/) { return {}; }
    virtual void learnRunway(const GeoPoint& /*first*/, const GeoPoint& /*second*/,
                             double /*altitudeFeet*/, const std::string& /*mark*/,
                             const std::string& /*name*/) {}
    // A button handed on by the situation display; may name another page (numbers of the
    // page table: 0 RNAV, 1 situation, 2 flight path, 4 options ...).
    virtual void button(int code, int value, int& page);
};

// The source the situation display uses until another is set (never null).
NavSource& navSource();
void setNavSource(NavSource* source);  // null: the neutral one

}  // namespace corvan
