#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/adaptation.hpp"
#include "display/glyph_strips.hpp"
#include "display/glyph_table.hpp"
#include "display/panel_palette.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan::test {

inline std::string fontPath(const std::string& name) {
    return std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/" + name;
}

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

}  // namespace corvan::test
