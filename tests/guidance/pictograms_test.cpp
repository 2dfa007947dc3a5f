/*
 * Checks the step lists that draw each pattern's pictogram and how pictograms are found. shapes()
 * pairs every drawing with its name and the unit direction of its first segment. The first test
 * checks each list's form, reach and opening direction. The second requires a distinct object per
 * pattern. The third ties the lookup by name and each pattern class's pictogram() to the same
 * objects.
 */
#include "guidance/pictograms.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "guidance/holding_pattern.hpp"
#include "guidance/ils_pattern.hpp"
#include "guidance/track_search_pattern.hpp"

namespace corvan {
namespace {

using Drawing = std::vector<PictogramStep>;

// What each pattern's drawing starts with: the way it is first flown (x to the right, y up
// along the pattern's direction).
struct Shape {
    const char* name;
    // Held by reference, so the tests compare drawings by address, not by their steps.
    const Drawing& drawing;
    // Unit vector of the first segment, from step 0 to step 1.
    double firstX, firstY;
};

std::vector<Shape> shapes() {
    return {
        {"HOLDING", pictogram::racetrack(), 0, 1},  // inbound, up to the fix
        {"ILS", pictogram::ilsApproach(), 0, -1},   // out from the final approach point
        {"TRACKLINE", pictogram::trackline(), 0, 1},
        {"PARALLEL TRACK", pictogram::parallelTrack(), 0, 1},  // legs along the direction
        {"CREEPING LINE", pictogram::creepingLine(), 1, 0},    // legs across it
        {"SQUARE", pictogram::expandingSquare(), 0, 1},
        {"SECTOR", pictogram::sector(), 0, 1},
    };
}

TEST(Pictograms, EveryPatternIsDrawnWithinReachAndHeadsItsWay) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        const Drawing& d = s.drawing;
        // A moveTo, at least one more point and the end marker; d[1] is read below.
        ASSERT_GE(d.size(), 3U);
        EXPECT_EQ(d.front().op, PictogramStep::moveTo);
        EXPECT_EQ(d.back().op, PictogramStep::end);
        // Stops before the last step, so only the end marker may be end, and its coordinates are
        // not checked against reach.
        for (size_t i = 0; i + 1 < d.size(); ++i) {
            EXPECT_NE(d[i].op, PictogramStep::end) << "step " << i;
            EXPECT_LE(std::hypot(d[i].x, d[i].y), pictogram::reach) << "step " << i;
        }
        // The first segment normalized: a step from (0, 0) to (0, 2) gives (0, 1), which must
        // match firstX, firstY.
        const double dx = d[1].x - d[0].x;
        const double dy = d[1].y - d[0].y;
        const double length = std::hypot(dx, dy);
        ASSERT_GT(length, 0);
        EXPECT_NEAR(dx / length, s.firstX, 1e-9);
        EXPECT_NEAR(dy / length, s.firstY, 1e-9);
    }
}

TEST(Pictograms, NoTwoPatternsLookAlike) {
    const std::vector<Shape> all = shapes();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Compares addresses only, so each pattern function must return its own Drawing
            // object.
            EXPECT_NE(&all[i].drawing, &all[j].drawing) << all[i].name << " " << all[j].name;
        }
    }
}

TEST(Pictograms, PatternsAreDrawnByTheirNames) {
    for (const Shape& s : shapes()) {
        // ILS is not looked up by name; its drawing is checked through IlsPattern below.
        if (std::string(s.name) != "ILS") {
            EXPECT_EQ(&pictogram::forName(s.name), &s.drawing) << s.name;
        }
    }
    // Unknown names, and the base Pattern, fall back to the straight line.
    EXPECT_EQ(&pictogram::forName("UNKNOWN"), &pictogram::straightLine());
    EXPECT_EQ(&Pattern().pictogram(), &pictogram::straightLine());

    PatternContext context;
    EXPECT_EQ(&HoldingPattern(context).pictogram(), &pictogram::racetrack());
    EXPECT_EQ(&IlsPattern(context).pictogram(), &pictogram::ilsApproach());
    EXPECT_EQ(&TrackSearchPattern(TrackSearchPattern::creepingLine, context).pictogram(),
              &pictogram::creepingLine());
    EXPECT_EQ(&TrackSearchPattern(TrackSearchPattern::parallelTrack, context).pictogram(),
              &pictogram::parallelTrack());
}

}  // namespace
}  // namespace corvan
