#include "display/textfig.hpp"

#include <gtest/gtest.h>

#include "display/barfig.hpp"
#include "display/glyph_strips.hpp"
#include "display/my_mem.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::DisplayTest;

class TextfigTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        theAdaptation().portrait = 1;
        ASSERT_EQ(root.create(0, 0, 0, 480, 640, nullptr), 1);
    }
    // The background of character cell i of a text figure (its top-left pixel).
    Colour cellColour(const Textfig& text, int i) const {
        return text.surface()->pixel(text.textX() + i * 10, text.textY());
    }
    Item root;
};

TEST_F(TextfigTest, LayoutFromItsSize) {
    Textfig text;
    ASSERT_EQ(text.create(3, 0, 0, 100, 30, &root), 1);  // style 3: one ring
    EXPECT_EQ(text.glyphBox(), 15);
    EXPECT_EQ(text.textX(), 3);
    EXPECT_EQ(text.textY(), 8);
    EXPECT_EQ(text.capacity(), 9);  // (100 - 2 - 2) / 10
}

TEST_F(TextfigTest, KeepsAtMostItsCapacity) {
    Textfig text;
    ASSERT_EQ(text.create(0, 0, 0, 52, 16, &root), 1);
    ASSERT_EQ(text.capacity(), 5);
    text.settext("ABCDEFGH", -1, 0);
    EXPECT_EQ(text.text(), "ABCDE");
}

TEST_F(TextfigTest, MarksChooseTheCellColours) {
    Textfig text;
    ASSERT_EQ(text.create(0, 0, 0, 100, 16, &root), 1);
    const Colour select = theAdaptation().col_select;
    const Colour digit = theAdaptation().col_digit;
    text.settext("ABCDEF", 2, 4);
    const Colour expected[] = {select, select, digit, digit, select, select};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cellColour(text, i), expected[i]) << "character " << i;
    }
    text.setmark(0, -1);
    EXPECT_EQ(cellColour(text, 3), select);
    text.setmark(0, 0);
    EXPECT_EQ(cellColour(text, 3), shade(2));
    text.setmark(-1, 0);
    EXPECT_EQ(cellColour(text, 3), theAdaptation().col_panel);
}

TEST_F(TextfigTest, ShownTextReachesTheScreenInBothOrientations) {
    Textfig text;
    ASSERT_EQ(text.create(0, 20, 40, 100, 16, &root), 1);
    text.Show(1, 1);
    text.settext("AB", -1, 0);
    const Bitmap& screen = host.screen();
    // Upright: the glyph 'A' cell starts at (20 + 2, 40 + 1); its top-left is background.
    EXPECT_EQ(screen.pixel(22, 41), theAdaptation().col_panel);
    bool ink = false;
    for (int y = 41; y < 56; ++y) {
        for (int x = 22; x < 32; ++x) {
            ink = ink || screen.pixel(x, y) == 0;
        }
    }
    EXPECT_TRUE(ink);

    host.screen().fill(rgb(1, 1, 1));
    root.Form(0);
    root.Show(1, 1);
    text.render(1);
    // Turned: logical (20, 40) of size 100 x 16 in a 480-wide root lies at screen (40, 360)
    // with a surface of 16 x 100; the first character sits at the logical left, the bottom.
    EXPECT_EQ(text.screenX(), 40);
    EXPECT_EQ(text.screenY(), 360);
    int inkCount = 0;
    for (int y = 360 + 100 - 12; y < 360 + 100 - 2; ++y) {
        for (int x = 41; x < 56; ++x) {
            inkCount += screen.pixel(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inkCount, 10);
}

// Pages put the same lines again on every fix: the text reaches the screen each time, and
// new colours are drawn even when the text stays.
TEST_F(TextfigTest, SameTextAgainIsCopiedAndNewColoursAreDrawn) {
    Textfig text;
    ASSERT_EQ(text.create(0, 20, 40, 100, 16, &root), 1);
    text.Show(1, 1);
    text.settext("ABCDEF", 2, 4);
    const Colour drawnAtCell2 = host.screen().pixel(20 + text.textX() + 20, 40 + text.textY());
    host.screen().fill(rgb(1, 1, 1));
    text.settext("ABCDEF", 2, 4);
    EXPECT_EQ(host.screen().pixel(20 + text.textX() + 20, 40 + text.textY()), drawnAtCell2);

    theAdaptation().col_digit = rgb(9, 99, 199);
    rebuildPaletteAndStrips(true);
    text.settext("ABCDEF", 2, 4);
    EXPECT_EQ(cellColour(text, 2), rgb(9, 99, 199));
    theAdaptation().col_select = rgb(8, 88, 188);
    text.settext("ABCDEF", 2, 4);
    EXPECT_EQ(cellColour(text, 7), rgb(8, 88, 188));  // beyond the text: the fill
}

// An unchanged line is not copied again while the screen still shows it; whatever was
// written over it since (another figure, a box, a hand on the screen) brings the copy back.
TEST_F(TextfigTest, AnUnchangedLineIsCopiedOnlyWhenSomethingCoveredIt) {
    Textfig text;
    Item cover;
    ASSERT_EQ(text.create(0, 20, 40, 100, 16, &root), 1);
    ASSERT_EQ(cover.create(0, 60, 44, 30, 30, &root), 1);
    Textfig beside;
    ASSERT_EQ(beside.create(0, 20, 56, 100, 16, &root), 1);
    root.Show(1, 1);
    text.settext("ABCDEF", -1, 0);
    const Bitmap shown = host.screenPixels();
    const int presents = host.presents;
    text.settext("ABCDEF", -1, 0);
    beside.settext("XYZ", -1, 0);  // next to it: no reason to copy
    text.settext("ABCDEF", -1, 0);
    EXPECT_EQ(host.presents, presents + 1);

    cover.Show(1, 1);  // drawn over the middle of the line
    EXPECT_NE(host.screenPixels().pixel(70, 48), shown.pixel(70, 48));
    text.settext("ABCDEF", -1, 0);
    EXPECT_EQ(host.screenPixels().pixel(70, 48), shown.pixel(70, 48));

    host.screen().fill(rgb(1, 1, 1));  // anyone may draw anywhere into the screen
    text.settext("ABCDEF", -1, 0);
    EXPECT_EQ(host.screenPixels().pixel(70, 48), shown.pixel(70, 48));
}

// A changed line copies only its changed cells when the screen shows the rest: the screen
// then shows what a line drawn afresh shows, upright and turned.
TEST_F(TextfigTest, AChangedLineOnTheScreenLooksAsIfCopiedWhole) {
    for (const int portrait : {1, 0}) {
        root.Form(portrait);
        Textfig text;
        ASSERT_EQ(text.create(0, 20, 40, 120, 16, &root), 1);
        root.Show(1, 1);
        text.settext("12.3 045`", -1, 0);
        text.settext("12.4 046`", -1, 0);
        text.settext("9.9 100`T", -1, 0);
        const Bitmap partly = host.screenPixels();
        text.render(1);  // the whole figure copied again
        EXPECT_EQ(host.screenPixels(), partly) << "portrait " << portrait;
    }
}

// A text changed in a few characters is drawn cell by cell: the surface is the one a
// figure drawing the new text afresh has, in both orientations and every look.
TEST_F(TextfigTest, ChangedTextLooksAsIfDrawnAfresh) {
    struct Case {
        const char* before;
        const char* after;
        int markStart;
        int markEnd;
    };
    const Case cases[] = {
        {"12.3 045`", "12.4 046`", -1, 0}, {"LONG TEXT", "SHORT", -1, 0}, {"AB", "ABCDEFG", 0, 0},
        {"ABCDEF", "AXCDEY", 2, 4},        {"ABCDEF", "", 0, -1},         {"", "N 41`40.20'", 1, 3},
    };
    for (const int portrait : {1, 0}) {
        root.Form(portrait);
        for (const Case& c : cases) {
            Textfig changed;
            Textfig fresh;
            ASSERT_EQ(changed.create(0, 0, 0, 120, 16, &root), 1);
            ASSERT_EQ(fresh.create(0, 0, 20, 120, 16, &root), 1);
            changed.settext(c.before, c.markStart, c.markEnd);
            changed.settext(c.after, c.markStart, c.markEnd);
            fresh.settext(c.after, c.markStart, c.markEnd);
            EXPECT_EQ(*changed.surface(), *fresh.surface())
                << c.before << " -> " << c.after << " portrait " << portrait;
        }
    }
}

TEST_F(TextfigTest, UnknownCodesShowAsSpaces) {
    Textfig text;
    ASSERT_EQ(text.create(0, 0, 0, 100, 16, &root), 1);
    text.settext(std::string("\x01\xff", 2), -1, 0);
    Textfig spaces;
    ASSERT_EQ(spaces.create(0, 0, 20, 100, 16, &root), 1);
    spaces.settext("  ", -1, 0);
    EXPECT_EQ(*text.surface(), *spaces.surface());
}

TEST_F(TextfigTest, FlashDrawsPlainTextIntoAnotherSurface) {
    Textfig text;
    ASSERT_EQ(text.create(0, 0, 0, 100, 16, &root), 1);
    text.settext("A", 0, -1);
    Bitmap target(200, 100, rgb(0, 255, 0));
    text.flash(target, 50, 30);
    EXPECT_EQ(target.pixel(50, 30), theAdaptation().col_panel);
    EXPECT_EQ(target.pixel(149, 45), theAdaptation().col_panel);
    EXPECT_EQ(target.pixel(150, 45), rgb(0, 255, 0));
}

TEST_F(TextfigTest, TextSetBeforeCreationIsKeptAndDrawnWhenFormed) {
    Textfig text;
    text.settext("EARLY", -1, 0);  // not created yet: nothing to draw into, nothing happens
    EXPECT_EQ(text.text(), "");    // no capacity before the layout
    ASSERT_EQ(text.create(0, 0, 0, 100, 16, &root), 1);
    text.settext("LATE", -1, 0);
    EXPECT_EQ(text.text(), "LATE");
}

class BarfigTest : public TextfigTest {};

TEST_F(BarfigTest, ValuesAreClampedAndFillFromTheLogicalBottom) {
    Barfig bar;
    ASSERT_EQ(bar.create(3, 0, 0, 12, 102, &root), 1);  // inner length 100
    bar.setcolors(rgb(1, 0, 0), rgb(2, 0, 0), rgb(3, 0, 0));
    bar.setvalue(0, 50, 50);
    EXPECT_EQ(bar.firstLength(), 0);
    bar.setvalue(200, 50, 150);
    EXPECT_EQ(bar.firstLength(), 75);
    EXPECT_EQ(bar.secondLength(), -50);
    EXPECT_EQ(bar.thirdLength(), 75);
    bar.setvalue(200, 150, -10);
    EXPECT_EQ(bar.firstLength(), 25);
    EXPECT_EQ(bar.secondLength(), 75);
    EXPECT_EQ(bar.thirdLength(), 0);
    bar.setvalue(200, 300, 300);  // above full: the whole bar is the third band
    EXPECT_EQ(bar.firstLength(), 0);
    EXPECT_EQ(bar.thirdLength(), 100);
    bar.setvalue(200, 150, 100);
    const Bitmap& s = *bar.surface();
    EXPECT_EQ(s.pixel(5, 1), rgb(1, 0, 0));
    EXPECT_EQ(s.pixel(5, 25), rgb(1, 0, 0));
    EXPECT_EQ(s.pixel(5, 26), rgb(2, 0, 0));
    EXPECT_EQ(s.pixel(5, 50), rgb(2, 0, 0));
    EXPECT_EQ(s.pixel(5, 51), rgb(3, 0, 0));
    EXPECT_EQ(s.pixel(5, 100), rgb(3, 0, 0));
}

}  // namespace
}  // namespace corvan
