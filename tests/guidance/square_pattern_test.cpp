/*
 * Checks the expanding square's knobs, texts and laid-out route through the shared search fixture.
 * Square sets the width in turn radii directly, so rounding can be probed. The width knob moves in
 * turn diameters and jumps over zero to the other side. The length never drops below the width's
 * size. The legs alternate along and across the direction, growing by one turn diameter every
 * second leg and ending 0.3 NM past the last one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "guidance/square_pattern.hpp"
#include "platform/text_format.hpp"
#include "tests/guidance/search_fixture.hpp"

namespace corvan {
namespace {

using SquarePatternTest = search::SearchFixture;

// A square whose width the test sets in turn radii, off the knob's whole diameters.
struct Square : SquarePattern {
    using SquarePattern::SquarePattern;
    void setWidthRadii(double radii) {
        // Writes the width past the knob's whole diameters. changeLength with zero steps then
        // applies the length rules to the new width.
        width_ = radii * turnRadius();
        changeLength(0);
    }
};

// The length is shown, and kept, at least the width, on either side.
TEST_F(SquarePatternTest, LengthIsAtLeastTheWidth) {
    SquarePattern p(context_, route_);
    EXPECT_EQ(p.name(), "SQUARE");
    const double r = p.turnRadius();
    struct Row {
        bool widthKnob;
        int v;
        double width;   // in turn radii
        double length;  // in turn radii
        bool right;
    };
    // Traced from 2R: +1 gives 4R, +1 gives 6R, and -2 gives 2R while the length stays 6R. Next,
    // -1 jumps over zero to -2R and turns left, and -2 gives -6R. After that, -1 gives -8R and
    // pulls the length up to 8R. A length step of -5 stays at 8R, and +2 adds 0.8 NM, at 0.4 NM a
    // step.
    for (const Row& row :
         {Row{true, 1, 4, 4, true}, Row{true, 1, 6, 6, true}, Row{true, -2, 2, 6, true},
          Row{true, -1, -2, 6, false}, Row{true, -2, -6, 6, false}, Row{true, -1, -8, 8, false},
          Row{false, -5, -8, 8, false}, Row{false, 2, -8, 8 + 0.8 / r, false}}) {
        if (row.widthKnob) {
            p.changeWidth(row.v);
        } else {
            p.changeLength(row.v);
        }
        EXPECT_NEAR(p.width(), row.width * r, 1e-9) << row.v;
        EXPECT_NEAR(p.length(), row.length * r, 1e-9) << row.v;
        EXPECT_EQ(p.lengthText(), formatText("%4.1f NM", row.length * r)) << row.v;
        // The width shows its size only; its sign is shown by the turn text.
        EXPECT_EQ(p.widthText(), formatText("%4.1f NM", std::fabs(row.width) * r)) << row.v;
        EXPECT_EQ(p.turnText(), std::string(10, ' ') + (row.right ? "TURN\x10" : "\x11TURN"));
    }
    // Faster, the width keeps its turn diameters and the length follows it.
    p.setSpeed(p.speed() * 3);
    EXPECT_NEAR(p.width(), -8 * p.turnRadius(), 1e-9);
    EXPECT_NEAR(p.length(), 8 * p.turnRadius(), 1e-9);
}

TEST_F(SquarePatternTest, LegPairsAreTheWidthInRadiiRounded) {
    Square p(context_, route_);
    // Pairs are the width's size in radii, rounded, so -2.6 gives 3, like 2.6.
    for (const auto& [radii, pairs] :
         std::vector<std::pair<double, int>>{{1.2, 1}, {1.6, 2}, {2.4, 2}, {2.6, 3}, {-2.6, 3}}) {
        p.setWidthRadii(radii);
        EXPECT_EQ(p.legPairs(), pairs) << radii;
    }
}

TEST_F(SquarePatternTest, OnePairFliesOnlyTheFirstLeg) {
    Square p(context_, route_);
    p.setWidthRadii(1.2);
    ASSERT_EQ(p.legPairs(), 1);
    p.start();
    // present, commence point, the end of the first leg, the last stretch
    ASSERT_EQ(route_.waypointCount(), 4);
    // The first leg is a turn diameter plus half of what the length exceeds one radius by.
    const double first = 2 * p.turnRadius() + (p.length() - p.turnRadius()) / 2;
    EXPECT_DOUBLE_EQ(p.firstLeg(), first);
    const std::vector<std::pair<int, double>> wanted{{-11, first}, {-20, first + 0.3}};
    for (int i = 0; i < 2; ++i) {
        double x = 0;
        double y = 0;
        place(2 + i, x, y);
        EXPECT_EQ(route_.waypointId(2 + i), wanted[static_cast<size_t>(i)].first);
        EXPECT_EQ(route_.waypointPhase(2 + i), 1);
        // Both points lie straight ahead along the direction, in phase 1.
        EXPECT_NEAR(x, 0, 0.01);
        EXPECT_NEAR(y, wanted[static_cast<size_t>(i)].second, 0.01);
    }
}

// Four pairs, to either side, square and stretched along the direction: the legs grow by
// one turn diameter every second turn, parallel legs one diameter apart.
TEST_F(SquarePatternTest, LegsGrowByOneTurnDiameter) {
    struct Row {
        int widthSteps;
        int lengthSteps;
    };
    context_.direction = angleFromReal(300 * kGuidanceUnitsPerDegree);
    for (const Row& row : {Row{1, 0}, Row{-2, 0}, Row{1, 2}, Row{-2, 2}}) {
        SquarePattern p(context_, route_);
        p.changeWidth(row.widthSteps);
        p.changeLength(row.lengthSteps);
        ASSERT_EQ(p.legPairs(), 4);
        const double s = 2 * p.turnRadius();
        // The length's excess over the legs' growth, split between both ends: with four pairs, 2s
        // is 4R, matching turnRadius * k at 683.
        const double x = (p.length() - 2 * s) / 2;
        // Left turns mirror every x; y is unchanged.
        const double side = p.width() > 0 ? 1 : -1;
        p.start();
        struct Point {
            int id;
            int phase;
            double x;
            double y;
        };
        // Point ids alternate: -11 ends a leg along the direction, -12 a leg across it. Each
        // along-leg reaches one diameter further out on the opposite side. The last point, -20,
        // lies 0.3 NM further along the final leg.
        const std::vector<Point> wanted{{-18, 0, 0, 0},
                                        {-11, 1, 0, s + x},
                                        {-12, 1, 0.2 + s, s + x},
                                        {-11, 2, 0.2 + s, -s - x},
                                        {-12, 2, -s, -s - x},
                                        {-11, 3, -s, 2 * s + x},
                                        {-12, 3, 0.2 + 2 * s, 2 * s + x},
                                        {-11, 4, 0.2 + 2 * s, -2 * s - x},
                                        {-20, 4, 0.2 + 2 * s, -2 * s - x - 0.3}};
        // Waypoint 0 is the present position, so the count is one more than the list.
        ASSERT_EQ(route_.waypointCount(), 1 + static_cast<int>(wanted.size()));
        for (size_t i = 0; i < wanted.size(); ++i) {
            const int w = static_cast<int>(i) + 1;
            double px = 0;
            double py = 0;
            place(w, px, py);
            EXPECT_EQ(route_.waypointId(w), wanted[i].id) << i;
            EXPECT_EQ(route_.waypointPhase(w), wanted[i].phase) << i;
            EXPECT_NEAR(px, side * wanted[i].x, 0.01) << row.widthSteps << " point " << i;
            EXPECT_NEAR(py, wanted[i].y, 0.01) << row.widthSteps << " point " << i;
        }
    }
}

TEST_F(SquarePatternTest, LabelsCountThePairsAndEndTheSearch) {
    SquarePattern p(context_, route_);
    p.start();
    // Approaching a -11 point outside its phase moves the phase on by one. Passing a point shows
    // "SQ TURN".
    expectLabels(p, {{-18, true, true, "SQ ENTRY", 0},
                     {-18, false, true, "SQ ENTRY", 0},
                     {-11, true, false, "SQ LG 1", 1},
                     {-11, true, true, "SQ LG 1", 1},
                     {-11, false, true, "SQ TURN", 1},
                     {-12, true, true, "SQ SD 1", 1},
                     {-12, false, true, "SQ TURN", 1},
                     {-11, false, false, "SQ TURN", 1},
                     {-11, true, false, "SQ LG 2", 2},
                     {-20, true, true, "SQ DONE", 2}});
    EXPECT_EQ(finished_, 0);
    // Passing the last point returns no label and calls context_.finish once.
    EXPECT_EQ(p.legLabel(-20, false, true), "");
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace corvan
