/*
 * Ring of the last ten time and altitude samples that yields a climb rate over a chosen number of
 * samples.
 */
#include "display/climb_ring.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace corvan {

bool ClimbRing::add(double time, double altitude, int smooth) {
    if (!started_) {
        // Filling every slot with the first sample gives the following samples a baseline to
        // compare with.
        times_.fill(time);
        altitudes_.fill(altitude);
        started_ = true;
        return false;
    }
    smooth = std::clamp(smooth, 0, size - 1);
    index_ = (index_ + 1) % size;
    const auto at = [](int i) { return static_cast<std::size_t>(i % size); };
    // The newest sample goes smooth slots ahead of the one it is compared with, which was written
    // smooth samples earlier; with smooth 3 the rate spans three samples, and with smooth 0 the
    // slot compared is the one just written, so the time matches and no rate results.
    times_[at(index_ + smooth)] = time;
    altitudes_[at(index_ + smooth)] = altitude;
    const double oldTime = times_[at(index_)];
    const double oldAltitude = altitudes_[at(index_)];
    if (time == oldTime || std::fabs(time - oldTime) >= 10) {
        return false;
    }
    climbRate_ = (altitude - oldAltitude) / (time - oldTime);
    return true;
}

}  // namespace corvan
