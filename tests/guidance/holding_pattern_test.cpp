/*
 * Tests HoldingPattern and holdingEntryFor without a simulated aircraft. They cover the entry
 * chosen from a relative bearing at the sector limits, the direction text with its side letters
 * and variation, and the width knob stepping through four holdings. They also cover the leg length
 * kept in minutes when the speed changes, start() choosing the entry from the route's present
 * position, and leg labels advancing the route's phase. The fixture resets the adaptation and
 * places the context point at 41.6 N, 70.3 W with zero variation. Tests that need a present
 * position put it on route_ before building the pattern.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/adaptation.hpp"
#include "guidance/holding_pattern.hpp"
#include "guidance/route_point.hpp"
#include "panel/message_line.hpp"

namespace corvan {
namespace {

class HoldingPatternTest : public ::testing::Test {
  protected:
    void SetUp() override {
        theAdaptation() = Adaptation{};
        context_.point = pointFromDegrees(41.6, -70.3);
        context_.variation = 0;
    }
    // Sets an exact speed, whereas changeSpeed steps by the square of the knob value.
    static void setSpeed(HoldingPattern& h, double knots) { h.setSpeed(knots); }
    PatternContext context_;
    GuidanceRoute route_;
};

// holdingEntryFor takes a signed angle, so bearings are converted with the signed form; for
// example, -70 stays negative.
int32_t degrees(double d) {
    return signedAngleFromReal(d * kGuidanceUnitsPerDegree);
}

// The sector limits read from the rows: directB covers (0, 90], directA (90, 110], teardrop (110,
// 180], directC [-70, 0] and parallel below -70. The upper end of each range is inclusive.
TEST_F(HoldingPatternTest, EntryFromTheRelativeBearingAtItsLimits) {
    struct Row {
        double a;
        HoldingEntry entry;
    };
    for (const Row r : {Row{110, HoldingEntry::directA}, Row{110.01, HoldingEntry::teardrop},
                        Row{180, HoldingEntry::teardrop}, Row{90, HoldingEntry::directB},
                        Row{90.01, HoldingEntry::directA}, Row{0.01, HoldingEntry::directB},
                        Row{0, HoldingEntry::directC}, Row{-70, HoldingEntry::directC},
                        Row{-70.01, HoldingEntry::parallel}, Row{-179, HoldingEntry::parallel}}) {
        EXPECT_EQ(holdingEntryFor(degrees(r.a)), r.entry) << r.a;
    }
}

TEST_F(HoldingPatternTest, SideNameLiesBeyondTheFix) {
    // h is built once, while the loop changes context_.variation afterwards. The expectations
    // therefore rely on directionText reading the variation from the context at call time.
    HoldingPattern h(context_, route_);
    struct Row {
        double course;
        Angle variation;
        std::string text;
    };
    // The side letter is opposite the course, for example 0 gives S and 90 gives W. The S/SW
    // change falls between 22 and 23. An unknown variation adds T, and a variation of 15 turns a
    // course of 80 into 095.
    for (const Row& r :
         {Row{0, 0, " 000` S"}, Row{90, 0, " 090` W"}, Row{180, 0, " 180` N"},
          Row{270, 0, " 270` E"}, Row{44, 0, " 044` SW"}, Row{23, 0, " 023` SW"},
          Row{22, 0, " 022` S"}, Row{315, 0, " 315` SE"}, Row{0, kUnknownVariation, " 000`T S"},
          Row{80, static_cast<Angle>(degrees(15)), " 095` W"}}) {
        context_.variation = r.variation;
        EXPECT_EQ(h.directionText(static_cast<Angle>(degrees(r.course))), r.text) << r.course;
    }
}

// Indices 0 and 1 are left turns at 1:30 and 1:00, and indices 2 and 3 are right turns at 1:00 and
// 1:30. Steps clamp at both ends.
TEST_F(HoldingPatternTest, WidthKnobStepsThroughTheFourHoldingsAndStopsAtTheEnds) {
    HoldingPattern h(context_, route_);
    setSpeed(h, 90);
    EXPECT_EQ(h.name(), "HOLDING");
    struct Row {
        int v;
        int index;
        std::string time;
        std::string turn;
    };
    h.changeWidth(3);  // to the right, 1.5 minutes
    EXPECT_EQ(h.holdingIndex(), 3);
    const std::string right = std::string(10, ' ') + "TURN\x10";
    const std::string left = std::string(10, ' ') + "\x11TURN";
    // Each row applies its step to where the previous row left the knob; for example, -2 at index
    // 0 stays at 0, and +5 from index 2 stops at 3.
    for (const Row& r : {Row{1, 3, " 1:30 MIN", right}, Row{-1, 2, " 1:00 MIN", right},
                         Row{-1, 1, " 1:00 MIN", left}, Row{-1, 0, " 1:30 MIN", left},
                         Row{-2, 0, " 1:30 MIN", left}, Row{2, 2, " 1:00 MIN", right},
                         Row{5, 3, " 1:30 MIN", right}}) {
        h.changeWidth(r.v);
        EXPECT_EQ(h.holdingIndex(), r.index) << r.v;
        EXPECT_EQ(h.widthText(), r.time) << r.v;
        EXPECT_EQ(h.turnText(), r.turn) << r.v;
    }
}

// A new holding is index 2, and changeWidth(0) leaves it there.
TEST_F(HoldingPatternTest, StartsRightOneMinuteAndKeepsTheTimeWhenTheSpeedChanges) {
    HoldingPattern h(context_, route_);
    EXPECT_EQ(h.holdingIndex(), 2);
    EXPECT_GT(h.width(), 0);
    h.changeWidth(0);
    setSpeed(h, 90);
    EXPECT_EQ(h.widthText(), " 1:00 MIN");
    // Length is one minute of flight: 90 knots / 60 = 1.5 NM.
    EXPECT_NEAR(h.length(), 1.5, 1e-12);
    h.changeSpeed(3);  // 99 knots
    EXPECT_EQ(h.widthText(), " 1:00 MIN");
    // After the step to 99 knots (90 + 3²), the time stays one minute and the length becomes 99 /
    // 60 = 1.65 NM.
    EXPECT_NEAR(h.length(), 99.0 / 60, 1e-12);
}

// The aircraft at a bearing and distance from the fix, heading as given; the holding inbound
// on 270 with right turns lies north-east of the fix.
struct StartRow {
    double fromFix;  // degrees
    // Distance in NM; text is the expected entry text.
    double distance;
    double heading;
    HoldingEntry entry;
    const char* text;
};

// The angle in each text is the heading minus the inbound course, wrapped to ±180: 240 - 270 =
// -30, and 10 - 270 = -260, which becomes 100. Each angle falls in the sector of its entry from
// the limits test. QUICK is used 0.3 NM from the fix and shows the distance instead.
TEST_F(HoldingPatternTest, StartChoosesTheEntryFromWhereTheAircraftIs) {
    context_.direction = static_cast<Angle>(degrees(270));
    for (const StartRow& r : {StartRow{60, 6, 240, HoldingEntry::directC, "DIRECT C -30`"},
                              StartRow{135, 6, 315, HoldingEntry::directB, "DIRECT B 45`"},
                              StartRow{190, 6, 10, HoldingEntry::directA, "DIRECT A 100`"},
                              StartRow{240, 6, 60, HoldingEntry::teardrop, "TEARDROP 150`"},
                              StartRow{330, 6, 150, HoldingEntry::parallel, "PARALLEL -120`"},
                              StartRow{90, 0.3, 90, HoldingEntry::quick, "QUICK 0.3 MI"}}) {
        RoutePoint present;
        present.position = context_.point;
        move(present.position,
             PolarVector{static_cast<Angle>(degrees(r.fromFix)), static_cast<float>(r.distance)});
        present.course = static_cast<Angle>(degrees(r.heading));
        present.speed = 95;
        route_.setPresent(present);
        // A fresh pattern for each row reads the present position just set on route_.
        HoldingPattern h(context_, route_);
        h.start();
        EXPECT_EQ(h.entry(), r.entry) << r.text;
        EXPECT_EQ(h.entryText(), r.text);
        EXPECT_EQ(lastMessage(), r.text);
        EXPECT_TRUE(route_.ended());
        // A QUICK entry goes straight to the racetrack phase, while every other entry begins in
        // phase 0.
        EXPECT_EQ(route_.phase(), r.entry == HoldingEntry::quick ? 1 : 0);
    }
}

// Uses a parallel entry, from 330 heading 150.
TEST_F(HoldingPatternTest, LabelsSwitchFromTheEntryToTheRacetrack) {
    context_.direction = static_cast<Angle>(degrees(270));
    RoutePoint present;
    present.position = context_.point;
    move(present.position, PolarVector{static_cast<Angle>(degrees(330)), 6});
    present.course = static_cast<Angle>(degrees(150));
    route_.setPresent(present);
    HoldingPattern h(context_, route_);
    h.start();
    struct Row {
        int id;
        bool approaching;
        std::string text;
        int phase;
    };
    // Rows run in order because legLabel changes the phase. An approaching -20 moves to phase 2
    // and an approaching -19 to phase 1. An id with no holding text, such as -22, falls back to
    // the default code format.
    for (const Row& r : {Row{-18, true, "HD ENTRY", 0}, Row{-11, false, "HD ENTRY", 0},
                         Row{-16, true, "HD AWAY", 0}, Row{-16, false, "HD TN RV", 0},
                         Row{-20, true, "END REV", 2}, Row{-17, true, "HD TN RV", 2},
                         Row{-17, false, "HD TN RV", 2}, Row{-12, true, "HD FORWD", 2},
                         Row{-19, true, "END ENTRY", 1}, Row{-15, true, "HD TN IN", 1},
                         Row{-15, false, "HD TN IN", 1}, Row{-14, true, "HD AWAY", 1},
                         Row{-14, false, "HD TN IN", 1}, Row{-13, true, "HD TN OT", 1},
                         Row{-13, false, "HD TN OT", 1}, Row{-12, false, "HD TN OT", 1},
                         Row{-22, true, "T -1 1", 1}}) {
        EXPECT_EQ(h.legLabel(r.id, r.approaching, true), r.text) << r.id;
        EXPECT_EQ(route_.phase(), r.phase) << r.id;
    }
    // The steady racetrack: Q to V, then V W N Q Z V.
    EXPECT_EQ(route_.waypointCount(), 6);
}

}  // namespace
}  // namespace corvan
