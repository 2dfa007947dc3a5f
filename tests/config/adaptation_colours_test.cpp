/*
 * Tests the brightness factor and colour editing of Adaptation. Each brightness step multiplies
 * the factor by 1.1 or divides it by 1.1, kept within 0.1 to 1.0, and icon_bright follows as the
 * factor times 100, truncated. Every display colour is kept as a base colour, and the shown colour
 * is the base scaled by the factor, while the table text keeps the base.
 */
#include <gtest/gtest.h>

#include "config/adaptation.hpp"

namespace corvan {
namespace {

TEST(Brightness, StaysWithinItsLimits) {
    struct Case {
        double start;
        int steps;
        double factor;
        int iconBright;
    };
    // The extreme step counts show the factor stopping at its limits, not wrapping; 0.5 by three
    // steps gives 0.6655, so icon_bright is 66.
    const Case cases[] = {
        {1.0, 1, 1.0, 100},
        {0.1, -1, 0.1, 10},
        {1.0, -1, 0.9090909, 90},
        {1.0, -2, 0.9090909 * 0.9090909, 82},
        {0.5, 3, 0.5 * 1.1 * 1.1 * 1.1, 66},
        {1.0, -100, 0.1, 10},
        {0.95, 0, 0.95, 95},
        {1.0, 2147483647, 1.0, 100},
        {1.0, -2147483647 - 1, 0.1, 10},
    };
    for (const Case& c : cases) {
        Adaptation adaptation;
        adaptation.brightness = c.start;
        adaptation.changeBrightness(c.steps);
        EXPECT_DOUBLE_EQ(adaptation.brightness, c.factor) << c.start << " by " << c.steps;
        EXPECT_EQ(adaptation.icon_bright, c.iconBright) << c.start << " by " << c.steps;
    }
}

TEST(Brightness, ScalesEveryDisplayColourFromItsBase) {
    Adaptation adaptation;
    adaptation.readTableText(adaptation.tableText("DAY", AdaptTable::Display), AdaptTable::Display);
    // Right after loading the values are the base colours themselves.
    EXPECT_EQ(adaptation.col_sky, rgb(225, 225, 255));
    adaptation.changeBrightness(-1);
    // 225 * 0.9090909 = 204.5 and 255 * 0.9090909 = 231.8, truncated.
    EXPECT_EQ(adaptation.col_sky, rgb(204, 204, 231));
    EXPECT_EQ(adaptation.baseColour(&Adaptation::col_sky), rgb(225, 225, 255));
    // One step back up lands just below 1.0 (0.9090909 x 1.1), the next one on 1.0.
    adaptation.changeBrightness(1);
    // 225 x 0.99999999 truncates to 224, and 255 likewise to 254.
    EXPECT_EQ(adaptation.col_sky, rgb(224, 224, 254));
    adaptation.changeBrightness(1);
    EXPECT_EQ(adaptation.col_sky, rgb(225, 225, 255));
}

TEST(ColourChange, MovesOneComponentOfTheBaseWithinItsRange) {
    Adaptation adaptation;
    // Components 0, 1 and 2 are red, green and blue, and each result is clamped to 0..255.
    adaptation.changeColour(&Adaptation::col_sky, 0, 40);    // red 225 -> 255
    adaptation.changeColour(&Adaptation::col_sky, 1, -5);    // green 225 -> 220
    adaptation.changeColour(&Adaptation::col_sky, 2, -300);  // blue 255 -> 0
    EXPECT_EQ(adaptation.col_sky, rgb(255, 220, 0));
    EXPECT_EQ(adaptation.baseColour(&Adaptation::col_sky), rgb(255, 220, 0));

    // Under a dimmed display the item holds the scaled colour, the file the base.
    adaptation.brightness = 0.5;
    // The brightness is set directly, with no changeBrightness call, yet the change is still
    // scaled: base red 100 shows as 50.
    adaptation.changeColour(&Adaptation::col_rwy, 0, 100);
    EXPECT_EQ(adaptation.col_rwy, rgb(50, 0, 0));
    EXPECT_EQ(adaptation.baseColour(&Adaptation::col_rwy), rgb(100, 0, 0));
    EXPECT_NE(adaptation.tableText("DAY", AdaptTable::Display).find("col_rwy        100 0   0  "),
              std::string::npos);
}

TEST(ColourChange, LoadingTheDisplayFileTakesNewBaseColours) {
    Adaptation adaptation;
    // Dimmed by five steps first; after the load the shown and the base colour both equal the
    // file's values.
    adaptation.changeBrightness(-5);
    Adaptation night;
    night.col_sky = rgb(1, 2, 3);
    adaptation.readTableText(night.tableText("NIGHT", AdaptTable::Display), AdaptTable::Display);
    EXPECT_EQ(adaptation.col_sky, rgb(1, 2, 3));
    EXPECT_EQ(adaptation.baseColour(&Adaptation::col_sky), rgb(1, 2, 3));
}

}  // namespace
}  // namespace corvan
