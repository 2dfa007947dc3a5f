#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/adaptation.hpp"
#include "guidance/leg_id.hpp"
#include "guidance/track_search_pattern.hpp"
#include "tests/guidance/search_fixture.hpp"

namespace corvan {
namespace {

using TrackSearchPatternTest = search::SearchFixture;

TEST_F(TrackSearchPatternTest, CreepingLineKnobsAndTexts) {
    TrackSearchPattern p(TrackSearchPattern::creepingLine, context_, route_);
    EXPECT_EQ(p.name(), "CREEPING LINE");
    const double r = p.turnRadius();
    p.changeWidth(-5);  // never below 2R + 0.3
    EXPECT_DOUBLE_EQ(p.width(), 2 * r + 0.3);
    p.changeWidth(2);
    EXPECT_NEAR(p.width(), 2 * r + 0.3 + 0.8, 1e-12);
    // Whole diameters jumping over zero: from the initial length one step down is one
    // diameter to the left, up again one to the right, and down once more the left again.
    p.changeLength(-1);
    EXPECT_NEAR(p.length(), -2 * r, 1e-12);
    p.changeLength(1);
    EXPECT_NEAR(p.length(), 2 * r, 1e-12);
    p.changeLength(-1);
    EXPECT_NEAR(p.length(), -2 * r, 1e-12);
    EXPECT_EQ(p.turnText(), std::string(10, ' ') + "\x11TURN");
    const double width = p.width();
    p.setSpeed(p.speed() * 2);  // the legs keep their length, the creep follows the turns
    EXPECT_DOUBLE_EQ(p.width(), width);
    EXPECT_NEAR(p.length(), -2 * p.turnRadius(), 1e-12);
}

// The legs of both searches: the first leg L from the commence point, then K reversals one
// turn diameter across, then 0.3 NM on.
TEST_F(TrackSearchPatternTest, LegsLieOneTurnDiameterApart) {
    for (const auto kind : {TrackSearchPattern::creepingLine, TrackSearchPattern::parallelTrack}) {
        TrackSearchPattern p(kind, context_, route_);
        p.changeWidth(kind == TrackSearchPattern::parallelTrack ? 2 : 10);
        p.changeLength(kind == TrackSearchPattern::parallelTrack ? 10 : 2);
        const int k = p.crossOvers();
        ASSERT_GE(k, 2);
        p.start();
        // begin, present, C, K times (P, Q), last P, the 0.3 NM point.
        ASSERT_EQ(route_.waypointCount(), 2 + 2 * k + 2);
        EXPECT_EQ(route_.phase(), 0);
        const auto& legs = route_.legs();
        const double r = p.turnRadius();
        for (int i = 0; i + 1 < k; ++i) {
            // Reversal points P of successive reversals: one leg length and 2R apart, the
            // legs themselves 2R apart.
            const auto& a = legs[static_cast<size_t>(2 + 2 * i)];
            const auto& b = legs[static_cast<size_t>(4 + 2 * i)];
            EXPECT_EQ(a.id, -19);
            EXPECT_EQ(b.id, -19);
            const double span = std::hypot(b.outX - a.outX, b.outY - a.outY);
            EXPECT_NEAR(span, std::hypot(p.legLength(), 2 * r), 0.05) << i;
        }
        EXPECT_EQ(legs.back().id, -20);
        EXPECT_EQ(legs.back().phase, k + 1);
    }
}

TEST_F(TrackSearchPatternTest, LabelsCountTheLegsAndEndTheSearch) {
    TrackSearchPattern p(TrackSearchPattern::parallelTrack, context_, route_);
    p.start();
    expectLabels(p, {{-18, true, true, "PR ENTRY", 0},
                     {-11, true, true, "PR LG 0", 0},
                     {-19, true, false, "PR LG 1", 1},
                     {-19, false, false, "PR TURN", 1},
                     {-19, false, true, "PR TURN", 1},
                     {-11, false, true, "PR TURN", 1},
                     {-19, true, false, "PR LG 2", 2},
                     {-20, true, true, "PR LG 2", 2}});
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(p.legLabel(-20, false, true), "");
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace corvan
