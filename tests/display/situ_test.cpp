/*
 * Tests the situation display's behaviour through the fixture. Fixes are sent with fly, ticks are
 * counted with ticks, and panel commands go through press. The checks cover the text in its boxes,
 * the estimates smoothed between fixes, and the knobs and their limits. They also cover the height
 * switch, messages and lamps, the circling wind calculation, runway learning against the scripted
 * navigation page, and damaged input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "navdb/units.hpp"
#include "panel/panel_command.hpp"
#include "tests/display/situ_fixture.hpp"

namespace corvan {
namespace {

using S = SituElement;
using test::SituTest;

// Angles are kept in internal units, so dividing by kUnitsPerDegree gives degrees.
double degreesOf(Angle a) {
    return a / kUnitsPerDegree;
}

TEST_F(SituTest, StartsWithBugWindAndNoFix) {
    createSitu();
    EXPECT_EQ(textOf(S::bug), "030`");
    EXPECT_EQ(textOf(S::sourceLine), "NAV");
    EXPECT_EQ(textOf(S::wind2), "GROUND");
    EXPECT_EQ(textOf(S::wind3), "SPEED");
    EXPECT_EQ(textOf(S::heightLine), "OFF     0");
    EXPECT_EQ(textOf(S::rangeLine), "Range: 2");
    situ.tick();
    // The fix line reads No Fix only after the first tick.
    EXPECT_EQ(textOf(S::fixLine), "No Fix");
}

TEST_F(SituTest, FixesFillTheBoxes) {
    createSitu();
    // Time box empty after one fix; the clock needs two fixes.
    fly(36929, 42.51, 71.255, 95, 270, 4000);  // the first only sets the time
    EXPECT_EQ(textOf(S::time), "");
    fly(36930, 42.51, 71.255, 95, 270, 4000);
    fly(36931, 42.51, 71.255, 95, 270, 4008.3);
    // The boxes hold what fits: the trailing blanks of the formats fall away.
    EXPECT_EQ(textOf(S::time), "10:15:31");
    EXPECT_EQ(textOf(S::groundSpeed), "  95 KT");
    EXPECT_EQ(textOf(S::track), "270`T");
    // 42.51 degrees is 42 degrees and 0.51 x 60 = 30.60 minutes; likewise 71.255 gives 15.30
    // minutes west.
    EXPECT_EQ(textOf(S::position1), " 42`30.60' N");
    EXPECT_EQ(textOf(S::position2), " 71`15.30' W");
    EXPECT_EQ(textOf(S::altitude), " 4,010 FT");
    // The 07 matches the 7 that fly passes in every altitude fix.
    EXPECT_EQ(textOf(S::fixLine), "GPS:  07");
}

TEST_F(SituTest, MagneticTrackWhenTheNavigationPageHasAVariation) {
    // A variation of -15 turns the 270 true track into 255, shown without the T.
    nav.magnetic = angleFromReal(-15 * kUnitsPerDegree);
    createSitu();
    fly(100, 42, 71, 95, 270, 4000);
    fly(101, 42, 71, 95, 270, 4000);
    EXPECT_EQ(textOf(S::track), "255`");
}

TEST_F(SituTest, TheBugBoxFollowsTheVariationTheFixesMakeKnown) {
    createSitu();
    fly(100, 42, 71, 95, 270, 4000);
    nav.variationAtFix = angleFromReal(-15 * kUnitsPerDegree);
    fly(101, 42, 71, 95, 270, 4000);
    // With a -15 variation, the bug at 30 shows as 015; with -10 it shows as 020.
    EXPECT_EQ(textOf(S::bug), "015`");
    nav.variationAtFix = angleFromReal(-10 * kUnitsPerDegree);
    fly(102, 42, 71, 95, 270, 4000);
    EXPECT_EQ(textOf(S::bug), "020`");
}

TEST_F(SituTest, NoFixAfterTwentyTicksStopsTheEstimates) {
    createSitu();
    fly(100, 42, 71, 95, 0, 4000);
    fly(101, 42, 71, 95, 0, 4000);
    ticks(10);
    fly(102, 42, 71, 95, 90, 4000);  // a turn to the east, reached over a second of ticks
    // Five of the ten ticks between fixes carry the track halfway from 0 to 90, which is 45.
    ticks(5);
    const double halfway = degreesOf(situ.estimates().track.value);
    EXPECT_NEAR(halfway, 45, 0.01);
    // Five plus 16 makes 21 ticks since the fix, past the twenty-tick limit.
    ticks(16);
    EXPECT_EQ(textOf(S::fixLine), "No Fix");
    const Angle frozen = situ.estimates().track.value;
    ticks(5);
    // Once there is no fix, further ticks leave the estimates unchanged.
    EXPECT_EQ(situ.estimates().track.value, frozen);
}

TEST_F(SituTest, UpdateFactorIsOneOverTheTicksBetweenFixes) {
    createSitu();
    fly(100, 42, 71, 95, 0, 4000);
    fly(101, 42, 71, 95, 0, 4000);  // no tick between: 0.1
    EXPECT_DOUBLE_EQ(situ.updateFactor(), 0.1);
    ticks(4);
    fly(102, 42, 71, 95, 0, 4000);
    // Four ticks between fixes give a factor of 1/4.
    EXPECT_DOUBLE_EQ(situ.updateFactor(), 0.25);
}

TEST_F(SituTest, SelectedHeightStaysWithinLimits) {
    createSitu();
    // Knob one moves the selected height 100 ft a step: 499 steps give 49900.
    press(command::knob1, 499);
    EXPECT_EQ(situ.selectedHeight(), 49900);
    press(command::knob1, 1);
    press(command::knob1, 1);
    // Two more steps stop at the 50000 ceiling.
    EXPECT_EQ(situ.selectedHeight(), 50000);
    press(command::knob1, -600);
    press(command::knob1, -1);
    // A large turn down stops at 0.
    EXPECT_EQ(situ.selectedHeight(), 0);
    EXPECT_FALSE(situ.heightOn());  // the knob leaves the switch alone
}

TEST_F(SituTest, KnobTwoTurnsTheBugFastOrTheWindSlow) {
    createSitu();
    // Knob two moves the bug 3 degrees a step: 30 + 9 = 39, then 39 - 6 = 35.
    press(command::knob2, 3);
    EXPECT_NEAR(degreesOf(situ.bug()), 39, 1e-6);
    press(command::knob2, -2);
    EXPECT_NEAR(degreesOf(situ.bug()), 35, 1e-6);
    EXPECT_EQ(textOf(S::bug), "035`");

    // With knob mode 1 the same knob turns the wind direction instead, one degree a step.
    nav.knob = 1;
    const double before = degreesOf(situ.wind().vector.dir);
    press(command::knob2, 3);
    EXPECT_EQ(situ.wind().mode, SituWind::manual);  // a wind knob shows the wind
    EXPECT_NEAR(degreesOf(situ.wind().vector.dir), before + 3, 1e-6);
    press(command::knob2, -2);
    EXPECT_NEAR(degreesOf(situ.wind().vector.dir), before + 1, 1e-6);
    EXPECT_NEAR(degreesOf(situ.bug()), 35, 1e-6);
    EXPECT_EQ(textOf(S::wind1), " WIND");
    EXPECT_EQ(textOf(S::wind2), "20 KT");
    // The wind starts at 20 knots from 115, so one net step gives 116.
    EXPECT_EQ(textOf(S::wind3), "116`T");
}

TEST_F(SituTest, WindSpeedKnobKeepsBelowNinetyPercentOfFullSpeed) {
    createSitu();
    nav.knob = 1;
    press(command::knob4, -30);
    // A large turn down stops at zero and reads CALM.
    EXPECT_FLOAT_EQ(situ.wind().vector.dist, 0);
    EXPECT_EQ(textOf(S::wind2), " CALM");
    press(command::knob4, 500);
    // The cap is 0.9 of full speed, 0.9 x 164 / 0.85, about 173.6.
    EXPECT_NEAR(situ.wind().vector.dist, 0.9 * 164 * 20 / 17, 1e-3);
}

TEST_F(SituTest, HeightSwitchChangesTheBarLook) {
    createSitu();
    fly(100, 42, 71, 95, 0, 3000);
    fly(101, 42, 71, 95, 0, 3000);
    fly(102, 42, 71, 95, 0, 3000);
    // Three fixes have set the time and altitude before the switch is pressed.
    press(command::id);  // off: switched on at the kept height
    EXPECT_TRUE(situ.heightOn());
    EXPECT_EQ(textOf(S::heightLine), "HT:     0");
    EXPECT_EQ(textOf(S::barTopLabel), "+500");
    press(command::id);  // on: becomes the present altitude
    EXPECT_EQ(situ.selectedHeight(), 3000);
    // The altitude known at the fix's position is what the bar shows, so two fixes at 2800 are
    // sent.
    fly(103, 42, 71, 95, 0, 2800);
    fly(104, 42, 71, 95, 0, 2800);  // the bar follows the altitude known at the position
    // 200 ft below the selected height: the top 300 ft of the window show "above".
    EXPECT_EQ(situ.heightBar().firstLength(), 66);
    // The nav command switches the height off and keeps 3000 as the selected height.
    press(command::nav);
    EXPECT_FALSE(situ.heightOn());
    EXPECT_EQ(textOf(S::heightLine), "OFF  3000");
    EXPECT_EQ(textOf(S::barTopLabel), "");
}

TEST_F(SituTest, DigitAndUnknownCodesBeepAMessage) {
    createSitu();
    // A digit command beeps and shows its message in the port.
    press(command::idRnav);
    EXPECT_EQ(situ.port().message(), "NO DIGIT IN SITUATION");
    EXPECT_EQ(host.beeps, 1);
    // An unknown command beeps, shows its message on the message line, and shows its code in the
    // input box.
    press(command::data);
    EXPECT_EQ(lastMessage(), "Unknown char");
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(textOf(S::inputLine), "CODE 4");
    // The panic command hands the page back as intro.
    press(command::idPanic);
    EXPECT_EQ(lastPage, PageId::intro);
}

TEST_F(SituTest, MessageFlashesForTenDraws) {
    createSitu();
    situ.message("KEY BOUNCE");
    // The message stays for nine ticks and clears on the tenth.
    ticks(9);
    EXPECT_EQ(situ.port().message(), "KEY BOUNCE");
    ticks(1);
    EXPECT_EQ(situ.port().message(), "");
}

TEST_F(SituTest, LitLampFlashesOneTickInFour) {
    // Marker bits 2 light only lamp 2; lamps 1 and 3 never alternate.
    nav.markers = 2;
    createSitu();
    fly(100, 42, 71, 95, 0, 3000);
    fly(101, 42, 71, 95, 0, 3000);
    int lit = 0;
    for (int i = 0; i < 8; ++i) {
        situ.tick();
        EXPECT_EQ(situ.lamp(1).alternate(), 0);
        EXPECT_EQ(situ.lamp(3).alternate(), 0);
        lit += situ.lamp(2).alternate();
    }
    // Two lit ticks in eight is one in four.
    EXPECT_EQ(lit, 2);
}

TEST_F(SituTest, WindCalculationAfterAFullSteadyCircle) {
    createSitu();
    nav.knob = 1;
    press(command::rnav);  // head-wind display
    EXPECT_EQ(situ.wind().mode, SituWind::head);
    // A wind from 115 seen from the bug at 30 is 85 degrees off it.
    EXPECT_EQ(textOf(S::wind1), " HEAD");  // 115 degrees seen from the bug at 30
    EXPECT_EQ(textOf(S::wind2), "20 KT");
    EXPECT_EQ(textOf(S::wind3), "085`");
    press(command::rnav);  // start
    EXPECT_EQ(textOf(S::wind1), " CALC");
    EXPECT_EQ(textOf(S::wind3), "360`");
    // A standard-rate circle drifting 1/120 NM north a second: 30 knots from the south.
    double t = 1000;
    double track = 0;
    double lat = 42;
    // At 3 degrees a second the circle takes 120 fixes; the loop allows 130 and stops when the
    // calculation goes idle.
    for (int i = 0; i < 130 && situ.windCalculation().state() != WindCalculation::idle; ++i) {
        fly(t, lat, 71, 90, track, 3000);
        t += 1;
        track = std::fmod(track + 3, 360);
        lat += 1.0 / 120 / 60;
    }
    EXPECT_EQ(situ.wind().mode, SituWind::manual);
    EXPECT_NEAR(situ.wind().vector.dist, 30, 0.5);
    EXPECT_NEAR(degreesOf(situ.wind().vector.dir), 0, 0.5);
}

TEST_F(SituTest, RunwayLearningStoresTheRunAfterASixthOfAMile) {
    createSitu();
    nav.knob = 1;
    // At 50 knots the run is taken as under way, so the mark is plus.
    fly(100, 37.7, 121.8, 50, 250, 400);
    fly(101, 37.7, 121.8, 50, 250, 400);
    press(command::goTo);
    EXPECT_TRUE(situ.learning());
    EXPECT_EQ(textOf(S::wind1), "LEARN");
    EXPECT_EQ(textOf(S::wind2), "RUNWAY");
    EXPECT_EQ(textOf(S::wind3), "+25R");
    // 0.1 NM north is short of a sixth of a mile, so nothing is stored yet.
    fly(102, 37.7 + 0.1 / 60, 121.8, 50, 0, 410);  // 0.1 NM: not yet
    EXPECT_EQ(nav.learned, 0);
    // 0.2 NM passes the sixth; the runway is stored once and learning ends.
    fly(103, 37.7 + 0.2 / 60, 121.8, 50, 0, 420);
    EXPECT_EQ(nav.learned, 1);
    EXPECT_FALSE(situ.learning());
    EXPECT_EQ(nav.learnedFrom, pointFromDegrees(37.7, -121.8));
    EXPECT_EQ(nav.learnedName, "R25R");
    EXPECT_EQ(nav.learnedMark, "+");
    EXPECT_EQ(textOf(S::wind2), "GROUND");
}

TEST_F(SituTest, AnyButtonEndsRunwayLearningWithoutStoring) {
    createSitu();
    nav.knob = 1;
    fly(100, 37.7, 121.8, 5, 250, 400);
    fly(101, 37.7, 121.8, 5, 250, 400);
    press(command::goTo);
    // At 5 knots the mark is minus.
    EXPECT_EQ(textOf(S::wind3), "-25R");  // slow: the start of a run
    press(command::goTo);                 // ends it and does nothing else
    EXPECT_FALSE(situ.learning());
    // After the second press the learning has ended, so a long run stores nothing.
    fly(102, 37.7 + 0.2 / 60, 121.8, 50, 0, 410);
    EXPECT_EQ(nav.learned, 0);
}

TEST_F(SituTest, DamagedValuesMoveNothingAndNeverOverflow) {
    createSitu();
    fly(100, 42, 71, 95, 0, 3000);
    fly(101, 42, 71, 95, 0, 3000);
    const double nan = std::nan("");
    // A NaN latitude and a NaN altitude leave the last good time shown.
    situ.position(GpsFix{102, nan, 71, 95, 0, 0, 0});
    situ.altitude(GpsAltitudeFix{102, 1, 7, nan});
    // 101 s reads as 00:01:41.
    EXPECT_EQ(textOf(S::time), "00:01:41");  // the last good fix
    // Values near the double limit must not overflow the display's counters.
    fly(1e300, 1e300, -1e300, 1e300, 1e300, 1e300);
    ticks(3);
    // Three ticks after the last fix call, the counter reads exactly 3.
    EXPECT_EQ(situ.ticksSinceFix(), 3);
}

}  // namespace
}  // namespace corvan
