/*
 * Situ's handling of fixes and ticks. position() drops records with non-finite fields; the first
 * fix only sets the clock, and each later fix with a newer time sets the update factor from the
 * ticks counted since the previous fix. It then shows the texts, passes the position to the
 * navigation and path sources and aims the estimates, and positionFollowUps drives the wind
 * calculation, runway learning and height bar. altitude() feeds the climb ring and aims the pitch.
 * tick() counts ticks, freezes the estimates once fixes go stale, steps and draws the port and
 * blinks the marker lamps.
 */
#include <cmath>

#include "config/adaptation.hpp"
#include "display/nav_source.hpp"
#include "display/path_source.hpp"
#include "display/situ.hpp"
#include "display/situ_texts.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/nav_texts.hpp"

namespace corvan {

namespace {
using S = SituElement;
constexpr int staleTicks = 20;
constexpr double learnedRunwayLength = 0.16;  // NM from the start of the run
// Lamps 1, 2, 3 (top to bottom) answer the inner, middle and outer marker.
constexpr int lampMarkerBits[3] = {innerMarkerBit, middleMarkerBit, outerMarkerBit};
}  // namespace

void Situ::position(const GpsFix& fix) {
    const double t = fix.timeOfDay;
    if (!std::isfinite(t) || !std::isfinite(fix.latitude) || !std::isfinite(fix.longitude) ||
        !std::isfinite(fix.groundSpeed) || !std::isfinite(fix.track)) {
        return;  // a damaged record moves nothing
    }
    if (firstFix_) {
        firstFix_ = false;
        time_ = t;
        ticksSinceFix_ = 0;
        return;
    }
    // Repeated or earlier times are ignored.
    if (!(t > time_)) {
        return;
    }
    const double elapsed = t - time_;
    time_ = t;
    // Ten ticks since the previous fix give a factor of 0.1, so the estimates reach their targets
    // about when the next fix is due. With no tick in between the factor falls back to 0.1.
    factor_ = ticksSinceFix_ > 0 ? 1.0 / ticksSinceFix_ : 0.1;
    ticksSinceFix_ = 0;

    // The receiver gives west positive; held east positive.
    position_ = pointFromDegrees(fix.latitude, -fix.longitude);
    previousTrack_ = trackDegrees_;
    trackDegrees_ = fix.track;
    groundSpeed_ = fix.groundSpeed;
    // fmod keeps the track below 360 degrees: 370 becomes 10.
    const Angle track = angleFromReal(std::fmod(fix.track, 360.0) * kUnitsPerDegree);

    show(S::time, timeText(t));
    show(S::groundSpeed, groundSpeedText(fix.groundSpeed));
    show(S::track, headtext(track, navSource().variation()));
    std::string lat;
    std::string lon;
    postext(position_, lat, lon);
    show(S::position1, lat);
    show(S::position2, lon);

    const Adaptation& a = theAdaptation();
    PolarVector air{track, static_cast<float>(fix.groundSpeed)};
    if (wind_.mode != SituWind::none) {
        // With a wind known, the air vector is the ground vector minus the wind, and its length is
        // the true airspeed.
        vecsub(air, wind_.vector);
    }
    PositionInput in;
    in.position = position_;
    in.track = track;
    in.groundSpeed = fix.groundSpeed;
    in.trueAirspeed = static_cast<double>(air.dist);
    in.altitude = altitude_;
    const Angle variationBefore = navSource().variation();
    markerBits_ =
        navSource().fix(position_, altitude_, fix.variation) | navSource().markerBits(position_);
    if (navSource().variation() != variationBefore) {
        showBug();  // the bug box reads magnetic as soon as the card does
    }
    in.desiredTrack =
        pathSource().cycleUpdate(position_, altitude_, track, fix.groundSpeed, climbRate_, factor_);
    // While the route steers the bug, the bug is the path source's desired track.
    if (pathSource().bugFollowsRoute()) {
        bug_ = in.desiredTrack;
        showBug();
    }
    showSource();
    showSmoothingLine();
    estimates_.position(in, factor_, port_.fullSpeed(), a.CruiseSpeed, a.PitchScale, a.Taximax);

    positionFollowUps(
        t, elapsed > 0 ? std::remainder(fix.track - previousTrack_, 360.0) / elapsed : 0);
}

void Situ::positionFollowUps(double time, double turnRate) {
    if (windCalc_.state() != WindCalculation::idle) {
        if (windCalc_.fix(position_, time, altitude_, turnRate)) {
            wind_.vector = windCalc_.wind();
            wind_.mode = SituWind::manual;
        }
        showWind();
    }
    // Once 0.16 NM from the start of the run, the run is stored as a runway and learning ends.
    if (learning_ && distance(learnStart_, position_) > learnedRunwayLength) {
        navSource().learnRunway(learnStart_, position_, altitude_, learnMark_, learnName_);
        endLearning(false);
    }
    if (heightOn_) {
        updateHeightBar();
    }
}

void Situ::altitude(const GpsAltitudeFix& fix) {
    if (!std::isfinite(fix.timeOfDay) || !std::isfinite(fix.altitude)) {
        return;
    }
    quality_ = fix.quality;
    satellites_ = fix.satellites;
    altitude_ = fix.altitude;
    // altitude_ is already updated when the ring does not yet give a rate; the boxes and pitch
    // then wait.
    if (!climbRing_.add(fix.timeOfDay, fix.altitude, theAdaptation().ClimbSmooth)) {
        return;
    }
    climbRate_ = climbRing_.climbRate();
    show(S::altitude, altitudeText(fix.altitude));
    show(S::verticalSpeed, verticalSpeedText(climbRate_));
    estimates_.altitude(climbRate_, port_.fullSpeed(), factor_);
    show(S::fixLine, fixLineText(quality_, satellites_));
    showNavigationLines();
}

void Situ::tick() {
    // After more than 20 ticks without a fix, "No Fix" is shown once and the estimates are frozen
    // on every tick until a fix comes.
    if (++ticksSinceFix_ > staleTicks) {
        if (text(S::fixLine).text() != noFixText) {
            show(S::fixLine, noFixText);
        }
        estimates_.freeze();
    }
    estimates_.step();
    port_.render(0);
    // The phase runs 0 to 3, so a lamp with its marker is lit one tick in four.
    blinkPhase_ = (blinkPhase_ + 1) % 4;
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        const bool lit = blinkPhase_ == 0 && (markerBits_ & lampMarkerBits[i]) != 0;
        const int before = lamps_[i].alternate();
        lamps_[i].setalt(lit ? 0 : 1);
        if (lamps_[i].alternate() == before) {
            lamps_[i].render(1);  // with the small font the port reaches under the lamps
        }
    }
}

void Situ::forgetRates() {
    // After a replay the next fix only sets the clock, the climb rate starts afresh and the port
    // stops moving until then.
    climbRing_.reset();
    firstFix_ = true;
    estimates_.freeze();
}

}  // namespace corvan
