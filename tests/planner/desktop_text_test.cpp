/*
 * Checks that desktopText rewrites cockpit glyphs as desktop characters. A backquote becomes a
 * degree sign, bytes 0x1E and 0x1D become the Morse dot and dash, and byte 0xC9 becomes É in
 * UTF-8. Plain text with its line ends, and the empty string, pass through unchanged.
 */
#include "planner/map/desktop_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace corvan::planner {
namespace {

TEST(DesktopTextTest, CockpitGlyphsBecomeTheCharactersTheyStandFor) {
    struct Case {
        std::string cockpit;
        std::string desktop;
    };
    for (const Case& c : {Case{"136`T", "136\u00B0T"},
                          Case{" 41`40.16' N  70`16.82' W", " 41\u00B040.16' N  70\u00B016.82' W"},
                          Case{"HYA   \x1E\x1E\x1E\x1E   \x1D\x1E\x1D\x1D", "HYA   ....   -.--"},
                          Case{"ORL\xC9"
                               "ANS",
                               "ORL\u00C9"
                               "ANS"},
                          Case{"KHYA 24 5425 x 150\r\n", "KHYA 24 5425 x 150\r\n"}, Case{"", ""}}) {
        EXPECT_EQ(desktopText(c.cockpit), c.desktop) << c.cockpit;
    }
}

}  // namespace
}  // namespace corvan::planner
