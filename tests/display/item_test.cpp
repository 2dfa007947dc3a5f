/*
 * Checks Item, the base of the display figures: the swap of width and height and the screen
 * placement when the display is turned, the order of the child list, refusal of a second create,
 * failure of an impossible surface, the frame rings of each style in both orientations, palette
 * shades, copying to the fake screen by Show and refresh, the order of shutdownWalk, and an icon
 * surface that lasts through Form.
 */
#include "display/item.hpp"

#include <gtest/gtest.h>

#include <string>

#include "display/iconfig.hpp"
#include "display/panel_palette.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::DisplayTest;

class ItemTest : public DisplayTest {};

TEST_F(ItemTest, TurnedRootAndChildFollowTheCoordinateRule) {
    Item root;
    Item child;
    // Under the default adaptation the root is turned: logical 480 x 640 becomes 640 wide and 480
    // high, with a 5-pixel border for style 1.
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    ASSERT_EQ(child.create(0, 0, 0, 100, 30, &root), 1);
    EXPECT_EQ(root.width(), 640);
    EXPECT_EQ(root.height(), 480);
    EXPECT_EQ(root.border(), 5);
    // Turned, the child's logical x runs up the screen from the bottom: screenY = 480 - 5 - 100 =
    // 375, and its screen width is its logical height, 30.
    EXPECT_EQ(child.width(), 30);
    EXPECT_EQ(child.height(), 100);
    EXPECT_EQ(child.screenX(), 5);
    EXPECT_EQ(child.screenY(), 375);

    // Forming upright puts the sizes back unswapped and places the child just inside the border at
    // (5, 5); its surface is rebuilt at 100 wide.
    ASSERT_EQ(root.Form(1), 1);  // upright
    EXPECT_EQ(root.width(), 480);
    EXPECT_EQ(child.width(), 100);
    EXPECT_EQ(child.height(), 30);
    EXPECT_EQ(child.screenX(), 5);
    EXPECT_EQ(child.screenY(), 5);
    EXPECT_EQ(child.surface()->width(), 100);
}

TEST_F(ItemTest, ChildrenRunFromTheLastCreated) {
    Item root;
    Item first;
    Item second;
    root.create(0, 0, 0, 100, 100, nullptr);
    first.create(0, 0, 0, 10, 10, &root);
    second.create(0, 0, 0, 10, 10, &root);
    // Each new child is put at the head of the parent's list, so the last one created comes first.
    EXPECT_EQ(root.firstChild(), &second);
    EXPECT_EQ(second.nextSibling(), &first);
    EXPECT_EQ(first.nextSibling(), nullptr);
}

TEST_F(ItemTest, CreateTwiceIsRefused) {
    Item root;
    Item child;
    root.create(0, 0, 0, 100, 100, nullptr);
    ASSERT_EQ(child.create(0, 0, 0, 10, 10, &root), 1);
    // The second create returns 0 and logs one message, and it changes neither the sibling list
    // nor the child's logical width of 10.
    EXPECT_EQ(child.create(0, 5, 5, 20, 20, &root), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Object already created");
    EXPECT_EQ(root.firstChild(), &child);
    EXPECT_EQ(child.nextSibling(), nullptr);
    EXPECT_EQ(child.logicalWidth(), 10);
}

TEST_F(ItemTest, ImpossibleSurfaceFailsTheForm) {
    Item root;
    // A width of -5 gives no surface, so create reports 0 and the failure is logged by Form.
    EXPECT_EQ(root.create(0, 0, 0, -5, 10, nullptr), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Item Form CreateCompatibleBitmap failed");
}

// Each ring: the first character of its pair colours the logical top and left, the second
// the logical right and bottom.
struct FrameCase {
    // Style passed to Item::create; each style is expected to draw the frame string beside it.
    int style;
    std::string rings;  // the frame string
};

class FrameRings : public ItemTest,
                   public testing::WithParamInterface<std::tuple<FrameCase, int>> {};

TEST_P(FrameRings, ColourEachSideByTheFrameString) {
    const auto& [frame, portrait] = GetParam();
    theAdaptation().portrait = portrait;
    Item root;
    ASSERT_EQ(root.create(frame.style, 0, 0, 40, 30, nullptr), 1);
    const Bitmap& s = *root.surface();
    const int w = root.width();
    const int h = root.height();
    // Each ring takes two characters of the frame string, so the border equals half the string's
    // length: 5 for style 1 and 2 for styles 4 and 8.
    const int rings = static_cast<int>(frame.rings.size() / 2);
    EXPECT_EQ(root.border(), rings);
    for (int k = 0; k < rings; ++k) {
        SCOPED_TRACE("ring " + std::to_string(k));
        // Each digit is an index into the panel palette.
        const Colour topLeft = shade(frame.rings[2 * static_cast<std::size_t>(k)] - '0');
        const Colour bottomRight = shade(frame.rings[2 * static_cast<std::size_t>(k) + 1] - '0');
        // Upright, the top-right and bottom-left corners take the right/bottom colour, and only
        // the top-left corner takes the top/left colour.
        if (portrait != 0) {
            EXPECT_EQ(s.pixel(k, h / 2), topLeft);              // left
            EXPECT_EQ(s.pixel(w / 2, k), topLeft);              // top
            EXPECT_EQ(s.pixel(w - k - 1, h / 2), bottomRight);  // right
            EXPECT_EQ(s.pixel(w / 2, h - k - 1), bottomRight);  // bottom
            EXPECT_EQ(s.pixel(k, h - k - 1), bottomRight);      // bottom-left corner
            EXPECT_EQ(s.pixel(w - k - 1, k), bottomRight);      // top-right corner
            EXPECT_EQ(s.pixel(k, k), topLeft);
        } else {
            // Turned, logical left is the screen's bottom edge and logical top is the screen's
            // left edge. So the screen's bottom-left corner is logical top-left and takes the
            // top/left colour.
            EXPECT_EQ(s.pixel(w / 2, h - k - 1), topLeft);          // logical left
            EXPECT_EQ(s.pixel(k, h / 2), topLeft);                  // logical top
            EXPECT_EQ(s.pixel(w / 2, k), bottomRight);              // logical right
            EXPECT_EQ(s.pixel(w - k - 1, h / 2), bottomRight);      // logical bottom
            EXPECT_EQ(s.pixel(k, k), bottomRight);                  // screen top-left corner
            EXPECT_EQ(s.pixel(w - k - 1, h - k - 1), bottomRight);  // screen bottom-right
            EXPECT_EQ(s.pixel(k, h - k - 1), topLeft);
        }
    }
    // Inside all the rings the surface is filled with shade 2.
    EXPECT_EQ(s.pixel(rings, rings), shade(2));  // the inner area
}

// Each of the three styles is checked turned (0) and upright (1).
INSTANTIATE_TEST_SUITE_P(Styles, FrameRings,
                         testing::Combine(testing::Values(FrameCase{1, "1403223041"},
                                                          FrameCase{4, "3041"},
                                                          FrameCase{8, "3044"}),
                                          testing::Values(0, 1)));

// Shades scale each channel and truncate: shade 1 is 7/8 (17 gives 14), shade 2 is 3/4 (17 gives
// 12), shade 3 is 1/2 (17 gives 8), and shade 4 is black.
TEST_F(ItemTest, PaletteShadesTheBaseColourPerChannel) {
    theAdaptation().col_base = rgb(200, 100, 17);
    Item root;
    root.create(0, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(shade(0), rgb(200, 100, 17));
    EXPECT_EQ(shade(1), rgb(175, 87, 14));
    EXPECT_EQ(shade(2), rgb(150, 75, 12));
    EXPECT_EQ(shade(3), rgb(100, 50, 8));
    EXPECT_EQ(shade(4), rgb(0, 0, 0));
    // A changed base shows at the next forming of the root.
    theAdaptation().col_base = rgb(100, 100, 100);
    root.Form(root.portrait());
    // The new base of 100 gives shade 2 = 75 in each channel in the inner area.
    EXPECT_EQ(root.surface()->pixel(5, 5), rgb(75, 75, 75));
}

TEST_F(ItemTest, ShowCopiesToTheScreenAndRefreshSkipsHiddenFigures) {
    theAdaptation().portrait = 1;
    Item root;
    Item child;
    root.create(7, 0, 0, 100, 100, nullptr);
    child.create(0, 10, 20, 30, 30, &root);
    // Creating and forming only draws into the surfaces; the screen stays 0 until Show.
    EXPECT_EQ(host.screen().pixel(50, 50), 0u);  // formed, not shown
    root.Show(1, 1);
    // Style 7's outermost ring is black (shade 4).
    EXPECT_EQ(host.screen().pixel(0, 0), shade(4));
    EXPECT_EQ(host.screen().pixel(50, 50), shade(2));
    EXPECT_TRUE(child.shown());

    host.screen().fill(rgb(1, 2, 3));
    // Hiding the root hides its children too; refresh then copies nothing, so the fill colour
    // stays on the screen.
    root.Show(0, 1);
    root.refresh();
    EXPECT_EQ(host.screen().pixel(50, 50), rgb(1, 2, 3));
    EXPECT_FALSE(child.shown());
}

// Logs its name on each shutdown call; log_ is a reference and must outlive the Recorder.
struct Recorder : Item {
    explicit Recorder(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}
    void shutdown() override { log_ += name_ + " "; }
    std::string name_;
    std::string& log_;
};

TEST_F(ItemTest, ShutdownWalkVisitsChildrenFirstInListOrder) {
    std::string log;
    Recorder root("root", log);
    Recorder a("a", log);
    Recorder b("b", log);
    Recorder a1("a1", log);
    root.create(0, 0, 0, 100, 100, nullptr);
    a.create(0, 0, 0, 50, 50, &root);
    a1.create(0, 0, 0, 10, 10, &a);
    b.create(0, 0, 50, 50, 50, &root);
    root.shutdownWalk();
    // Children are shut down before their parent, in list order (newest first), so b comes before
    // a's subtree.
    EXPECT_EQ(log, "b a1 a root ");
}

TEST_F(ItemTest, IconSurfaceSurvivesForm) {
    Item root;
    Iconfig icon;
    root.create(0, 0, 0, 100, 100, nullptr);
    ASSERT_EQ(icon.create(Item::noSurfaceStyle, 10, 10, 32, 32, &root), 1);
    ASSERT_NE(icon.surface(), nullptr);
    Bitmap* cells = icon.surface();
    // The icon's own surface holds four 32 x 32 cells side by side: 128 x 32.
    EXPECT_EQ(cells->width(), 128);
    EXPECT_EQ(cells->height(), 32);
    cells->setPixel(100, 5, rgb(9, 9, 9));
    root.Form(root.portrait());
    // Form keeps the icon's surface: the pointer and the pixel set into it are unchanged.
    EXPECT_EQ(icon.surface(), cells);
    EXPECT_EQ(icon.surface()->pixel(100, 5), rgb(9, 9, 9));
}

}  // namespace
}  // namespace corvan
