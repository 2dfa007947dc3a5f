/*
 * Exercises Canvas drawing onto a Bitmap: lines with solid, dotted and wide pens, filled
 * rectangles, ellipses, arcs, chords, blits and clipping. Each test starts from a paper-filled
 * bitmap, draws through a Canvas bound to it, then turns the bitmap into text rows with picture()
 * and compares them whole. The line suite is parameterised so each case shares one drawing path
 * and gets its own readable name. Some tests compare two canvases or an EllipseShape pixel by
 * pixel instead of a fixed picture.
 */
#include "platform/canvas.hpp"

#include "platform/ellipse_shape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

namespace corvan {
namespace {

// Three distinct colours so picture() can map each pixel to one character; tests that never select
// a pen still draw '#', so the default pen draws in ink.
constexpr Colour paper = rgb(255, 255, 255);
constexpr Colour ink = rgb(0, 0, 0);
constexpr Colour paint = rgb(0, 0, 255);

// Rows of the bitmap as text: '#' ink, 'o' paint, '.' paper, '?' anything else.
std::vector<std::string> picture(const Bitmap& bitmap) {
    // One string per row, top row first, so a failing EXPECT_EQ prints the whole image row by row.
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const Colour c = bitmap.pixel(x, y);
            // Any colour outside the three shows as '?', so a wrong or blended colour can't pass
            // as one of them.
            row += c == ink ? '#' : c == paint ? 'o' : c == paper ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Start and end points in bitmap coordinates, with the expected 7 by 4 picture.
struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<std::string> expected;
};

// Named in test lists and failures by the case, not by its bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasLine : public testing::TestWithParam<LineCase> {};

// The start pixel is drawn and the end pixel is not: "right" from x 1 to 5 inks columns 1 to 4,
// "left" from 5 to 1 inks columns 5 to 2, and "single point" draws nothing.
TEST_P(CanvasLine, IncludesStartExcludesEnd) {
    const LineCase& c = GetParam();
    Bitmap bitmap(7, 4, paper);
    Canvas canvas(bitmap);
    canvas.moveTo(c.x0, c.y0);
    canvas.lineTo(c.x1, c.y1);
    EXPECT_EQ(picture(bitmap), c.expected);
    // The current position moves to the end point, so a following lineTo continues from there.
    EXPECT_EQ(canvas.currentX(), c.x1);
    EXPECT_EQ(canvas.currentY(), c.y1);
}

// "clipped" runs from x -2 to 9, past both sides of the 7-wide bitmap, and must ink exactly
// columns 0 to 6.
INSTANTIATE_TEST_SUITE_P(
    WidthOne, CanvasLine,
    testing::Values(LineCase{"right", 1, 1, 5, 1, {".......", ".####..", ".......", "......."}},
                    LineCase{"left", 5, 1, 1, 1, {".......", "..####.", ".......", "......."}},
                    LineCase{"down", 2, 0, 2, 3, {"..#....", "..#....", "..#....", "......."}},
                    LineCase{"diagonal", 0, 0, 3, 3, {"#......", ".#.....", "..#....", "......."}},
                    LineCase{"shallow", 0, 0, 6, 2, {"##.....", "..###..", ".....#.", "......."}},
                    LineCase{"steep up", 1, 3, 2, 0, {".......", "..#....", ".#.....", ".#....."}},
                    LineCase{
                        "single point", 3, 2, 3, 2, {".......", ".......", ".......", "......."}},
                    LineCase{"clipped", -2, 1, 9, 1, {".......", "#######", ".......", "......."}}),
    [](const testing::TestParamInfo<LineCase>& param) {
        // Parameter names may only hold letters, digits and underscores, so spaces in case names
        // become underscores.
        std::string name = param.param.name;
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

// Each segment skips its end pixel but the next starts there, so every corner is inked; the last
// segment goes to x -1 so that column 0 of the bottom row is included.
TEST(Canvas, JoinedLinesDrawAClosedFrameOnce) {
    Bitmap bitmap(5, 4, paper);
    Canvas canvas(bitmap);
    canvas.moveTo(0, 3);
    canvas.lineTo(0, 0);
    canvas.lineTo(4, 0);
    canvas.lineTo(4, 3);
    canvas.lineTo(-1, 3);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
}

// On 14 pixels: 0 to 2 on, 3 to 5 off, 6 to 8 on, 9 to 11 off, then 12 and 13 on; the end x 14 is
// excluded anyway.
TEST(Canvas, DottedPenDrawsThreeOnThreeOff) {
    Bitmap bitmap(14, 1, paper);
    Canvas canvas(bitmap);
    canvas.selectPen({PenStyle::dot, 1, ink});
    canvas.moveTo(0, 0);
    canvas.lineTo(14, 0);
    EXPECT_EQ(picture(bitmap)[0], "###...###...##");
}

// A dotted pen dots curves and frames as it dots lines: about half of the solid outline,
// in runs no longer than a dot, and never off the solid outline.
TEST(Canvas, DottedPenDotsEveryOutline) {
    // Captureless lambdas convert to plain function pointers, so the same drawing runs on both
    // canvases.
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
    };
    const Case cases[] = {
        {"ellipse", [](Canvas& c) { c.ellipse(2, 2, 98, 78); }},
        {"circle", [](Canvas& c) { c.ellipse(10, 0, 90, 80); }},
        {"arc", [](Canvas& c) { c.arc(2, 2, 98, 78, 98, 40, 2, 40); }},
        {"chord", [](Canvas& c) { c.chord(2, 2, 98, 78, 98, 40, 2, 40); }},
        {"rectangle", [](Canvas& c) { c.rectangle(5, 5, 95, 75); }},
    };
    for (const auto& c : cases) {
        Bitmap solid(100, 80, paper);
        Bitmap dotted(100, 80, paper);
        Canvas solidCanvas(solid);
        Canvas dottedCanvas(dotted);
        // A hollow brush leaves only outline pixels in ink, so ink counts measure the outline
        // alone.
        solidCanvas.selectBrush(Brush::none());
        dottedCanvas.selectBrush(Brush::none());
        solidCanvas.selectPen({PenStyle::solid, 1, ink});
        dottedCanvas.selectPen({PenStyle::dot, 1, ink});
        c.draw(solidCanvas);
        c.draw(dottedCanvas);
        int solidInk = 0;
        int dottedInk = 0;
        int longestRun = 0;
        for (int y = 0; y < 80; ++y) {
            int run = 0;
            for (int x = 0; x < 100; ++x) {
                const bool dot = dotted.pixel(x, y) == ink;
                // Every dotted pixel must also be inked by the solid pen; ASSERT stops at the
                // first stray pixel and names where.
                ASSERT_TRUE(!dot || solid.pixel(x, y) == ink) << c.name << " " << x << "," << y;
                solidInk += solid.pixel(x, y) == ink ? 1 : 0;
                dottedInk += dot ? 1 : 0;
                // Length of the current horizontal run of dotted ink; it restarts on each gap and
                // at each new row.
                run = dot ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        // The dotted ink must lie strictly between 30% and 70% of the solid ink, compared in
        // integers: with 300 solid pixels, dotted must be above 90 and below 210.
        EXPECT_GT(dottedInk * 10, solidInk * 3) << c.name;
        EXPECT_LT(dottedInk * 10, solidInk * 7) << c.name;
        EXPECT_LE(longestRun, 4) << c.name;
    }
}

// A 3-wide pen from (1,2) to (5,2) inks rows 1 to 3 across columns 0 to 6: one pixel beyond each
// end and one row above and below the centre line.
TEST(Canvas, WidePenDrawsARoundedStroke) {
    Bitmap bitmap(7, 5, paper);
    Canvas canvas(bitmap);
    canvas.selectPen({PenStyle::solid, 3, ink});
    canvas.moveTo(1, 2);
    canvas.lineTo(5, 2);
    EXPECT_EQ(picture(bitmap),
              (std::vector<std::string>{".......", "#######", "#######", "#######", "......."}));
}

// (1,1)-(3,3) fills x 1..2 and y 1..2; the second rectangle runs off the bitmap and leaves only
// (4,3).
TEST(Canvas, FillRectExcludesRightAndBottomAndClips) {
    Bitmap bitmap(5, 4, paper);
    Canvas canvas(bitmap);
    canvas.fillRect(1, 1, 3, 3, paint);
    canvas.fillRect(4, 3, 9, 9, ink);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{".....", ".oo..", ".oo..", "....#"}));
}

// Box (1,0)-(5,4): the pen outlines columns 1 and 4 and rows 0 and 3; the brush fills x 2..3, y
// 1..2.
TEST(Canvas, RectangleOutlinesWithPenAndFillsWithBrush) {
    Bitmap bitmap(6, 5, paper);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::solid(paint));
    canvas.rectangle(1, 0, 5, 4);
    EXPECT_EQ(picture(bitmap),
              (std::vector<std::string>{".####.", ".#oo#.", ".#oo#.", ".####.", "......"}));
}

// The box (0,0)-(5,5) gives pixels 0 to 4 each way; row 5 and column 5 stay paper.
TEST(Canvas, EllipseFitsItsBoxExclusive) {
    Bitmap bitmap(6, 6, paper);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::solid(paint));
    canvas.ellipse(0, 0, 5, 5);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{".###..", "#ooo#.", "#ooo#.", "#ooo#.",
                                                         ".###..", "......"}));
}

// With the hollow brush the four inner pixels of the even 4 by 4 box stay paper.
TEST(Canvas, EvenEllipseAndHollowBrush) {
    Bitmap bitmap(4, 4, paper);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::none());
    canvas.ellipse(0, 0, 4, 4);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{".##.", "#..#", "#..#", ".##."}));
}

// The outline of a shape is every member pixel with a 4-neighbour outside, the rest is the
// brush: checked pixel by pixel against the ellipse's membership for boxes of odd and even,
// thin and wide sizes.
TEST(Canvas, EllipseOutlineAndFillFollowTheMembership) {
    // Widths 1, 6, 11, 16, 21, 26 and heights 1, 4, ..., 25 from (2,1) end by (28,27), leaving a
    // paper border that checks pixels outside too.
    for (int w = 1; w <= 26; w += 5) {
        for (int h = 1; h <= 26; h += 3) {
            Bitmap bitmap(30, 30, paper);
            Canvas canvas(bitmap);
            canvas.selectBrush(Brush::solid(paint));
            canvas.ellipse(2, 1, 2 + w, 1 + h);
            const EllipseShape shape(2, 1, 2 + w, 1 + h);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const bool member = shape.contains(x, y);
                    // An outline pixel is a member with at least one of its four neighbours
                    // outside the shape.
                    const bool edge =
                        member && (!shape.contains(x - 1, y) || !shape.contains(x + 1, y) ||
                                   !shape.contains(x, y - 1) || !shape.contains(x, y + 1));
                    const Colour expected = !member ? paper : edge ? ink : paint;
                    ASSERT_EQ(bitmap.pixel(x, y), expected)
                        << w << " x " << h << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Canvas, ArcRunsCounterClockwiseFromStartToEnd) {
    // From the right (3 o'clock) to the top (12 o'clock): the upper right quarter.
    Bitmap bitmap(5, 5, paper);
    Canvas canvas(bitmap);
    // Both points lie outside the 5 by 5 box, so they choose where the arc starts and stops
    // without being on it.
    canvas.arc(0, 0, 5, 5, 10, 2, 2, -10);
    EXPECT_EQ(picture(bitmap),
              (std::vector<std::string>{"..##.", "....#", "....#", ".....", "....."}));
}

TEST(Canvas, ChordClosesTheArcWithAStraightEdge) {
    // The upper half of a circle: arc from the right to the left over the top.
    Bitmap bitmap(5, 5, paper);
    Canvas canvas(bitmap);
    canvas.selectBrush(Brush::solid(paint));
    // The straight edge from the left point to the right is inked along row 2, and the brush fills
    // only above it.
    canvas.chord(0, 0, 5, 5, 10, 2, -10, 2);
    EXPECT_EQ(picture(bitmap),
              (std::vector<std::string>{".###.", "#ooo#", "#####", ".....", "....."}));
}

// Three columns from x 2 leave the 4-wide target after two: column 2 takes the source's ink,
// column 3 the paper set at (1,0), and the third column is dropped.
TEST(Canvas, BlitCopiesAndAndsWithinBothBitmaps) {
    Bitmap source(3, 2, ink);
    source.setPixel(1, 0, paper);
    Bitmap bitmap(4, 3, paint);
    Canvas canvas(bitmap);
    canvas.blit(2, 1, 3, 2, source, 0, 0, BlitMode::copy);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{"oooo", "oo#.", "oo##"}));

    Bitmap cell(2, 1, paper);
    cell.setPixel(1, 0, ink);
    // ANDing paint with the paper pixel leaves paint, and with the ink pixel gives ink, so only
    // (1,0) changes.
    canvas.blit(0, 0, 2, 1, cell, 0, 0, BlitMode::sourceAnd);
    EXPECT_EQ(picture(bitmap)[0], "o#oo");
}

TEST(Canvas, ClipRectangleLimitsDrawing) {
    Bitmap bitmap(5, 3, paper);
    Canvas canvas(bitmap);
    // The clip (1,1)-(4,2) admits x 1..3 on row 1 alone, its right and bottom edges excluded like
    // fillRect's.
    canvas.setClip(1, 1, 4, 2);
    canvas.fillRect(0, 0, 5, 3, ink);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{".....", ".###.", "....."}));
}

}  // namespace
}  // namespace corvan
