/*
 * Checks the port and icon figures on an upright 480 x 640 root. Portfig copies only a circle of
 * its surface, around its centre, to the screen, reports height over width as its aspect, and
 * draws character ink with atom. Winfig paints white once shown. Iconfig keeps two icons in four
 * cells, upright and turned, dims only the drawing for brightness, redraws when brightness or
 * background change, places keyed icons onto a port's target, and switches cells with setalt.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/iconfig.hpp"
#include "display/portfig.hpp"
#include "display/winfig.hpp"
#include "platform/canvas.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::DisplayTest;

// The colour PlainPort draws, counted to find the pixels that were copied.
constexpr Colour content = rgb(10, 20, 30);
// Filled onto the screen beforehand to mark pixels that nothing wrote.
constexpr Colour untouched = rgb(1, 2, 3);

// Fills its whole drawing target, so any pixel the port copies to the screen shows as content.
struct PlainPort : Portfig {
    void draw(Bitmap& target) override { target.fill(content); }
};

class PortTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Set before the root is created, so every figure here is upright and screen coordinates
        // equal logical ones.
        theAdaptation().portrait = 1;
        ASSERT_EQ(root.create(0, 0, 0, 480, 640, nullptr), 1);
    }
    // Counts content pixels across all 640 columns of one screen row.
    int copiedInRow(int row) {
        int count = 0;
        for (int x = 0; x < 640; ++x) {
            count += host.screen().pixel(x, row) == content ? 1 : 0;
        }
        return count;
    }
    Item root;
};

TEST_F(PortTest, CopiesOnlyTheCircleAroundItsOffsetCentre) {
    PlainPort port;
    ASSERT_EQ(port.create(0, 0, 0, 100, 100, &root), 1);
    port.Show(1, 0);
    host.screen().fill(untouched);
    port.refresh();
    EXPECT_EQ(port.centreX(), 51);
    EXPECT_EQ(port.centreY(), 51);
    // Row 51 is the centre row, and all 100 columns of the surface on it are copied.
    EXPECT_EQ(copiedInRow(51), 100);
    // Row 26 is 25 above the centre, so the copied run spans 51 - 43 = 8 to 51 + 43 = 94; column 7
    // stays untouched.
    EXPECT_EQ(copiedInRow(26), 2 * 43 + 1);  // i = 25: trunc(sqrt(2500 - 625)) = 43
    EXPECT_EQ(host.screen().pixel(8, 26), content);
    EXPECT_EQ(host.screen().pixel(7, 26), untouched);
    EXPECT_EQ(copiedInRow(1), 1);  // i = 50
    EXPECT_EQ(host.screen().pixel(51, 1), content);
    EXPECT_EQ(copiedInRow(0), 0);
    // Row 99 is 48 below the centre: trunc(sqrt(2500 - 2304)) = 14, so 29 pixels are copied.
    EXPECT_EQ(copiedInRow(99), 2 * 14 + 1);  // i = 48
    EXPECT_EQ(copiedInRow(100), 0);          // below the surface
}

TEST_F(PortTest, HiddenPortDrawsNothingAndImageIsEmpty) {
    PlainPort port;
    ASSERT_EQ(port.create(0, 0, 0, 100, 100, &root), 1);
    host.screen().fill(untouched);
    // A port that was never shown copies nothing, whether through render or through image.
    port.render(1);
    port.image();
    EXPECT_EQ(copiedInRow(51), 0);
}

TEST_F(PortTest, AspectIsSurfaceHeightOverWidth) {
    Portfig port;
    ASSERT_EQ(port.create(0, 0, 0, 200, 100, &root), 1);
    // 100 / 200 = 0.5 upright; turned, the surface is 100 wide and 200 high, giving 2.0.
    EXPECT_DOUBLE_EQ(port.aspect(), 0.5);
    root.Form(0);
    EXPECT_DOUBLE_EQ(port.aspect(), 2.0);
}

TEST_F(PortTest, AtomDarkensOnlyWithInk) {
    PlainPort port;
    ASSERT_EQ(port.create(0, 0, 0, 100, 100, &root), 1);
    port.Show(1, 0);
    port.refresh();
    Bitmap target(100, 100, rgb(0, 255, 0));
    // atom writes only ink pixels, so the target's own colour stays wherever the glyph has none.
    port.atom(target, 0, 0, ' ');  // a space has no ink
    EXPECT_EQ(target, Bitmap(100, 100, rgb(0, 255, 0)));
    port.atom(target, 0, 0, 'H');
    // Upright at (51 - 10 / 3, 51 - 15 / 2) = (48, 44), a cell of 10 x 15.
    int ink = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (target.pixel(x, y) == 0) {
                ++ink;
                EXPECT_TRUE(x >= 48 && x < 58 && y >= 44 && y < 59) << x << "," << y;
            } else {
                EXPECT_EQ(target.pixel(x, y), rgb(0, 255, 0));
            }
        }
    }
    EXPECT_GT(ink, 10);
}

TEST_F(PortTest, WinfigPaintsWhiteWhenShown) {
    Winfig window;
    ASSERT_EQ(window.create(0, 10, 10, 20, 20, &root), 1);
    host.screen().fill(untouched);
    // Before Show, refresh leaves the screen alone.
    window.refresh();
    EXPECT_EQ(host.screen().pixel(15, 15), untouched);
    window.Show(1, 0);
    window.refresh();
    EXPECT_EQ(host.screen().pixel(15, 15), rgb(255, 255, 255));
}

TEST_F(PortTest, WinfigShownLaterShowsWhatItDrewWhileHidden) {
    Winfig window;
    ASSERT_EQ(window.create(0, 10, 10, 20, 20, &root), 1);
    host.screen().fill(untouched);
    // Rendering while hidden draws only into the surface; Show(1, 1) later copies that drawing out
    // as white.
    window.render(0);
    EXPECT_EQ(host.screen().pixel(15, 15), untouched);
    window.Show(1, 1);
    EXPECT_EQ(host.screen().pixel(15, 15), rgb(255, 255, 255));
}

class IconTest : public PortTest {};

TEST_F(IconTest, CellsHoldBothIconsUprightAndTurned) {
    Iconfig icon;
    ASSERT_EQ(icon.create(Item::noSurfaceStyle, 0, 0, 32, 32, &root), 1);
    // Cells 0 and 1 hold the two icons upright. Cells 2 and 3 hold them turned, with cell pixel
    // (x, y) at (64 + y, 31 - x) and (96 + y, 31 - x), and onGrey backs them with shade 2.
    icon.set(131, 134, Iconfig::onGrey);
    const Bitmap& cells = *icon.surface();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(cells.pixel(64 + y, 31 - x), cells.pixel(x, y));
            ASSERT_EQ(cells.pixel(96 + y, 31 - x), cells.pixel(32 + x, y));
        }
    }
    EXPECT_EQ(cells.pixel(0, 0), shade(2));
}

TEST_F(IconTest, BrightnessDimsOnlyTheDrawing) {
    Iconfig bright;
    Iconfig dim;
    ASSERT_EQ(bright.create(Item::noSurfaceStyle, 0, 0, 32, 32, &root), 1);
    ASSERT_EQ(dim.create(Item::noSurfaceStyle, 40, 0, 32, 32, &root), 1);
    // bright is drawn before icon_bright is set to 50 and dim after. Dim's lowest byte is half of
    // bright's wherever bright is not panel colour, and the panel pixels are left alike.
    bright.set(134, 0, Iconfig::onPanel);
    theAdaptation().icon_bright = 50;
    dim.set(134, 0, Iconfig::onPanel);
    const Colour panel = theAdaptation().col_panel;
    int dimmed = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Colour b = bright.surface()->pixel(x, y);
            const Colour d = dim.surface()->pixel(x, y);
            if (b == panel) {
                EXPECT_EQ(d, panel);
            } else {
                ++dimmed;
                EXPECT_EQ(d & 0xFF, (b & 0xFF) / 2);
            }
        }
    }
    EXPECT_GT(dimmed, 0);
}

// The same icons set again are drawn anew when what they are drawn from has changed.
TEST_F(IconTest, SameIconsAgainFollowBrightnessAndBackground) {
    Iconfig icon;
    Iconfig reference;
    ASSERT_EQ(icon.create(Item::noSurfaceStyle, 0, 0, 32, 32, &root), 1);
    ASSERT_EQ(reference.create(Item::noSurfaceStyle, 40, 0, 32, 32, &root), 1);
    icon.set(134, 0, Iconfig::onPanel);
    theAdaptation().icon_bright = 50;
    // Setting the same codes again redraws them at the new brightness, matching an icon that is
    // set only after the change.
    icon.set(134, 0, Iconfig::onPanel);
    reference.set(134, 0, Iconfig::onPanel);
    EXPECT_EQ(*icon.surface(), *reference.surface());
    theAdaptation().col_panel = rgb(7, 77, 177);
    // The redrawn background follows the changed panel colour.
    icon.set(134, 0, Iconfig::onPanel);
    EXPECT_EQ(icon.surface()->pixel(0, 0), rgb(7, 77, 177));
}

TEST_F(IconTest, ShowsTheChosenCellAndPlacesWithoutBackground) {
    PlainPort port;
    Iconfig icon;
    ASSERT_EQ(port.create(0, 0, 0, 100, 100, &root), 1);
    ASSERT_EQ(icon.create(Item::noSurfaceStyle, 0, 0, 32, 32, &port), 1);
    // keyed places only drawing pixels, leaving the target's own colour under the icon's
    // background.
    icon.set(131, 134, Iconfig::keyed);
    Bitmap target(100, 100, content);
    icon.place(target, 0, 0);  // hidden: nothing
    EXPECT_EQ(target, Bitmap(100, 100, content));

    port.Show(1, 0);
    icon.Show(1, 0);
    port.refresh();
    icon.place(target, 0, 0);
    // Centred on (51, 51): the cell's top-left lands at (35, 35); keyed pixels stay.
    int drawn = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (target.pixel(x, y) != content) {
                ++drawn;
                // Centre 51 minus half of 32 gives 35: each pixel that changed equals the cell
                // pixel 35 up and to the left.
                EXPECT_EQ(target.pixel(x, y), icon.surface()->pixel(x - 35, y - 35));
            }
        }
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(IconTest, TrackPointerPointsDown) {
    Iconfig pointer;
    ASSERT_EQ(pointer.create(Item::noSurfaceStyle, 0, 0, 28, 12, &root), 1);
    // Code 143 is checked as a 28 x 12 pointer, with ink narrowing from its top row to a tip at
    // column 13, row 10.
    pointer.set(143, 0, Iconfig::onPanel);
    const Bitmap& cells = *pointer.surface();
    const auto inkInRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < 28; ++x) {
            count += cells.pixel(x, y) == 0 ? 1 : 0;
        }
        return count;
    };
    // Widest at the top, narrowing to the tip at the bottom, centred.
    EXPECT_GT(inkInRow(0), 10);
    EXPECT_GT(inkInRow(0), inkInRow(6));
    EXPECT_GT(inkInRow(6), inkInRow(10));
    EXPECT_GT(inkInRow(10), 0);
    EXPECT_EQ(cells.pixel(13, 10), 0u);
}

TEST_F(IconTest, SetaltSwitchesCellAndRedraws) {
    Iconfig icon;
    ASSERT_EQ(icon.create(Item::noSurfaceStyle, 100, 100, 32, 32, &root), 1);
    icon.set(138, 155, Iconfig::onPanel);
    icon.Show(1, 1);
    Bitmap first(32, 32);
    Canvas(first).blit(0, 0, 32, 32, host.screen(), 100, 100);
    // After setalt(0), alternate() reads 1 and the screen at the icon matches cell 1, the surface
    // columns from 32 to 63.
    icon.setalt(0);
    EXPECT_EQ(icon.alternate(), 1);
    Bitmap second(32, 32);
    Canvas(second).blit(0, 0, 32, 32, host.screen(), 100, 100);
    Bitmap expected(32, 32);
    Canvas(expected).blit(0, 0, 32, 32, *icon.surface(), 32, 0);
    EXPECT_EQ(second, expected);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace corvan
