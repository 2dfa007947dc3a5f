/*
 * Checks the PlannerMap built from the planner's databases for a projection and a mask of show
 * bits: its symbol lists, runway outlines, ILS feathers and airport labels, and what paint sends
 * to a MapPainter. PlannerMapTest rebuilds a map of its own at a chosen scale and mask. Other
 * tests go through the view's map after resize, setCentre or setScale. The RecordingPainter keeps
 * every line, icon and text so the tests can check counts and exact pixel or geographic positions.
 * The tests also cover skipped rebuilds, scale thresholds, and the reuse of nodes through the free
 * chains when the map is rebuilt.
 */
#include "planner/map/planner_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "navdb/units.hpp"
#include "tests/planner/planner_fixture.hpp"

namespace corvan::planner {
namespace {

using test::PlannerViewTest;
using test::RecordingPainter;

// One foot in nautical miles, that is 1 / 6076.1155.
constexpr double kNmPerFoot = 0.0001643925694558606;

class PlannerMapTest : public PlannerViewTest {
  protected:
    // Rebuilds a map of its own over the view's databases at the given scale and mask.
    void build(double latScale, int mask) {
        // The view's projection is copied, so changing latScale here leaves the view as it was.
        Projection p = view->projection();
        p.latScale = latScale;
        map.rebuild(p, view->sources(), mask);
    }
    size_t count(const RecordingPainter& painter, MapIcon icon) const {
        return static_cast<size_t>(std::count_if(painter.icons.begin(), painter.icons.end(),
                                                 [&](const auto& i) { return i.icon == icon; }));
    }
    PlannerMap map;
};

TEST_F(PlannerMapTest, RebuildIsSkippedWhenNothingChangedAndForcedAfterAReset) {
    const Projection p = view->projection();
    // rebuildIfChanged returns true only when it rebuilds. That happens on the first call, on a
    // new mask or on a moved projection; the same inputs again return false.
    EXPECT_TRUE(map.rebuildIfChanged(p, view->sources(), 31));
    EXPECT_FALSE(map.rebuildIfChanged(p, view->sources(), 31));
    EXPECT_TRUE(map.rebuildIfChanged(p, view->sources(), 15));
    Projection moved = p;
    moved.leftLon += 1;
    EXPECT_TRUE(map.rebuildIfChanged(moved, view->sources(), 15));
    map.reset();
    EXPECT_EQ(map.symbols(PointedType::airport).size(), 0u);
    // After reset the map is empty, so the same projection and mask rebuild again.
    EXPECT_TRUE(map.rebuildIfChanged(moved, view->sources(), 15));
}

TEST_F(PlannerMapTest, ResizingTheViewRebuildsEvenAtTheSameSize) {
    const size_t airports = view->map().symbols(PointedType::airport).size();
    ASSERT_GT(airports, 0u);
    // The fixture already sized the view to 802 x 602; resizing to the same size must still leave
    // a full map.
    view->resize(802, 602);
    EXPECT_EQ(view->map().symbols(PointedType::airport).size(), airports);
}

TEST_F(PlannerMapTest, OutlinesAndFeathersFromTheirScaleOnLabelsFromTheirs) {
    struct Case {
        double scale;
        size_t outlines;  // KHYA 4, 2B1 1, KCQX 1 when all are in range
        size_t feathers;
        size_t labels;
    };
    // Outlines and feathers need latScale of at least 0.0001, and labels at least 0.0000125; just
    // below each threshold the count drops to zero.
    for (const Case& c : {Case{0.0001, 6, 3, 4}, Case{0.0000999999, 0, 0, 4},
                          Case{0.0000125, 0, 0, 4}, Case{0.0000124999, 0, 0, 0}}) {
        build(c.scale, 31);
        EXPECT_EQ(map.runwayOutlines().size(), c.outlines) << c.scale;
        EXPECT_EQ(map.feathers().size(), c.feathers) << c.scale;
        EXPECT_EQ(map.labels().size(), c.labels) << c.scale;
    }
}

TEST_F(PlannerMapTest, HiddenAirportsStillHaveOutlinesAndLabels) {
    // Every bit except kShowAirports is set, which removes only the airport symbols.
    build(0.0001, 31 & ~kShowAirports);
    EXPECT_EQ(map.symbols(PointedType::airport).size(), 0u);
    EXPECT_EQ(map.runwayOutlines().size(), 6u);
    EXPECT_EQ(map.labels().size(), 4u);
    build(0.0001, 0);
    EXPECT_EQ(map.feathers().size(), 3u) << "feathers do not follow the ILS bit either";
}

TEST_F(PlannerMapTest, SymbolListsFollowTheirBitsAndSkipPseudoRecords) {
    build(0.0001, kShowVors | kShowFixes);
    EXPECT_EQ(map.symbols(PointedType::vor).size(), 3u);
    EXPECT_EQ(map.symbols(PointedType::fix).size(), 14u);
    EXPECT_EQ(map.symbols(PointedType::ndb).size(), 0u);
    build(0.0001, kShowAirports);
    EXPECT_EQ(map.symbols(PointedType::airport).size(), 4u) << "no *- record";
}

TEST_F(PlannerMapTest, OnlyAnIlsWithAPositiveGsvalueGetsAGlideSlopeSymbol) {
    // IHYA has a glide slope and value 45; IBCU none; IFMH a glide slope with value 0.
    build(0.0001, kShowIls);
    RecordingPainter painter;
    map.paint(painter);
    // All three ILS get a localizer, but only IHYA, whose value is 45, gets a glide slope.
    EXPECT_EQ(count(painter, MapIcon::localizer), 3u);
    ASSERT_EQ(count(painter, MapIcon::glideSlope), 1u);
    const auto gs = std::find_if(painter.icons.begin(), painter.icons.end(),
                                 [](const auto& i) { return i.icon == MapIcon::glideSlope; });
    const GeoPoint ihyaGs{signedAngleFromReal((41 * 3600 + 40 * 60 + 15) * kUnitsPerArcSecond),
                          signedAngleFromReal(-(70 * 3600 + 16 * 60 + 30) * kUnitsPerArcSecond)};
    const MapPoint at = map.projection().windowPoint(ihyaGs);
    // The icon's top left is 8 pixels left of and above the glide slope point.
    EXPECT_EQ(gs->topLeft, (MapPoint{at.x - 8, at.y - 8}));
}

TEST_F(PlannerMapTest, AirwaysAreDrawnByTheirOwnBits) {
    struct Case {
        int mask;
        size_t segments;  // V141: 2 segments, J55: 1, T200 never
    };
    for (const Case& c : {Case{0, 0}, Case{kShowVictorAirways, 2}, Case{kShowJetAirways, 1},
                          Case{kShowVictorAirways | kShowJetAirways, 3}}) {
        build(0.00001, c.mask);  // below every scale threshold: only airway lines are drawn
        RecordingPainter painter;
        map.paint(painter);
        EXPECT_EQ(painter.lines.size(), c.segments) << c.mask;
    }
}

TEST_F(PlannerMapTest, RunwayOutlineCornersFollowTheRunway) {
    build(0.0001, 0);
    // KHYA runway 06: heading 63, 5425 x 150 ft, end displaced 300 ft.
    const GeoPoint end{signedAngleFromReal((41 * 3600 + 39 * 60 + 58) * kUnitsPerArcSecond),
                       signedAngleFromReal(-(70 * 3600 + 17 * 60 + 30) * kUnitsPerArcSecond)};
    const RunwayOutlineNode* found = nullptr;
    map.runwayOutlines().forEach([&](const RunwayOutlineNode& n) {
        // The outline is picked by its fifth corner, which lies 300 ft from the runway end, the
        // displacement.
        if (std::abs(distance(n.corners[4], end) - 300 * kNmPerFoot) < 1e-4) {
            found = &n;
        }
    });
    ASSERT_NE(found, nullptr);
    const auto& c = found->corners;
    Angle bearing = 0;
    // Corner 0 is half the 150 ft width to the left, at 63 - 90 + 360 = 333 degrees.
    EXPECT_NEAR(rangebearing(end, c[0], bearing), 75 * kNmPerFoot, 1e-4);
    EXPECT_NEAR(bearing / kUnitsPerDegree, 63 - 90 + 360, 0.5);  // left of the runway
    EXPECT_NEAR(rangebearing(c[0], c[1], bearing), 5425 * kNmPerFoot, 1e-3);
    EXPECT_NEAR(bearing / kUnitsPerDegree, 63, 0.5);
    EXPECT_NEAR(rangebearing(c[1], c[2], bearing), 150 * kNmPerFoot, 1e-4);
    // From corner 1 the outline crosses the runway at 63 + 90 = 153 degrees.
    EXPECT_NEAR(bearing / kUnitsPerDegree, 153, 0.5);
    EXPECT_NEAR(distance(c[3], end), 75 * kNmPerFoot, 1e-4);

    RecordingPainter painter;
    map.paint(painter);
    const auto outline = std::find_if(painter.lines.begin(), painter.lines.end(),
                                      [&](const auto& l) { return l[4] == found->points[4]; });
    ASSERT_NE(outline, painter.lines.end());
    // The painted outline has six points, its first repeated at the end.
    ASSERT_EQ(outline->size(), 6u);
    EXPECT_EQ(outline->front(), outline->back()) << "closed";
}

TEST_F(PlannerMapTest, FeathersOpenHalfADegreeEachSideOfTheBackCourse) {
    build(0.0001, 0);
    // IBCU: magnetic 153 with 15 W gives a true course of 138; the feather points at 318.
    const GeoPoint antenna{signedAngleFromReal((41 * 3600 + 39 * 60 + 45) * kUnitsPerArcSecond),
                           signedAngleFromReal(-(70 * 3600 + 16 * 60 + 25) * kUnitsPerArcSecond)};
    const FeatherNode* found = nullptr;
    map.feathers().forEach([&](const FeatherNode& f) {
        if (f.positions[1] == antenna) {
            found = &f;
        }
    });
    ASSERT_NE(found, nullptr);
    Angle q1 = 0;
    Angle q2 = 0;
    // Both edges of the feather run 3 nm from the antenna, half a degree either side of 318.
    EXPECT_NEAR(rangebearing(antenna, found->positions[0], q1), 3.0, 0.01);
    EXPECT_NEAR(rangebearing(antenna, found->positions[2], q2), 3.0, 0.01);
    EXPECT_NEAR(q1 / kUnitsPerDegree, 317.5, 0.05);
    EXPECT_NEAR(q2 / kUnitsPerDegree, 318.5, 0.05);
}

TEST_F(PlannerMapTest, LabelsShowTheWholeIdentifierRightOfTheAirport) {
    build(0.0001, 0);
    RecordingPainter painter;
    map.paint(painter);
    std::vector<std::string> texts;
    for (const auto& t : painter.texts) {
        texts.push_back(t.text);
    }
    // The labels are sorted, so the check does not depend on paint order.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2B1", "KCQX", "KFMH", "KHYA"}));
    const auto khya = std::find_if(painter.texts.begin(), painter.texts.end(),
                                   [](const auto& t) { return t.text == "KHYA"; });
    ASSERT_NE(khya, painter.texts.end());
    const GeoPoint position{signedAngleFromReal((41 * 3600 + 40 * 60 + 9) * kUnitsPerArcSecond),
                            signedAngleFromReal(-(70 * 3600 + 16 * 60 + 49) * kUnitsPerArcSecond)};
    const MapPoint at = map.projection().windowPoint(position);
    // The label starts 11 pixels right of the airport, on the same row.
    EXPECT_EQ(khya->at, (MapPoint{at.x + 11, at.y}));
}

// Every record whose position falls inside the window has its symbol, in the corners and in
// the far bands of a tall or a wide window too.
TEST_F(PlannerMapTest, EveryRecordInsideTheWindowIsDrawn) {
    // 41 degrees 21 minutes north, 70 degrees 17 minutes west.
    const GeoPoint southOfHome{signedAngleFromReal((41 * 3600 + 21 * 60) * kUnitsPerArcSecond),
                               signedAngleFromReal(-(70 * 3600 + 17 * 60) * kUnitsPerArcSecond)};
    struct Case {
        int width;
        int height;
        GeoPoint centre;
        double scale;
    };
    for (const Case& c :
         {Case{202, 1202, southOfHome, 0.0001}, Case{202, 1202, kHomePosition, 0.00005},
          Case{1202, 202, kHomePosition, 0.0001}, Case{1202, 202, southOfHome, 0.00005},
          Case{802, 602, kHomePosition, 0.00002}}) {
        view->setCentre(c.centre);
        view->setScale(c.scale);
        view->resize(c.width, c.height);
        const PlannerMap& shown = view->map();
        const Projection& p = shown.projection();
        for (int i = 0; i < kPointedTypes; ++i) {
            const auto type = static_cast<PointedType>(i);
            std::vector<MapPoint> drawn;
            shown.symbols(type).forEach([&](const SymbolNode& s) { drawn.push_back(s.at); });
            navaid& database = *view->sources().database(type);
            // A range of 1e6 walks every record. Each record that is not a pseudo record and falls
            // inside the window must have a symbol at exactly its pixel.
            forEachFrom(database, database.sortbyrange(c.centre, 1e6), [&](const NavRecord& r) {
                const MapPoint at = p.windowPoint(r.pos);
                if (isPseudo(r) || at.x < 0 || at.y < 0 || at.x >= c.width || at.y >= c.height) {
                    return;
                }
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), at), drawn.end())
                    << r.ident << " in " << c.width << " x " << c.height << " at " << c.scale;
            });
        }
    }
}

TEST_F(PlannerMapTest, RebuildingReusesNodesThroughTheFreeChains) {
    // Mask 127 sets the seven low bits.
    build(0.0001, 127);
    const size_t allocated = map.nodesAllocated();
    ASSERT_GT(allocated, 0u);
    // Rebuilding alternately full and empty must take every node from the free chains, so the
    // allocated count stays the same.
    for (int i = 0; i < 3; ++i) {
        build(0.0001, 127);
        build(0.0001, 0);
    }
    EXPECT_EQ(map.nodesAllocated(), allocated);
}

TEST_F(PlannerMapTest, PaintDrawsTheCentreCrossLast) {
    RecordingPainter painter;
    view->paint(painter);
    ASSERT_GE(painter.lines.size(), 2u);
    const auto& across = painter.lines[painter.lines.size() - 2];
    const auto& down = painter.lines.back();
    // Each arm reaches 10 pixels either way from (401, 301), the centre of the 800 x 600 map
    // inside its one-pixel border.
    EXPECT_EQ(across, (std::vector<MapPoint>{{391, 301}, {411, 301}}));
    EXPECT_EQ(down, (std::vector<MapPoint>{{401, 291}, {401, 311}}));
}

}  // namespace
}  // namespace corvan::planner
