#include "display/pattern_picture.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "guidance/pictograms.hpp"
#include "guidance/route_point.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::countPixels;
using test::DisplayTest;

constexpr Colour ink = rgb(0, 0, 0);

// A picture of 120 x 80 (not square, so that a swapped width and height shows) on a root.
class PatternPictureTest : public DisplayTest {
  protected:
    void make(int portrait) {
        theAdaptation().portrait = portrait;
        ASSERT_EQ(root.create(0, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(picture.create(0, 0, 0, 120, 80, &root), 1);
        picture.Show(1, 0);
    }
    const Bitmap& drawn() {
        picture.refresh();
        return *picture.surface();
    }
    Item root;
    PatternPicture picture;
    PatternContext pattern;
};

TEST_F(PatternPictureTest, EmptyTableLeavesThePanelGrey) {
    for (int portrait : {1, 0}) {
        SCOPED_TRACE(portrait);
        Item freshRoot;
        PatternPicture fresh;
        theAdaptation().portrait = portrait;
        ASSERT_EQ(freshRoot.create(0, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(fresh.create(0, 0, 0, 120, 80, &freshRoot), 1);
        fresh.Show(1, 0);
        // A drawing replaced by the empty table (only its end step) is gone too.
        fresh.setPicture(&pattern, {{PictogramStep::moveTo, -1, 0}, {PictogramStep::drawTo, 1, 0}},
                         1.0);
        fresh.setPicture(&pattern, {{}}, 1.0);
        fresh.refresh();
        const Bitmap& s = *fresh.surface();
        EXPECT_EQ(countPixels(s, shade(2)), s.width() * s.height());
    }
}

// One unit from the centre along the direction: 20 pixels, turned clockwise, lines
// excluding their end point; the turned display puts the logical (x, y) at (y, 120 - x).
TEST_F(PatternPictureTest, TurnsClockwiseByTheDirectionTwentyPixelsPerUnit) {
    struct Row {
        double degrees;
        int portrait;
        int midX, midY;  // a pixel half-way along the line, on the surface
        int endX, endY;  // the end point, not drawn
    };
    for (const Row& r :
         {Row{0, 1, 60, 30, 60, 20}, Row{90, 1, 70, 40, 80, 40}, Row{180, 1, 60, 50, 60, 60},
          Row{270, 1, 50, 40, 40, 40}, Row{0, 0, 30, 60, 20, 60}, Row{90, 0, 40, 50, 40, 40}}) {
        SCOPED_TRACE(testing::Message() << r.degrees << " degrees, portrait " << r.portrait);
        Item freshRoot;
        PatternPicture fresh;
        theAdaptation().portrait = r.portrait;
        ASSERT_EQ(freshRoot.create(0, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(fresh.create(0, 0, 0, 120, 80, &freshRoot), 1);
        fresh.Show(1, 0);
        pattern.direction = angleFromReal(r.degrees * kGuidanceUnitsPerDegree);
        // (0, 2) at scale 0.5 is one unit up; the steps after the end step are not drawn.
        fresh.setPicture(&pattern,
                         {{PictogramStep::moveTo, 0, 0},
                          {PictogramStep::drawTo, 0, 2},
                          {},
                          {PictogramStep::drawTo, 3, 3}},
                         0.5);
        fresh.refresh();
        const Bitmap& s = *fresh.surface();
        EXPECT_EQ(s.width(), r.portrait != 0 ? 120 : 80);
        EXPECT_EQ(s.pixel(r.midX, r.midY), ink);
        EXPECT_NE(s.pixel(r.endX, r.endY), ink);
        EXPECT_EQ(countPixels(s, ink), 20);
    }
}

TEST_F(PatternPictureTest, FollowsTheDirectionAtEveryDraw) {
    make(1);
    picture.setPicture(&pattern, {{PictogramStep::moveTo, 0, 0}, {PictogramStep::drawTo, 0, 1}, {}},
                       1.0);
    EXPECT_EQ(drawn().pixel(60, 30), ink);
    pattern.direction = kQuarterCircle;
    EXPECT_NE(drawn().pixel(60, 30), ink);
    EXPECT_EQ(drawn().pixel(70, 40), ink);
}

// Every pattern's pictogram as the setup page draws it, a row of four and a row of three
// turned by 30 degrees: the shapes a pilot tells apart at a glance.
TEST_F(PatternPictureTest, EveryPatternAtAGlance) {
    theAdaptation().portrait = 1;
    ASSERT_EQ(root.create(0, 0, 0, 640, 320, nullptr), 1);
    const std::vector<PictogramStep>* drawings[] = {
        &pictogram::racetrack(),     &pictogram::ilsApproach(), &pictogram::creepingLine(),
        &pictogram::parallelTrack(), &pictogram::sector(),      &pictogram::expandingSquare(),
        &pictogram::trackline()};
    PatternContext upright;
    PatternContext turned;
    turned.direction = angleFromReal(30 * kGuidanceUnitsPerDegree);
    PatternPicture pictures[7];
    for (int i = 0; i < 7; ++i) {
        PatternPicture& p = pictures[i];
        ASSERT_EQ(p.create(0, 160 * (i % 4), 160 * (i / 4), 160, 160, &root), 1);
        p.setPicture(i < 4 ? &upright : &turned, *drawings[i], 0.06);
        p.Show(1, 0);
        p.refresh();
    }
    test::compareWithGolden(host.screen(), "tests/display/golden", "pattern_pictograms");
}

}  // namespace
}  // namespace corvan
