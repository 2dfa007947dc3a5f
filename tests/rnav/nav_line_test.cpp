/*
 * Tests NavLine, which follows one held navigation record from a position and altitude and turns
 * the result into bearing, OBS course, deviation, TO/FROM flag and needle values. Each update
 * takes the position, the altitude and an OBS mode; tick then moves the shown needle, and the
 * glide needle, toward their targets. Tests therefore call update before reading deviation and
 * tick before reading needle. The fixture places one line on the VOR database holding HYA and one
 * on the ILS database holding IBCU, both read from the shared test fixtures.
 */
#include "navdb/rnav/nav_line.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "navdb/ils_db.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/rnav/rnav_fixture.hpp"

namespace corvan {
namespace {

using test::at;

Angle degrees(double d) {
    return angleFromReal(d * kUnitsPerDegree);
}

class NavLineTest : public test::RnavTest {
  protected:
    void SetUp() override {
        RnavTest::SetUp();
        vors = std::make_unique<VorDb>(fixtures());
        ils = std::make_unique<IlsDb>(fixtures());
        vorLine.place(0, kindVor, vors.get());
        vorLine.hold(vors->lookup("HYA", 0, 0));
        ilsLine.place(0, kindIls, ils.get());
        ilsLine.hold(ils->lookup("IBCU", 0, 0));
    }
    // The cast holds because ilsLine was placed on the ILS database.
    Ils& ibcu() { return *static_cast<Ils*>(ilsLine.held()); }

    std::unique_ptr<VorDb> vors;
    std::unique_ptr<IlsDb> ils;
    NavLine vorLine;
    NavLine ilsLine;
    const GeoPoint southOfHya = at(41.5, -70.2833);
};

TEST_F(NavLineTest, ObsOffShowsNoNeedle) {
    // The first update gives the line a bearing, so the OBS can then be set 30 degrees off it;
    // with OBS off the second update still leaves deviation and needle at zero.
    vorLine.update(southOfHya, 1000, obsOff);
    vorLine.obs = vorLine.bearing + degrees(30);
    vorLine.update(southOfHya, 1000, obsOff);
    for (int i = 0; i < 10; ++i) {
        vorLine.tick();
    }
    EXPECT_EQ(vorLine.deviation, 0);
    EXPECT_EQ(vorLine.needle, 0);
    EXPECT_EQ(vorLine.obsstate, 3);
}

struct DeviationCase {
    const char* name;
    double obsMinusBearing;
    bool from;
    int32_t deviation;
};

class DeviationTest : public NavLineTest, public testing::WithParamInterface<DeviationCase> {};

TEST_P(DeviationTest, ScaledClampedAndTurnedBeyondNinetyDegrees) {
    const DeviationCase& c = GetParam();
    vorLine.update(southOfHya, 1000, obsOn);  // takes the bearing as OBS course
    // Past 90 degrees the difference is taken against the reciprocal and the flag reads FROM: 175
    // becomes -5, giving a negative value half the ten-degree case; 120 becomes -60 and stops;
    // -100 becomes 80 and stops on the other side.
    vorLine.obs = vorLine.bearing + degrees(c.obsMinusBearing);
    vorLine.update(southOfHya, 1000, obsOn);
    EXPECT_EQ(vorLine.fromflag, c.from);
    EXPECT_EQ(vorLine.deviation, c.deviation);
    for (int i = 0; i < 10; ++i) {
        vorLine.tick();
    }
    // Ten ticks bring the needle within 10 units of the deviation.
    EXPECT_LE(std::llabs(static_cast<long long>(vorLine.needle) - c.deviation), 10);
}

// OBS on scales by 4 and stops at 15 degrees either side.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviationTest,
    testing::Values(DeviationCase{"TenRight", 10, false, 4 * 119304647},
                    DeviationCase{"TwentyLeftStops", -20, false, -4 * 178956970},
                    DeviationCase{"FromSide", 120, true, -4 * 178956970},
                    DeviationCase{"FromOtherSide", -100, true, 4 * 178956970},
                    DeviationCase{"FromNearlyOnCourse", 175, true, -4 * 59652325}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(NavLineTest, DirectModeScalesByOne) {
    vorLine.update(southOfHya, 1000, obsDirect);
    vorLine.obs = vorLine.bearing + degrees(70);
    vorLine.update(southOfHya, 1000, obsDirect);
    EXPECT_FALSE(vorLine.fromflag);
    // With OBS direct the 70-degree offset still stops, but without the factor of 4 that OBS on
    // applies.
    EXPECT_EQ(vorLine.deviation, 0x7FFFFFFF / 3);
    EXPECT_EQ(vorLine.obsstate, 0);
}

TEST_F(NavLineTest, TurningTheObsPutsTheNeedleThereAtOnce) {
    vorLine.update(southOfHya, 1000, obsOn);
    const Angle before = vorLine.obs;
    vorLine.turnObs(-2);  // 4 degrees to the left
    EXPECT_EQ(static_cast<int32_t>(vorLine.obs - before), -static_cast<int32_t>(degrees(4)));
    EXPECT_EQ(vorLine.needle, vorLine.deviation);
    // The needle matches the deviation with no tick in between. A 4-degree turn under OBS on's
    // factor of 4 comes to about 16 degrees' worth of units, and it is negative because the turn
    // went left.
    EXPECT_NEAR(vorLine.needle, -4.0 * 4 * kUnitsPerDegree, 4);
}

TEST_F(NavLineTest, IlsTakesItsCourseAndScalesBySixteen) {
    // Holding an ILS sets the line's OBS from the record's course, converted from short-angle
    // units, and leaves setobs false.
    EXPECT_NEAR(ilsLine.obs / kUnitsPerDegree, ibcu().course / kShortUnitsPerDegree, 0.01);
    EXPECT_FALSE(ilsLine.setobs);
    ilsLine.update(southOfHya, 1000, obsOn);
    EXPECT_EQ(ilsLine.obsstate, 1);
    EXPECT_EQ(std::llabs(ilsLine.deviation), 16LL * (0x7FFFFFFF / 48));
}

// Within 0.1 NM only the side of the glide-slope height counts, even on the glide path.
TEST_F(NavLineTest, GlideNeedlePinnedNearTheGlideSlope) {
    for (const double away : {0.0, 0.05, 0.099}) {
        GeoPoint p = ibcu().gspos;
        move(p, {degrees(270), static_cast<float>(away)});
        // The on-path height is the glide-slope height plus the rise of a 3-degree path over the
        // distance in feet. At 0.05 NM that is about 0.0524 times 304 feet, roughly 16 feet.
        const double onPath =
            ibcu().gsvalue + std::tan(3.0 * 3.14159265358979 / 180) * away * 6076.1155;
        ilsLine.update(p, onPath + 1, obsOn);
        EXPECT_EQ(ilsLine.glidetarget, 128) << away;
        ilsLine.update(p, ibcu().gsvalue, obsOn);
        EXPECT_EQ(ilsLine.glidetarget, -128) << away;
    }
}

TEST_F(NavLineTest, GlideNeedleCentredOnThePath) {
    GeoPoint p = ibcu().gspos;
    const double nm = 3.0;
    move(p, {degrees(270), static_cast<float>(nm)});
    const double onPath = ibcu().gsvalue + std::tan(3.0 * 3.14159265358979 / 180) * nm * 6076.1155;
    ilsLine.update(p, onPath, obsOn);
    EXPECT_LE(std::abs(ilsLine.glidetarget), 2);
    // 2000 feet above the path pins the glide target at 128 with a glide step of 12, so ten ticks
    // carry the glide needle to 120.
    ilsLine.update(p, onPath + 2000, obsOn);
    EXPECT_EQ(ilsLine.glidetarget, 128);
    EXPECT_EQ(ilsLine.glidestep, 12);
    for (int i = 0; i < 10; ++i) {
        ilsLine.tick();
    }
    EXPECT_EQ(ilsLine.glide, 120);
}

TEST_F(NavLineTest, DirectOnAnIlsFliesToTheSpotThreeMilesOut) {
    ilsLine.update(southOfHya, 1000, obsDirect);
    EXPECT_EQ(ilsLine.obsstate, 2);
    EXPECT_FLOAT_EQ(ibcu().offset.dist, 3.0f);
    // Direct on an ILS puts the record's offset 3 NM out on the reciprocal of its course (the OBS
    // plus half a turn), and going back to OBS on clears it.
    EXPECT_EQ(ibcu().offset.dir, ilsLine.obs + 0x80000000u);
    ilsLine.update(southOfHya, 1000, obsOn);
    EXPECT_FLOAT_EQ(ibcu().offset.dist, 0.0f);
}

}  // namespace
}  // namespace corvan
