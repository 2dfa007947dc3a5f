#pragma once

#include <string>

#include "guidance/guidance_route.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"

namespace corvan {

// The threshold an ILS approach is flown to, from what the RNAV page hands over for an ILS:
// the point on the final approach course abeam the glide-slope antenna (where the glide path
// meets the ground), the course, the glide-slope elevation (feet) and the glide angle
// (degrees; 0 for a localizer without glide slope). The glide path crosses the threshold at
// the adapted threshold crossing height (`Threshold`), so the threshold lies that height's
// worth of glide path before the ground point and is given the elevation plus that height;
// an ILS without glide slope is flown on the adapted `Glideslope`.
struct IlsThreshold {
    RoutePoint threshold;
    double glideDegrees = 0;
};
IlsThreshold ilsThreshold(const GeoPoint& groundPoint, Angle course, double elevationFeet,
                          double glideDegrees, double speed);

// Whether the aircraft, at a bearing from the final approach point that differs by b from
// the final approach course, is on the runway side and first flies out to a procedure turn.
// Exactly abeam it flies straight in.
bool needsProcedureTurn(int32_t b);

// Guides onto the final approach course of an ILS and down the glide path to the threshold,
// with a 45 degree procedure turn when the aircraft starts on the runway side of the final
// approach point; also flies straight to a point (direct).
class IlsPattern : public Pattern {
  public:
    explicit IlsPattern(const PatternContext& context, GuidanceRoute& route = guidanceRoute());

    // T: the threshold with its altitude, the final approach course and the speed.
    void startIls(const RoutePoint& threshold, double glideDegrees);
    void startDirect(const GeoPoint& point);
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    const std::vector<PictogramStep>& pictogram() const override;

    bool direct() const { return direct_; }
    bool procedureTurn() const { return procedureTurn_; }
    const RoutePoint& finalApproachPoint() const { return f3_; }
    const RoutePoint& threshold() const { return t_; }

  private:
    void add(const RoutePoint& p, int id, int phase) { route_.addPoint(p, id, phase); }
    void finalLegs();

    const PatternContext& context_;
    GuidanceRoute& route_;
    bool direct_ = true;
    bool procedureTurn_ = false;
    RoutePoint t_, f3_, f03_, p1_, p2_, p3_, p4_;
};

}  // namespace corvan
