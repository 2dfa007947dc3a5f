#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/adaptation.hpp"
#include "display/glyph_strips.hpp"
#include "display/glyph_table.hpp"
#include "display/panel_palette.hpp"
#include "platform/bitmap.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/golden.hpp"

namespace corvan::test {

// A fake host as the screen, the shipped 10 x 15 font and the default adaptation, all put
// back after the test.
class DisplayTest : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = theAdaptation();
        previousHost_ = currentHost();
        setCurrentHost(&host);
        theAdaptation().fontdata = fontPath("ft10_15.bmp");
        forgetLoadedFont();
        loadFontOnce();
    }
    void TearDown() override {
        setCurrentHost(previousHost_);
        theAdaptation() = saved_;
        forgetLoadedFont();
    }

    Colour shade(int index) const { return panelPalette().shade(index); }

    FakeHost host;

  private:
    Adaptation saved_;
    Host* previousHost_ = nullptr;
};

// How many pixels of the bitmap have the colour.
inline int countPixels(const Bitmap& bitmap, Colour colour) {
    int n = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            n += bitmap.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace corvan::test
