/*
 * Checks the trackline pattern against a fake path of points laid out in nautical miles: the width
 * and length knob rules, the leg ids it writes into a guidance route on start(), and the labels it
 * gives those legs as they are flown. FakePath holds points[0] as the start of the current leg and
 * each later point as a waypoint. TracklineTest resets the adaptation before each test so every
 * test starts from the default adaptation. Each test builds a Trackline over the fixture's path
 * and route, sets its knobs, and calls start() before reading the route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "guidance/leg_id.hpp"
#include "guidance/trackline.hpp"

namespace corvan {
namespace {

// One NM north is a minute of latitude, and east offsets are divided by cos(41.5°) so they stay in
// NM: at(0, 5) lies 5/60/0.749 ≈ 0.111 degrees east of 70 W.
GeoPoint at(double northNm, double eastNm) {
    return pointFromDegrees(41.5 + northNm / 60,
                            -70.0 + eastNm / 60 / std::cos(41.5 * 3.14159265358979 / 180));
}

// A path of points given in NM; the current leg is the first.
struct FakePath : TracklinePath {
    // Needs at least two entries: waypointCount is the size less one, and waypoint(k) reads
    // points[k + 1].
    std::vector<GeoPoint> points;  // [0] the start point
    int current = 0;
    int currentLeg() const override { return current; }
    int waypointCount() const override { return static_cast<int>(points.size()) - 1; }
    GeoPoint legStart(int index) const override { return points[static_cast<size_t>(index)]; }
    GeoPoint waypoint(int index) const override { return points[static_cast<size_t>(index) + 1]; }
    // The W-plus-index idents are the names the label and direction checks expect.
    std::string ident(int index) const override { return "W" + std::to_string(index); }
    double altitude(int) const override { return 2000; }
};

class TracklineTest : public ::testing::Test {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }
    // The ids of the route's waypoints in order.
    std::vector<int> ids() const {
        std::vector<int> all;
        for (const GuidanceRoute::Leg& leg : route.legs()) {
            all.push_back(leg.id);
        }
        return all;
    }
    FakePath path;
    GuidanceRoute route;
};

TEST_F(TracklineTest, KnobRules) {
    // Three legs of 5 NM each: east, north, east.
    path.points = {at(0, 0), at(0, 5), at(5, 5), at(5, 10)};
    Trackline t(path, route);
    const double width = t.width();
    // A negative step of any size gives the mirrored width, and a positive step gives back the
    // original, so the steps choose a side rather than scale.
    t.changeWidth(-3);
    EXPECT_EQ(t.width(), -width);
    t.changeWidth(2);
    EXPECT_EQ(t.width(), width);
    EXPECT_EQ(t.name(), "TRACKLINE");
    // A large negative step holds the count at zero. Then only the current leg is counted, so the
    // length is 5.0 and the direction names W0. A step of 5 stops at 2, the legs left in the path,
    // so the length is 15.0 and the direction names W2.
    t.changeLength(-2000);
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.lengthText(), " 5.0");
    EXPECT_EQ(t.directionText(0), " W0");
    t.changeLength(5);
    EXPECT_EQ(t.count(), 2);  // no more legs in the path
    EXPECT_EQ(t.lengthText(), "15.0");
    EXPECT_EQ(t.directionText(0), " W2");
}

// Right offset: a right corner gives one point on its bisector, a left corner two points
// (the second unannounced); a left offset the other way round.
TEST_F(TracklineTest, CornersKeepTheOffsetSide) {
    // The route runs out to the last waypoint, reverses, and comes back through the same corners
    // to the start. Reversing swaps each corner's turn direction, so a corner that gave one point
    // outbound gives two on the way back.
    path.points = {at(0, 0), at(0, 5), at(-5, 5), at(-5, 10)};  // east, right turn, left turn
    Trackline right(path, route);
    right.changeLength(-2000);
    right.changeLength(2);
    right.start();
    EXPECT_EQ(ids(), (std::vector<int>{-21, -22, -23, -11, -24, LegId::reversal, -23, -22,
                                       LegId::auxiliary, -21}));
    Trackline left(path, route);
    left.changeWidth(-1);
    left.changeLength(-2000);
    left.changeLength(2);
    left.start();
    EXPECT_EQ(ids(), (std::vector<int>{-21, -22, LegId::auxiliary, -23, -24, LegId::reversal, -23,
                                       LegId::auxiliary, -22, -21}));
}

// The reversal label is given once, and it moves the route from phase 1 to phase 0. After it,
// idents are marked with \x11, and finished runs only when the start point is labelled with
// approaching false; a W0 label with approaching false does not end it.
TEST_F(TracklineTest, Labels) {
    path.points = {at(0, 0), at(0, 5), at(5, 5)};
    Trackline t(path, route);
    int ended = 0;
    t.finished = [&] { ++ended; };
    t.start();
    EXPECT_EQ(route.phase(), 1);
    EXPECT_EQ(t.legLabel(-22, true, true), "TO W0");
    EXPECT_EQ(t.legLabel(-23, false, true), "AT W1");
    EXPECT_EQ(t.legLabel(LegId::auxiliary, true, true), "");
    EXPECT_EQ(t.legLabel(LegId::reversal, true, true), "REVERSE");
    EXPECT_EQ(route.phase(), 0);
    EXPECT_EQ(t.legLabel(LegId::reversal, true, true), "");  // once
    EXPECT_EQ(t.legLabel(-22, true, true), "TO \x11W0");
    t.legLabel(-22, false, true);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(t.legLabel(-21, false, true), "AT \x11START");
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace corvan
