#include "display/sky_plot_page.hpp"

#include <gtest/gtest.h>

#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

class SkyPlotPageTest : public test::DisplayTest {
  protected:
    Item root;
};

// The sky plot lies inside its view, whether the view is as wide as the screen or stands
// side by side with the page panel ("sidebyside": 320 wide and the full height).
TEST_F(SkyPlotPageTest, TheSkyPlotFitsItsView) {
    struct Case {
        int width;
        int height;
        double aspect;
    };
    const Case cases[] = {
        {470, 441, 1.0}, {470, 441, 0.8}, {470, 441, 1.25},
        {320, 630, 1.0}, {320, 630, 0.8}, {320, 630, 1.25},
    };
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    for (const auto& c : cases) {
        theAdaptation().aspect = c.aspect;
        SkyPlotPage page;
        ASSERT_EQ(page.create(2, 0, 0, c.width, c.height, &root), 1);
        const Item& sky = page.sky();
        const int innerWidth = page.logicalWidth() - 2 * page.border();
        const int innerHeight = page.logicalHeight() - 2 * page.border();
        EXPECT_GE(sky.x(), 0) << c.width << " " << c.aspect;
        EXPECT_LE(sky.x() + sky.logicalWidth(), innerWidth) << c.width << " " << c.aspect;
        EXPECT_LE(sky.y() + sky.logicalHeight(), innerHeight) << c.width << " " << c.aspect;
    }
}

}  // namespace
}  // namespace corvan
