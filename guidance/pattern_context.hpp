#pragma once

#include <functional>

#include "navdb/geodesy.hpp"

namespace corvan {

// What every pattern reads from the page that sets it up: the point it is flown at, that
// point's altitude and the pattern's direction; and how a pattern that is done tells the
// flight director to finish.
struct PatternContext {
    GeoPoint point;
    double altitude = 1000;  // feet
    Angle direction = 0;
    Angle variation = kUnknownVariation;  // for the course texts
    std::function<void()> finish;

    void finishGuidance() const {
        if (finish) {
            finish();
        }
    }
};

}  // namespace corvan
