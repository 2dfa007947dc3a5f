/*
 * Holds one slot's navigation state: the record it holds, the needle targets seen from the
 * aircraft, and the stepwise needle movement. hold resets the needles and sets or defers the OBS
 * course; update recomputes distance, bearing, deviation and glide target and sets the per-tick
 * steps; tick adds those steps, so a needle covers about a tenth of its gap per tick; turnObs
 * moves the needle at once. For an airport, update also builds the runway outline, rebuilt only
 * when the airport or its runway ring changes.
 */
#include "navdb/rnav/nav_line.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "navdb/airport.hpp"
#include "navdb/ils_db.hpp"

namespace corvan {

namespace {

constexpr int32_t quarterTurn = 0x3FFFFFFF;
constexpr double feetPerNm = 6076.1155;
constexpr Angle rightAngle = 0x40000000u;

// Takes a tenth of the gap, in 64 bits so the difference of two int32 values cannot overflow;
// target 1000 with shown 0 gives 100. Truncation towards zero makes a gap under 10 give 0.
int32_t clampedStep(int32_t target, int32_t shown) {
    return static_cast<int32_t>((static_cast<int64_t>(target) - shown) / 10);
}

GeoPoint moved(GeoPoint p, Angle direction, double nm) {
    move(p, {direction, static_cast<float>(nm)});
    return p;
}

}  // namespace

// OBS off gives 3, direct gives 2 on an ILS and 0 elsewhere, and every other mode gives 1.
int obsStateFor(int obsmode, int kind) {
    switch (obsmode) {
        case obsOff:
            return 3;
        case obsDirect:
            return kind == kindIls ? 2 : 0;
        default:
            return 1;
    }
}

void NavLine::place(int line, int kind, navaid* database) {
    line_ = line;
    kind_ = kind;
    database_ = database;
}

void NavLine::hold(NavRecord* record) {
    // The old record's holder count drops before the new one's rises, so holding the same record
    // again leaves its count unchanged.
    if (held_ != nullptr) {
        --held_->holders;
    }
    held_ = record;
    if (held_ != nullptr) {
        ++held_->holders;
    }
    needle = 0;
    needlestep = 0;
    glide = 0;
    glidestep = 0;
    if (kind_ == kindIls && held_ != nullptr) {
        // The course is taken as 16 bits and moved into the upper half of the angle: course 0x4000
        // gives OBS 0x40000000.
        obs = static_cast<Angle>(static_cast<uint16_t>(static_cast<Ils*>(held_)->course)) << 16;
        setobs = false;
    } else {
        setobs = true;
    }
}

void NavLine::computeDeviation(int scale, int32_t limit) {
    int32_t d = angleDifference(static_cast<int32_t>(obs), static_cast<int32_t>(bearing));
    // A difference of more than a quarter turn sets the from flag and turns d by half a turn, so
    // the deviation is measured against the reciprocal course.
    fromflag = std::llabs(static_cast<long long>(d)) > quarterTurn;
    if (fromflag) {
        d = angleSum(d, static_cast<int32_t>(0x80000000u));
    }
    // The clamp keeps d times scale inside int32: update passes 0x7FFFFFFF / (3 * scale), which
    // for scale 4 is 178956970, the limit turnObs passes.
    d = std::clamp(d, -limit, limit);
    deviation = static_cast<int32_t>(static_cast<int64_t>(d) * scale);
}

void NavLine::update(const GeoPoint& aircraft, double altitudeFeet, int obsmode) {
    if (held_ == nullptr) {
        return;
    }
    obsstate = obsStateFor(obsmode, kind_);
    auto* ils = kind_ == kindIls ? static_cast<Ils*>(held_) : nullptr;
    if (ils != nullptr) {
        // Direct on an ILS flies to the spot 3 NM out on the approach course.
        ils->offset = obsstate == 2 ? PolarVector{obs + 0x80000000u, 3.0f} : PolarVector{};
    }
    // rangebearing returns the distance and writes the bearing into bearing.
    distance = rangebearing(aircraft, held_->derivedPosition(), bearing);
    // hold leaves setobs true for every kind but an ILS, so the first update sets the OBS course
    // to the bearing and the needle starts centred.
    if (setobs) {
        obs = bearing;
        setobs = false;
    }
    if (kind_ == kindApt) {
        buildRunwayRoute();
    }
    if (obsmode <= obsOff) {
        deviation = 0;
    } else {
        // Direct mode keeps scale 1, OBS on or an ILS gives 4, and an ILS then switches to 16
        // after its glide target is set.
        int scale = 1;
        if (ils != nullptr || obsmode == obsOn) {
            scale = 4;
        }
        if (ils != nullptr) {
            Angle toGlideSlope = 0;
            const double x = rangebearing(aircraft, ils->gspos, toGlideSlope);
            const int32_t off =
                angleDifference(static_cast<int32_t>(obs), static_cast<int32_t>(toGlideSlope));
            behind = off / kUnitsPerDegree > 90;
            int target = 0;
            // Beyond 0.1 NM and with a glide angle set, the target is the elevation angle above
            // gsvalue in short units less the glide angle, clamped to plus or minus 128. Closer
            // in, or with no glide angle, the needle goes to full deflection by the side of
            // gsvalue the aircraft is on.
            if (x > 0.1 && ils->glide != 0) {
                const double angle = std::atan2(altitudeFeet - ils->gsvalue, x * feetPerNm);
                target = static_cast<int>(std::trunc(angle * kShortUnitsPerRadian)) - ils->glide;
                if (std::abs(target) > 128) {
                    target = target < 0 ? -128 : 128;
                }
            } else {
                target = altitudeFeet <= ils->gsvalue ? -128 : 128;
            }
            glidetarget = static_cast<int16_t>(target);
            // A tenth of the gap per tick: target 128 with glide 0 gives 12.
            glidestep = static_cast<int16_t>((glidetarget - glide) / 10);
            scale = 16;
        }
        computeDeviation(scale, 0x7FFFFFFF / (3 * scale));
    }
    needlestep = clampedStep(deviation, needle);
}

void NavLine::turnObs(int steps) {
    // The steps count squared with its sign: 3 steps turn 9 degrees and -2 turn -4, so faster knob
    // turns move further.
    const double turn = std::trunc(static_cast<double>(steps) * std::abs(steps) * kUnitsPerDegree);
    obs += static_cast<Angle>(static_cast<int32_t>(turn));
    setobs = false;
    // The deviation uses the bearing from the last update; the needle is set to it directly and
    // its step zeroed, so tick does not move it.
    computeDeviation(4, 178956970);
    needle = deviation;
    needlestep = 0;
}

void NavLine::tick() {
    // The sum is formed in 64 bits and then cut back to int32.
    needle = static_cast<int32_t>(static_cast<int64_t>(needle) + needlestep);
    glide = static_cast<int16_t>(glide + glidestep);
}

void NavLine::buildRunwayRoute() {
    auto* airport = static_cast<Airport*>(held_);
    // Nothing is rebuilt while the airport and the head of its runway ring are those of the last
    // build.
    if (airport == routeOf_ && (airport == nullptr || airport->runways == routeRunways_)) {
        return;
    }
    routeOf_ = airport;
    routeRunways_ = airport != nullptr ? airport->runways : nullptr;
    // The route is emptied even when the new airport has no runways, so an old outline is never
    // shown for it.
    route.clear();  // keeps its storage for the new legs
    if (routeRunways_ == nullptr) {
        return;
    }
    std::vector<RouteLeg> legs;
    // For each runway, lengths in feet become NM; p5 lies e3 feet along the heading, c1 half the
    // width across it, c2 a runway length further on, c3 a full width back across, and c4 a length
    // back, giving a closed outline from c1 through p5, c4, c3 and c2. Each runway's legs go to
    // the front, so the last runway in ring order comes first.
    ring::forEach(routeRunways_, [&](RingLink* e) {
        const auto* r = static_cast<Runway*>(e);
        const Angle b = r->heading;
        const double length = r->length / feetPerNm;
        const double width = r->width / feetPerNm;
        const GeoPoint p5 = moved(r->pos, b, r->e3 / feetPerNm);
        const GeoPoint c1 = moved(r->pos, b - rightAngle, width / 2);
        const GeoPoint c2 = moved(c1, b, length);
        const GeoPoint c3 = moved(c2, b - rightAngle, -width);
        const GeoPoint c4 = moved(c3, b + 2 * rightAngle, length);
        legs.insert(legs.begin(), {{5, c1}, {1, p5}, {1, c4}, {1, c3}, {1, c2}, {1, c1}});
    });
    route = legs;
}

}  // namespace corvan
