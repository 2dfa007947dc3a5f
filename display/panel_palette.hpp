#pragma once

#include <array>

#include "platform/bitmap.hpp"

namespace corvan {

// The five shades of the panel, from the base colour down to black: 0 the base, 1 seven
// eighths, 2 three quarters (the panel grey), 3 one half, 4 black.
class PanelPalette {
  public:
    static constexpr int shadeCount = 5;

    void rebuild(Colour base);
    Colour shade(int index) const;

  private:
    std::array<Colour, shadeCount> shades_{};
};

// The palette all figures share; rebuilt when the root figure is formed.
PanelPalette& panelPalette();

}  // namespace corvan
