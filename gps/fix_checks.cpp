/*
 * Range tests for fixes: the position and altitude checks only report, while clearImpossibleExtras
 * sets each out-of-range field to 0. Each test is written so that a NaN fails it and is treated as
 * out of range.
 */
#include "gps/fix_checks.hpp"

#include <cmath>

namespace corvan {

bool plausiblePosition(const GpsFix& fix) {
    return std::fabs(fix.latitude) <= 90 && std::fabs(fix.longitude) <= 180 &&
           std::fabs(fix.timeOfDay) < 1e6;
}

bool plausibleAltitude(double feet) {
    return std::fabs(feet) < 1e6;
}

void clearImpossibleExtras(GpsFix& fix) {
    if (!(fix.groundSpeed >= 0 && fix.groundSpeed < 10000)) {
        fix.groundSpeed = 0;
    }
    if (!(fix.track >= 0 && fix.track <= 360)) {
        fix.track = 0;
    }
    if (!(std::fabs(fix.variation) <= 180)) {
        fix.variation = 0;
    }
    if (!(fix.date >= 0 && fix.date < 1e6)) {
        fix.date = 0;
    }
}

}  // namespace corvan
