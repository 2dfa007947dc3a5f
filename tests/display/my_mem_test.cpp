/*
 * Checks that MyMem ends the program with exit code 1 and a message naming the caller when there
 * is no current host or no bitmap. Also checks that PenHolder and BrushHolder select a solid black
 * pen and brush, and put back the pen and brush they found when they leave scope.
 */
#include "display/my_mem.hpp"

#include <gtest/gtest.h>

#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

TEST(MyMemDeathTest, WithoutAScreenTheProgramEnds) {
    setCurrentHost(nullptr);
    Bitmap bitmap(4, 4);
    // The message is the caller's text followed by "MyMem Create failed".
    EXPECT_EXIT(MyMem(&bitmap, "Item::render"), testing::ExitedWithCode(1),
                "Item::render MyMem Create failed");
}

TEST(MyMemDeathTest, WithoutABitmapTheProgramEnds) {
    test::FakeHost host;
    setCurrentHost(&host);
    EXPECT_EXIT(MyMem(nullptr, "Situ::render"), testing::ExitedWithCode(1), "");
    // The host is a local object; clearing it keeps later tests from finding a pointer to a
    // destroyed host.
    setCurrentHost(nullptr);
}

TEST(PenHolder, PutsBackThePenItFound) {
    test::FakeHost host;
    setCurrentHost(&host);
    Bitmap bitmap(4, 4);
    MyMem surface(&bitmap, "test");
    surface.canvas().selectPen({PenStyle::dot, 3, rgb(1, 2, 3)});
    surface.canvas().selectBrush(Brush::solid(rgb(4, 5, 6)));
    {
        PenHolder pen(surface);
        BrushHolder brush(surface);
        // On construction the holders select a solid black pen of width 1 and a solid black brush.
        EXPECT_EQ(surface.canvas().pen(), (Pen{PenStyle::solid, 1, 0}));
        EXPECT_EQ(surface.canvas().brush(), Brush::solid(0));
        pen.set(PenStyle::solid, 2, rgb(9, 9, 9));
        brush.set(rgb(8, 8, 8));
        EXPECT_EQ(surface.canvas().pen().width, 2);
    }
    EXPECT_EQ(surface.canvas().pen(), (Pen{PenStyle::dot, 3, rgb(1, 2, 3)}));
    EXPECT_EQ(surface.canvas().brush(), Brush::solid(rgb(4, 5, 6)));
    setCurrentHost(nullptr);
}

}  // namespace
}  // namespace corvan
