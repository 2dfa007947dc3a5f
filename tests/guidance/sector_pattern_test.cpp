#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "guidance/leg_id.hpp"
#include "guidance/sector_pattern.hpp"
#include "platform/text_format.hpp"
#include "tests/guidance/search_fixture.hpp"

namespace corvan {
namespace {

using SectorPatternTest = search::SearchFixture;

// A sector whose length the test sets in turn radii through the length knob's floor.
struct Sector : SectorPattern {
    using SectorPattern::SectorPattern;
    void setLengthRadii(double radii) {
        length_ = radii * turnRadius();
        changeLength(0);
    }
};

// Degrees from a bearing to the point x, y.
double bearingOff(double x, double y, double bearing) {
    return std::remainder(std::atan2(x, y) * 180 / 3.14159265358979323846 - bearing, 360);
}

const std::string right = std::string(10, ' ') + "TURN\x10";
const std::string left = std::string(10, ' ') + "\x11TURN";

TEST_F(SectorPatternTest, LengthIsRaisedToThreeTurnRadii) {
    for (const double knots : {100.0, 150.0, 200.0}) {
        SectorPattern p(context_, route_);
        p.setSpeed(knots);
        EXPECT_NEAR(p.length(), 3 * p.turnRadius(), 1e-12) << knots;
        p.changeLength(-5);
        EXPECT_NEAR(p.length(), 3 * p.turnRadius(), 1e-12) << knots;
        EXPECT_EQ(p.lengthText(), formatText("%4.1f NM", 3 * p.turnRadius())) << knots;
    }
}

// The count knob against the smallest usable angle: at 3R only three triangles fit either
// way; at 4R the ends of radials 30 degrees apart still lie a turn diameter apart.
TEST_F(SectorPatternTest, CountKnobKeepsTheSmallestUsableAngle) {
    Sector p(context_, route_);
    struct Row {
        double lengthRadii;
        int v;
        int n;
        int triangles;
        const char* angle;
        const std::string& turn;
    };
    for (const Row& r : {Row{3, 0, 0, 3, "  60`", right}, Row{3, 1, 0, 3, "  60`", right},
                         Row{3, -1, -1, -3, " -60`", left}, Row{3, -1, -1, -3, " -60`", left},
                         Row{4, -1, -2, -4, " -45`", left}, Row{4, -5, -4, -6, " -30`", left},
                         Row{4, 7, 3, 6, "  30`", right}, Row{4, 1, 3, 6, "  30`", right},
                         Row{3, 0, 0, 3, "  60`", right}, Row{9, 2, 2, 5, "  36`", right},
                         Row{9, 20, 9, 12, "  15`", right}}) {
        p.setLengthRadii(r.lengthRadii);
        p.changeWidth(r.v);
        EXPECT_EQ(p.sectorCount(), r.n) << r.lengthRadii << " " << r.v;
        EXPECT_EQ(p.triangles(), r.triangles) << r.lengthRadii << " " << r.v;
        EXPECT_EQ(p.widthText(), r.angle) << r.lengthRadii << " " << r.v;
        EXPECT_EQ(p.turnText(), r.turn) << r.lengthRadii << " " << r.v;
    }
    EXPECT_EQ(p.name(), "SECTOR");
}

TEST_F(SectorPatternTest, SlowingDownKeepsTheCountWithinTheLength) {
    Sector p(context_, route_);
    p.setLengthRadii(9);
    p.changeWidth(8);
    ASSERT_EQ(p.triangles(), 11);
    p.setSpeed(p.speed() * 2);  // the same length is now 4.5 radii
    EXPECT_EQ(p.triangles(), 6);
}

// Every triangle runs out from the datum along a radial, round the circle and back to the
// datum; the radials of n = 0 lie 60 degrees apart to the right, those of n = -1 to the left.
TEST_F(SectorPatternTest, TrianglesRunThroughTheDatum) {
    struct Row {
        int v;
        double lengthRadii;
        std::vector<double> out;  // bearings of the radials' ends from the datum, degrees
        std::vector<double> back;
    };
    context_.direction = angleFromReal(30 * kGuidanceUnitsPerDegree);
    for (const Row& r :
         {Row{0, 3, {0, 240, 120}, {60, 300, 180}}, Row{-1, 3, {0, 120, 240}, {300, 60, 180}},
          Row{1, 5, {0, 225, 90, 315}, {45, 270, 135, 0}}}) {
        Sector p(context_, route_);
        p.setLengthRadii(r.lengthRadii);
        p.changeWidth(r.v);
        p.start();
        const int a = std::abs(p.triangles());
        ASSERT_EQ(static_cast<size_t>(a), r.out.size());
        // present, datum, five points a triangle, the last stretch
        ASSERT_EQ(route_.waypointCount(), 2 + 5 * a + 1);
        EXPECT_EQ(route_.waypointId(1), -18);
        EXPECT_EQ(route_.phase(), 0);
        const double length = p.length();
        for (int t = 0; t < a; ++t) {
            const int w = 2 + 5 * t;
            const int expectedIds[] = {-12, -12, -13, -14, -11};
            const int expectedPhases[] = {3 * t + 1, 3 * t + 2, 3 * t + 2, 3 * t + 2, 3 * t + 3};
            for (int j = 0; j < 5; ++j) {
                EXPECT_EQ(route_.waypointId(w + j), expectedIds[j]) << t << " " << j;
                EXPECT_EQ(route_.waypointPhase(w + j), expectedPhases[j]) << t << " " << j;
            }
            double x = 0;
            double y = 0;
            place(w, x, y);  // halfway out
            EXPECT_NEAR(std::hypot(x, y), length / 2, 0.01) << t;
            place(w + 1, x, y);
            EXPECT_NEAR(std::hypot(x, y), length, 0.01) << t;
            EXPECT_NEAR(bearingOff(x, y, r.out[static_cast<size_t>(t)]), 0, 0.1) << t;
            place(w + 3, x, y);
            EXPECT_NEAR(std::hypot(x, y), length, 0.01) << t;
            EXPECT_NEAR(bearingOff(x, y, r.back[static_cast<size_t>(t)]), 0, 0.1) << t;
            place(w + 4, x, y);
            EXPECT_NEAR(std::hypot(x, y), 0, 0.01) << "triangle " << t << " misses the datum";
        }
        EXPECT_EQ(route_.waypointId(route_.waypointCount() - 1), SearchPattern::lastId);
        EXPECT_EQ(route_.waypointPhase(route_.waypointCount() - 1), 3 * a);
        EXPECT_TRUE(route_.ended());
    }
}

TEST_F(SectorPatternTest, LabelsCountTheTrianglesAndEndTheSearch) {
    SectorPattern p(context_, route_);
    p.start();
    expectLabels(p, {{-18, true, true, "SE ENTRY", 0},
                     {-18, false, true, "SE ENTRY", 0},
                     {-12, true, false, "SE L0 1", 1},
                     {-12, true, true, "SE L0 1", 1},
                     {-12, true, false, "SE L0 1", 2},
                     {-12, false, true, "SE L0 1", 2},
                     {-13, true, true, "SE TURN", 2},
                     {-14, false, true, "SE TURN", 2},
                     {-11, true, false, "SE LI 1", 3},
                     {-11, true, true, "SE LI 1", 3},
                     {-12, true, false, "SE L0 2", 4},
                     {-12, true, false, "SE L0 2", 5},
                     {-11, true, false, "SE LI 2", 6},
                     {-12, true, false, "SE L0 3", 7}});
    EXPECT_EQ(finished_, 0);
    // Passing the datum at the end of the last triangle ends the search.
    EXPECT_EQ(p.legLabel(-20, true, true), "");
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace corvan
