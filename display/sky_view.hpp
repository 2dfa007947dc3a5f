#pragma once

#include "display/portfig.hpp"
#include "gps/satellite_table.hpp"

namespace corvan {

// The satellites in view as dots on a round sky: green when in use, red otherwise, larger
// the stronger they are heard; overhead in the middle, the horizon at the rim.
class SkyView : public Portfig {
  public:
    void setSatellites(const SatelliteTable* table) { table_ = table; }
    void draw(Bitmap& surface) override;

  private:
    const SatelliteTable* table_ = nullptr;
};

}  // namespace corvan
