/*
 * Builds the shared table of panel shades from one base colour by scaling each of its channels.
 */
#include "display/panel_palette.hpp"

namespace corvan {

namespace {

Colour scaled(Colour base, unsigned numerator, unsigned denominator) {
    // Red is the low byte. Integer division truncates, so a channel of 200 gives 175 at seven
    // eighths and 150 at three quarters.
    const unsigned red = (base & 0xFFu) * numerator / denominator;
    const unsigned green = ((base >> 8) & 0xFFu) * numerator / denominator;
    const unsigned blue = ((base >> 16) & 0xFFu) * numerator / denominator;
    return rgb(red, green, blue);
}

}  // namespace

void PanelPalette::rebuild(Colour base) {
    shades_ = {scaled(base, 1, 1), scaled(base, 7, 8), scaled(base, 3, 4), scaled(base, 1, 2),
               rgb(0, 0, 0)};
}

Colour PanelPalette::shade(int index) const {
    if (index < 0 || index >= shadeCount) {
        return rgb(0, 0, 0);
    }
    return shades_[static_cast<std::size_t>(index)];
}

PanelPalette& panelPalette() {
    static PanelPalette palette;
    return palette;
}

}  // namespace corvan
