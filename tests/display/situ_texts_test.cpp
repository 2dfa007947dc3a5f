/*
 * Checks the text formatters of the situation display and the ClimbRing that derives a climb rate
 * from recent samples. Altitude and vertical speed are shown in tens with a written zero. Time is
 * shown as hours, minutes and seconds, and fix lines are named by quality code. The ring compares
 * each new sample with one a set number of samples older.
 */
#include <gtest/gtest.h>

#include "display/climb_ring.hpp"
#include "display/situ_texts.hpp"

namespace corvan {
namespace {

TEST(SituTexts, AltitudeInTensOfFeetWithAWrittenZero) {
    struct Case {
        double feet;
        const char* text;
    };
    // Each case pairs feet with the exact text, trailing space included. For example, 12345 feet
    // is 1234.5 tens, which rounds to the even 1234 and shows as 12,340.
    const Case cases[] = {
        {12345, "12,340 FT "},  // 34.5 rounds to even
        {12355, "12,360 FT "},  // 35.5
        {950, "   950 FT "},    {1000, " 1,000 FT "},
        {999, "  1000 FT "},                            // below 1000 the five places round up
        {1999.6, " 2,000 FT "}, {12996, "13,000 FT "},  // the tens carry into the thousands
        {0, "    00 FT "},      {-120, "  -120 FT "},
    };
    for (const Case& c : cases) {
        // Streaming the feet value names the failing case.
        EXPECT_EQ(altitudeText(c.feet), c.text) << c.feet;
    }
}

TEST(SituTexts, VerticalSpeedInTensOfFeetPerMinute) {
    // 8.3 times 60 is 498 a minute, which rounds to 50 tens and shows as 500.
    EXPECT_EQ(verticalSpeedText(8.3), " 500 FPM ");
    EXPECT_EQ(verticalSpeedText(-8.3), "-500 FPM ");
    EXPECT_EQ(verticalSpeedText(0), "  00 FPM ");
    EXPECT_DOUBLE_EQ(limitedClimbRate(20000), 9999);
    EXPECT_DOUBLE_EQ(limitedClimbRate(-20000), -9999);
    // 20000 is first limited to 9999, and 9999 times 60 is 599940, wider than the four places, so
    // the text grows without padding.
    EXPECT_EQ(verticalSpeedText(20000), "599940 FPM ");
}

TEST(SituTexts, TimeSpeedFixAndHeight) {
    EXPECT_EQ(timeText(36930), "10:15:30 ");
    // The fraction is dropped, so the time never rolls over to the next day.
    EXPECT_EQ(timeText(86399.9), "23:59:59 ");
    EXPECT_EQ(groundSpeedText(95), "  95 KTs ");
    EXPECT_EQ(fixLineText(1, 7), "GPS:  07 ");
    EXPECT_EQ(fixLineText(2, 12), "WAAS: 12 ");
    EXPECT_EQ(fixLineText(6, 4), "EST:  04 ");
    // 15 masked to its low three bits is 7, a code with no name.
    EXPECT_EQ(fixLineText(15, 4), "??7: 04 ");  // the low three bits
    EXPECT_EQ(heightText(true, 4500), "HT:  4500");
    EXPECT_EQ(heightText(false, 4500), "OFF  4500");
    EXPECT_EQ(rangeText(2), "Range: 2");
    EXPECT_EQ(rangeText(0), "");
}

TEST(ClimbRing, ComparesWithTheSampleSomeFixesOlder) {
    ClimbRing ring;
    EXPECT_FALSE(ring.add(0, 1000, 3));  // the first fills the ring
    EXPECT_TRUE(ring.add(1, 1010, 3));   // still against the first
    // (1010 - 1000) / (1 - 0) = 10.
    EXPECT_DOUBLE_EQ(ring.climbRate(), 10);
    EXPECT_TRUE(ring.add(2, 1030, 3));
    // (1030 - 1000) / 2 = 15.
    EXPECT_DOUBLE_EQ(ring.climbRate(), 15);
    EXPECT_TRUE(ring.add(3, 1060, 3));
    // (1060 - 1000) / 3 = 20.
    EXPECT_DOUBLE_EQ(ring.climbRate(), 20);
    EXPECT_TRUE(ring.add(4, 1100, 3));  // now against t = 1
    // (1100 - 1010) / (4 - 1) = 30: with 3 as the depth, the first sample has left the ring.
    EXPECT_DOUBLE_EQ(ring.climbRate(), 30);
}

TEST(ClimbRing, NoRateForTheSameTimeOrTenSecondsApart) {
    ClimbRing ring;
    ring.add(0, 1000, 3);
    // No time has passed, so there is no rate.
    EXPECT_FALSE(ring.add(0, 1100, 3));
    ClimbRing gap;
    gap.add(0, 1000, 3);
    // A gap of ten seconds gives no rate either.
    EXPECT_FALSE(gap.add(10, 1100, 3));
}

}  // namespace
}  // namespace corvan
