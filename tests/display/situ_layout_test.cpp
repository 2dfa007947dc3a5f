/*
 * Checks the rectangles that situLayout works out for the situation display from a font cell size,
 * a view size, a scale and a side-by-side flag. One full page is matched against a table of
 * expected rectangles, the small font is checked for lamp spacing and box rows, and a narrower
 * view is checked for the port placed beside the boxes.
 */
#include <gtest/gtest.h>

#include "display/situ_layout.hpp"

namespace corvan {
namespace {

using S = SituElement;

TEST(SituLayout, NumbersOfTheFullPage) {
    // A 480 x 640 page inside a 5-dot frame.
    const SituLayout l = situLayout(10, 15, 470, 630, 0.8, false);
    EXPECT_EQ(l.rowHeight, 26);
    EXPECT_EQ(l.labelHeight, 16);
    EXPECT_EQ(l.portHalf, 283);
    EXPECT_EQ(l.centreLine, 320);
    struct Case {
        S element;
        SituRect rect;
    };
    const Case cases[] = {
        {S::gsLabel, {0, 4, 5, 32, 16}},
        {S::groundSpeed, {1, 38, 0, 82, 26}},
        {S::heightLine, {0, 4, 62, 102, 16}},
        {S::sourceLine, {0, 398, 526, 72, 16}},
        {S::inputLine, {0, 368, 552, 102, 16}},
        {S::position1, {1, 338, 578, 132, 26}},
        {S::track, {1, 194, 0, 62, 26}},
        {S::time, {1, 179, 604, 92, 26}},
        {S::altitude, {1, 368, 0, 102, 26}},
        {S::spareLine, {0, 398, 88, 72, 16}},
        {S::windFrame, {1, 0, 572, 72, 58}},
        {S::wind3, {0, 5, 609, 62, 16}},
        {S::rangeLine, {0, 77, 604, 102, 26}},
        {S::port, {9, -57, 95, 565, 451}},  // m = trunc(282 x 0.8) = 225
        {S::pointer, {10, 209, 26, 28, 12}},
        {S::lamp1, {10, 6, 270, 28, 28}},
        {S::heightBar, {0, 450, 210, 14, 220}},
        {S::barBottomLabel, {0, 408, 414, 42, 16}},
        {S::barSwitch, {10, 437, 304, 12, 28}},
    };
    // Rectangles compare as whole values, so the element's number is streamed to tell which table
    // entry failed.
    for (const Case& c : cases) {
        EXPECT_EQ(l[c.element], c.rect) << static_cast<int>(c.element);
    }
}

TEST(SituLayout, SmallFontMovesTheLamps) {
    const SituLayout l = situLayout(6, 8, 470, 630, 0.8, false);
    const int y0 = l.centreLine;
    // With the 8-dot font the three lamps sit 20 dots apart, from 28 above the centre line to 12
    // below it.
    EXPECT_EQ(l[S::lamp3].y, y0 + 12);
    EXPECT_EQ(l[S::lamp2].y, y0 - 8);
    EXPECT_EQ(l[S::lamp1].y, y0 - 28);
    EXPECT_EQ(l[S::heightLine].y, 2 * 19);  // no extra ten dots
    EXPECT_EQ(l[S::spareLine].y, 9 + 38);   // G is the label height
}

TEST(SituLayout, SideBySidePort) {
    // A 310-dot view with the side-by-side flag set gives the port its own smaller rectangle
    // instead of the full-width one.
    const SituLayout l = situLayout(10, 15, 310, 630, 0.8, true);
    EXPECT_EQ(l[S::port], (SituRect{9, 40, 70, 260, 208}));
}

}  // namespace
}  // namespace corvan
