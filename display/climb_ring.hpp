#pragma once

#include <array>

namespace corvan {

// The last ten altitude samples; the climb rate compares the newest with one a few fixes
// older ("ClimbSmooth"), so a single noisy altitude does not swing the reading.
class ClimbRing {
  public:
    static constexpr int size = 10;

    // Adds a sample. False when no rate comes of it: the first sample, the same time again,
    // or 10 s or more since the sample it is compared with.
    bool add(double time, double altitude, int smooth);
    // Forgets every sample: the next one starts the ring again.
    void reset() { started_ = false; }

    double climbRate() const { return climbRate_; }  // feet per second

  private:
    std::array<double, size> times_{};
    std::array<double, size> altitudes_{};
    int index_ = 0;
    bool started_ = false;
    double climbRate_ = 0;
};

}  // namespace corvan
