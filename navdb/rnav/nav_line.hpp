#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/nav_source.hpp"
#include "navdb/navaid.hpp"

namespace corvan {

// Kinds of navigation point, in slot order.
enum NavKind : int { kindApt = 0, kindVor = 1, kindNdb = 2, kindFix = 3, kindIls = 4 };
inline constexpr int navKindCount = 5;
inline constexpr int navLineCount = 3;

// OBS modes of a line.
inline constexpr int obsOff = 0;
inline constexpr int obsDirect = 1;
inline constexpr int obsOn = 2;

// One selection slot: the point a line holds for one kind, its OBS course and needles. The
// slot counts in the holders of its point, so the database keeps it while it is held.
class NavLine {
  public:
    NavLine() = default;
    NavLine(const NavLine&) = delete;
    NavLine& operator=(const NavLine&) = delete;

    void place(int line, int kind, navaid* database);

    // Holds a record (the old one is let go, not dropped); the needles restart from 0; an ILS
    // takes its course as OBS course, other kinds take the bearing at the next update.
    void hold(NavRecord* record);
    // The needle targets seen from the aircraft: scale, from flag and glide slope. obsmode
    // is the line's; altitude in feet.
    void update(const GeoPoint& aircraft, double altitudeFeet, int obsmode);
    // Turns the OBS course by s * |s| degrees and puts the needle there at once.
    void turnObs(int steps);
    // One step of the needles towards their targets.
    void tick();
    // The runway outline of an airport's runways (rebuilt when the point changes).
    void buildRunwayRoute();

    int line() const { return line_; }
    int kind() const { return kind_; }
    navaid* database() const { return database_; }
    NavRecord*& held() { return held_; }
    NavRecord* held() const { return held_; }

    Angle obs = 0;
    int obsstate = 3;
    Angle bearing = 0;
    double distance = 0;
    int32_t deviation = 0;
    int32_t needle = 0;
    int32_t needlestep = 0;
    bool fromflag = false;
    bool behind = false;
    int16_t glide = 0;
    int16_t glidestep = 0;
    int16_t glidetarget = 0;
    int prefixlen = 0;
    bool setobs = true;
    std::vector<RouteLeg> route;

  private:
    void computeDeviation(int scale, int32_t limit);

    int line_ = 0;
    int kind_ = 0;
    navaid* database_ = nullptr;
    NavRecord* held_ = nullptr;
    NavRecord* routeOf_ = nullptr;
    RingLink* routeRunways_ = nullptr;
};

// obsstate of a slot from its line's OBS mode.
int obsStateFor(int obsmode, int kind);

}  // namespace corvan
