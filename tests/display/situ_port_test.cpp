/*
 * Tests the situation display's port: the speed scale behind its rim, the wind arrow and
 * present-speed circle that appear only inside that rim, the clamp on the symbol offset, and the
 * smoothing line. It also tests the sky view's satellite dots. Drawing is checked by counting
 * pixels of colours set into the adaptation, so each count can be traced to one kind of symbol.
 */
#include <gtest/gtest.h>

#include "display/situ_port.hpp"
#include "display/sky_view.hpp"
#include "tests/display/situ_fixture.hpp"

namespace corvan {
namespace {

using test::SituTest;

using test::countPixels;

TEST(SituPortSpeeds, FullSpeedPutsNeverExceedAtEightyFivePercent) {
    // The adaptation is shared global state, so it is saved and put back to keep later tests
    // unaffected.
    Adaptation saved = theAdaptation();
    SituPort port;
    port.setSpeeds();
    // Full speed is the never-exceed speed over 0.85, so 192.94 x 0.85 gives 164 at the 85 percent
    // mark.
    EXPECT_NEAR(port.fullSpeed(), 192.94, 0.005);
    EXPECT_DOUBLE_EQ(port.fraction(SituPort::ne), 0.85);
    // At 0.669 of 192.94, the no mark falls at about 129.
    EXPECT_NEAR(port.fraction(SituPort::no), 0.669, 0.0005);
    theAdaptation() = saved;
}

class SituPortTest : public SituTest {
  protected:
    // These odd colours are used by nothing else on the page, so pixel counts single out the wind
    // pen and the speed pen.
    static constexpr Colour windColour = rgb(1, 2, 250);
    static constexpr Colour speedColour = rgb(250, 3, 4);
    void SetUp() override {
        SituTest::SetUp();
        theAdaptation().portrait = 1;
        theAdaptation().col_wind = windColour;
        theAdaptation().col_speed = speedColour;
        createSitu();
    }
    // Rendering before reading the surface makes each count reflect the state set just before the
    // call.
    const Bitmap& drawn() {
        situ.port().render(0);
        return *situ.port().surface();
    }
};

TEST_F(SituPortTest, NoWindArrowWhenTooWeakOrBeyondTheRim) {
    // Only pixels beyond this baseline count as the wind arrow.
    const int ladderOnly = countPixels(drawn(), windColour);  // the climb ladder shares the pen
    situ.wind().mode = SituWind::manual;
    // A wind of 0.1 is too weak to draw an arrow.
    situ.wind().vector.dist = 0.1f;
    EXPECT_EQ(countPixels(drawn(), windColour), ladderOnly);
    situ.wind().vector.dist = 200.0f;  // above full speed, 192.94
    EXPECT_EQ(countPixels(drawn(), windColour), ladderOnly);
    situ.wind().vector.dist = 40.0f;
    // More than 20 extra pixels means a real arrow rather than a stray dot.
    EXPECT_GT(countPixels(drawn(), windColour), ladderOnly + 20);
    situ.wind().mode = SituWind::none;
    EXPECT_EQ(countPixels(drawn(), windColour), ladderOnly);
}

TEST_F(SituPortTest, PresentSpeedCircleOnlyWithinTheRim) {
    // The first fix only sets the clock, so a second fix is needed before speed is estimated.
    SituTest::fly(100, 42, 71, 0, 0, 3000);
    // 150 / 192.94 is about 0.78 of the rim, so the circle is drawn.
    SituTest::fly(101, 42, 71, 150, 0, 3000);
    ticks(10);
    EXPECT_GT(countPixels(drawn(), speedColour), 100);
    // 260 / 192.94 is about 1.35.
    SituTest::fly(102, 42, 71, 260, 0, 3000);  // a fraction above 1
    // Ten ticks let the smoothed speed estimate move past 1 before drawing.
    ticks(10);
    EXPECT_GT(situ.estimates().speedFraction.value, 1);
    EXPECT_EQ(countPixels(drawn(), speedColour), 0);
}

TEST_F(SituPortTest, SymbolOffsetStopsAtAQuarter) {
    SituPort& port = situ.port();
    port.setSymbolOffset(0.24);
    // moveSymbol takes dots and adds them as a share of the port height.
    port.moveSymbol(2);
    EXPECT_DOUBLE_EQ(port.symbolOffset(), 0.24 + 2.0 / port.height());
    port.setSymbolOffset(0.249);
    port.moveSymbol(2);
    // 0.249 plus 2 dots would pass 0.25, so the offset stops at the quarter.
    EXPECT_DOUBLE_EQ(port.symbolOffset(), 0.25);
    port.moveSymbol(600);
    EXPECT_DOUBLE_EQ(port.symbolOffset(), 0.25);
    // The clamp is symmetric, so a large move down stops at -0.25.
    port.moveSymbol(-2000);
    EXPECT_DOUBLE_EQ(port.symbolOffset(), -0.25);
}

TEST_F(SituPortTest, SmoothingLineShowsTheFactorAtFullOffset) {
    // At full offset the port shows the smoothing factor line.
    situ.port().setSymbolOffset(0.25);
    SituTest::fly(100, 42, 71, 90, 0, 3000);
    SituTest::fly(101, 42, 71, 90, 0, 3000);
    // Three fixes with no ticks between them leave the update factor at 0.1, the value the line
    // shows.
    SituTest::fly(102, 42, 71, 90, 0, 3000);
    EXPECT_EQ(situ.text(SituElement::smoothingLine).text(), "0.100");
}

class SkyViewTest : public SituTest {
  protected:
    void SetUp() override {
        SituTest::SetUp();
        theAdaptation().portrait = 1;
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        // The 201 x 201 view puts the sky's centre at the pixel (101, 101) checked below.
        ASSERT_EQ(sky.create(9, 0, 0, 201, 201, &root), 1);
        sky.Show(1, 1);
    }
    SkyView sky;
};

TEST_F(SkyViewTest, EmptySlotsShowTheBareSky) {
    SatelliteTable table;
    sky.setSatellites(&table);
    sky.render(0);
    const Bitmap& b = *sky.surface();
    // With no satellites there are no green or red dots, and the centre is plain sky.
    EXPECT_EQ(countPixels(b, rgb(0, 235, 0)) + countPixels(b, rgb(235, 0, 0)), 0);
    EXPECT_EQ(b.pixel(101, 101), theAdaptation().col_sky);
}

TEST_F(SkyViewTest, LevelZeroIsADotOfRadiusTwo) {
    SatelliteTable table;
    // Elevation 90 puts this satellite at the centre.
    table.satellitesInView("3,1,11,05,90,000,00");   // overhead, no signal
    // Elevation 0 at azimuth 90 puts this one at the right-hand edge.
    table.satellitesInView("3,2,11,07,00,090,45*");  // on the eastern horizon, level 9
    table.satellitesInUse("A,3,07,,,,,,,,,,,");
    sky.setSatellites(&table);
    sky.render(0);
    const Bitmap& b = *sky.surface();
    // Radius 2 with a black pen of 2: the whole dot is outline.
    EXPECT_EQ(b.pixel(101, 101), rgb(0, 0, 0));
    EXPECT_EQ(b.pixel(101, 105), theAdaptation().col_sky);
    EXPECT_EQ(b.pixel(201 - 6, 101), rgb(0, 235, 0));  // in use: green, 11 dots round
}

}  // namespace
}  // namespace corvan
