#pragma once

#include <array>
#include <string_view>

namespace corvan {

// One satellite of the sky plot: where it stands and how strong it is heard.
struct SatelliteSlot {
    int prn = 0;       // satellite number; 0 = slot empty
    int level = 0;     // (signal-to-noise ratio + 4) / 5
    double east = 0;   // r sin(azimuth), r = (90 - elevation) / 90: 0 overhead, 1 on the horizon
    double north = 0;  // r cos(azimuth)
};

// The satellites in view (12 slots, from $GPGSV) and those in use (flags by PRN 0..32,
// from $GPGSA). Slots are overwritten message by message and never aged out.
class SatelliteTable {
  public:
    static constexpr int slotCount = 12;
    static constexpr int flagCount = 33;

    // The fields after the head of a satellites-in-view sentence.
    void satellitesInView(std::string_view fields);
    // The fields after the head of a satellites-in-use sentence.
    void satellitesInUse(std::string_view fields);

    const std::array<SatelliteSlot, slotCount>& slots() const { return slots_; }
    bool inUse(int prn) const {
        return prn >= 0 && prn < flagCount && inUse_[static_cast<std::size_t>(prn)];
    }

  private:
    std::array<SatelliteSlot, slotCount> slots_{};
    std::array<bool, flagCount> inUse_{};
};

}  // namespace corvan
