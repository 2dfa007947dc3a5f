#pragma once

#include <functional>
#include <string>
#include <vector>

#include "guidance/guidance_route.hpp"
#include "guidance/pattern.hpp"

namespace corvan {

// What the trackline needs of the flight path: its waypoints and the leg flown now.
class TracklinePath {
  public:
    virtual ~TracklinePath() = default;
    virtual int currentLeg() const = 0;  // the waypoint the current leg leads to
    virtual int waypointCount() const = 0;
    // Where the leg to waypoint index starts (the path's start point for the first).
    virtual GeoPoint legStart(int index) const = 0;
    virtual GeoPoint waypoint(int index) const = 0;
    virtual std::string ident(int index) const = 0;
    virtual double altitude(int index) const = 0;
};

// The trackline: out along the flight path offset by one turn radius to the side the width
// chooses, a standard-rate half turn beyond the last waypoint, and back offset to the other
// side, to abeam the start of the current leg.
class Trackline : public Pattern {
  public:
    explicit Trackline(const TracklinePath& path, GuidanceRoute& route = guidanceRoute())
        : path_(path), route_(route) {}

    // Told when the aircraft is back where the trackline began.
    std::function<void()> finished;

    void changeWidth(int v) override;
    void changeLength(int v) override;
    std::string turnText() const override { return sidedTurnText(); }
    std::string directionText(Angle direction) const override;
    std::string lengthText() const override;
    std::string name() const override { return "TRACKLINE"; }
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void start() override;

    int lastLegId() const { return lastLegId_; }

  private:
    struct Corner {
        RoutePoint point;
        int id;
    };
    // The offset points of one corner of the path, travelled from before to after, on side
    // (+1 right, -1 left of the direction of travel).
    void addCorner(const GeoPoint& before, const GeoPoint& corner, const GeoPoint& after,
                   double side, int id, int phase, double altitude);
    RoutePoint pointAt(const GeoPoint& position, double altitude) const;

    const TracklinePath& path_;
    GuidanceRoute& route_;
    int firstWaypoint_ = 0;  // the path waypoint of leg id -22
    int lastLegId_ = 0;
};

}  // namespace corvan
