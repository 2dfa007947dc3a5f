/*
 * Tests the base Pattern: its defaults derived from the climb speed and the behaviour of its three
 * knobs. Speed steps by the signed square of the knob value with a floor of 50. Width moves in
 * turn diameters and skips zero, and length keeps a floor that a lower speed does not reduce.
 * Further checks cover the default texts, the pictogram and the default leg codes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/adaptation.hpp"
#include "guidance/leg_id.hpp"
#include "guidance/pattern.hpp"
#include "guidance/route_point.hpp"

namespace corvan {
namespace {

class PatternTest : public ::testing::Test {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }
};

TEST_F(PatternTest, StartsFromTheClimbSpeed) {
    Pattern p;
    // 79 × 1.2 = 94.8 knots.
    EXPECT_DOUBLE_EQ(p.speed(), 79 * 1.2);
    // The radius is speed / (60π), the circle flown in two minutes: 94.8 / 188.5 ≈ 0.503 NM.
    EXPECT_DOUBLE_EQ(p.turnRadius(), 79 * 1.2 / (60 * 3.1415926535));
    EXPECT_DOUBLE_EQ(p.width(), 2 * p.turnRadius() + 0.3);
    EXPECT_DOUBLE_EQ(p.length(), 2 * p.turnRadius() + 0.3);
    EXPECT_EQ(p.count(), 1000);
    EXPECT_EQ(p.name(), "UNKNOWN");
}

TEST_F(PatternTest, SpeedStepsBySquareAndStopsAtFifty) {
    struct Row {
        double from;
        int v;
        double to;
    };
    // Steps are the signed square of the value: 60 by +2 gives 64, and 52 by -3 would give 43, so
    // it clamps to 50.
    for (const Row r : {Row{52, -3, 50}, Row{60, 2, 64}, Row{60, -2, 56}, Row{51, -1, 50}}) {
        Pattern p;
        // A coarse jump lands near the start speed, then ±1 steps of one knot each reach it
        // exactly.
        p.changeSpeed(static_cast<int>(r.from - p.speed()));  // lands near from, then exact
        while (p.speed() != r.from) {
            p.changeSpeed(p.speed() < r.from ? 1 : -1);
        }
        const double widthBefore = p.width();
        p.changeSpeed(r.v);
        EXPECT_DOUBLE_EQ(p.speed(), r.to) << r.from << " by " << r.v;
        EXPECT_DOUBLE_EQ(p.turnRadius(), r.to / (60 * 3.1415926535));
        // Width scales with the speed, keeping its size in turn diameters.
        EXPECT_NEAR(p.width(), widthBefore * r.to / r.from, 1e-12);
    }
}

// One step down from +1 diameter goes straight to -1 diameter, and one step up from -2 goes to +1,
// so zero width is never reached.
TEST_F(PatternTest, WidthJumpsOverZeroInDiameters) {
    Pattern p;
    const double d = 2 * p.turnRadius();
    p.changeWidth(-10);  // somewhere on the left
    p.changeWidth(10);
    // From +1 diameter one step down is -1 diameter, and back up is +1 again.
    while (std::fabs(p.width() - d) > 1e-9) {
        p.changeWidth(p.width() > d ? -1 : 1);
    }
    p.changeWidth(-1);
    EXPECT_NEAR(p.width(), -d, 1e-12);
    p.changeWidth(-1);
    EXPECT_NEAR(p.width(), -2 * d, 1e-12);
    p.changeWidth(2);
    EXPECT_NEAR(p.width(), d, 1e-12);
    p.changeWidth(1);
    EXPECT_NEAR(p.width(), 2 * d, 1e-12);
}

TEST_F(PatternTest, LengthHasAFloorThatASlowerSpeedDoesNotLower) {
    Pattern p;
    const double floor = 2 * p.turnRadius() + 0.3;
    p.changeLength(-5);
    EXPECT_DOUBLE_EQ(p.length(), floor);
    p.changeLength(2);
    // Each length step adds 0.4 NM, so two steps add 0.8.
    EXPECT_DOUBLE_EQ(p.length(), floor + 0.8);
    p.changeLength(-2);
    EXPECT_DOUBLE_EQ(p.length(), floor);
    p.changeSpeed(-5);  // a smaller radius, a lower floor: the length stays
    EXPECT_DOUBLE_EQ(p.length(), floor);
}

TEST_F(PatternTest, Texts) {
    Pattern p;
    EXPECT_EQ(p.directionText(kQuarterCircle), "   90`");
    EXPECT_EQ(p.turnText(), "");
    const auto& pic = p.pictogram();
    ASSERT_EQ(pic.size(), 3U);
    EXPECT_EQ(pic[0].op, PictogramStep::moveTo);
    EXPECT_EQ(pic[1].x, 50);
    EXPECT_EQ(pic[2].op, PictogramStep::end);
}

// The first letter follows the approaching flag and the last digit is the phase.
TEST(LegLabel, DefaultCodes) {
    EXPECT_EQ(defaultLegLabel(-10, true, 1), "T AR 1");
    EXPECT_EQ(defaultLegLabel(-19, false, 0), "A E0 0");
    EXPECT_EQ(defaultLegLabel(-21, true, 2), "T -0 2");
    EXPECT_EQ(defaultLegLabel(-22, false, 0), "A -1 0");
}

}  // namespace
}  // namespace corvan
