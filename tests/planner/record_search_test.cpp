/*
 * Checks the record index behind the map against a reference search that sorts every record by
 * range. The index and the reference must find the same records for each pointed type and the same
 * airway points, in nearest-first order. A map rebuilt from the reference's results must draw the
 * same icons, texts and lines. Each test builds a world of navigation data in its own temporary
 * folder, loads it into a view with both airway toggles executed, and compares at many centres and
 * scales.
 */
#include "planner/map/record_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "navdb/units.hpp"
#include "planner/map/planner_view.hpp"
#include "tests/planner/planner_fixture.hpp"
#include "tests/planner/reference_search.hpp"
#include "tests/planner/world_fixture.hpp"

namespace corvan::planner {
namespace {

using test::RecordingPainter;

// Converts decimal degrees to the signed angle units that `GeoPoint` holds.
GeoPoint at(double latDegrees, double lonDegrees) {
    return {signedAngleFromReal(latDegrees * kUnitsPerDegree),
            signedAngleFromReal(lonDegrees * kUnitsPerDegree)};
}

// Sorts copies by pointer value, so two searches are compared as sets whatever order they return.
std::vector<NavRecord*> sorted(std::span<NavRecord* const> records) {
    std::vector<NavRecord*> copy(records.begin(), records.end());
    std::sort(copy.begin(), copy.end());
    return copy;
}

// What a painter was asked to draw, in an order of its own.
struct Drawn {
    std::vector<std::tuple<int, int, int>> icons;
    std::vector<std::tuple<int, int, std::string>> texts;
    std::vector<std::vector<std::pair<int, int>>> lines;
    bool operator==(const Drawn&) const = default;
};

// Paints the map into a recorder and sorts each list of drawn items, so two maps drawn in
// different orders still compare equal.
Drawn drawn(const PlannerMap& map) {
    RecordingPainter painter;
    map.paint(painter);
    Drawn d;
    for (const auto& i : painter.icons) {
        d.icons.emplace_back(i.topLeft.x, i.topLeft.y, static_cast<int>(i.icon));
    }
    for (const auto& t : painter.texts) {
        d.texts.emplace_back(t.at.x, t.at.y, t.text);
    }
    for (const auto& l : painter.lines) {
        auto& line = d.lines.emplace_back();
        for (const MapPoint& p : l) {
            line.emplace_back(p.x, p.y);
        }
    }
    std::sort(d.icons.begin(), d.icons.end());
    std::sort(d.texts.begin(), d.texts.end());
    std::sort(d.lines.begin(), d.lines.end());
    return d;
}

class RecordSearchTest : public ::testing::Test {
  protected:
    RecordSearchTest() {
        // The folder name joins the run's random seed and the test name, so separate tests and
        // runs do not share files.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("planner-world-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        test::WorldFixture world(folder_ / "faadata");
        view = std::make_unique<PlannerView>(loadPlannerDatabases(folder_ / "faadata"),
                                             folder_ / "notes01.txt");
        view->start();
        view->execute(kVictorAirways);
        view->execute(kJetAirways);
        view->resize(1920, 1000);
    }
    ~RecordSearchTest() override {
        // The view is destroyed before the folder it was loaded from is removed.
        view.reset();
        std::filesystem::remove_all(folder_);
    }

    std::unique_ptr<PlannerView> view;

  private:
    std::filesystem::path folder_;
};

// The index finds and the map draws exactly what sorting every record by range found and
// drew: at home and at the widest scale, near both poles, across the 180th meridian.
TEST_F(RecordSearchTest, FindsAndDrawsWhatTheNearestFirstSortDid) {
    struct Case {
        GeoPoint centre;
        double scale;
    };
    // The cases cover home at every scale, spots near both poles, and centres on both sides of the
    // 180th meridian.
    const Case cases[] = {
        {kHomePosition, kInitialScale},     {kHomePosition, 0.0000125},
        {kHomePosition, kMinimumScale},     {kHomePosition, kMaximumScale},
        {at(89.0, 0.0), kInitialScale},     {at(89.0, 0.0), kMinimumScale},
        {at(88.9, 150.2), 0.00005},         {at(-88.8, 120.0), 0.0000125},
        {at(0.0, 180.0), kInitialScale},    {at(0.1, -179.98), 0.00001},
        {at(65.0, -179.9), 0.0000125},      {at(65.0, 179.95), 0.00005},
        {at(-30.0, 179.95), kMinimumScale}, {at(-30.0, -179.99), 0.0002},
    };
    test::ReferenceSearch reference;
    size_t everFound = 0;
    for (const Case& c : cases) {
        view->setCentre(c.centre);
        view->setScale(c.scale);
        view->recompute();
        const std::string where = std::to_string(c.centre.lat / kUnitsPerDegree) + " " +
                                  std::to_string(c.centre.lon / kUnitsPerDegree) + " at " +
                                  std::to_string(c.scale);
        const MapSources& found = view->sources();
        // The reference searches the same sources with the view's own centre and radius, so only
        // the search method differs.
        const MapSources old = reference.run(found, view->centre(), view->radiusNm());
        for (int i = 0; i < kPointedTypes; ++i) {
            const auto type = static_cast<PointedType>(i);
            const auto records = found.found(type);
            everFound += records.size();
            EXPECT_EQ(sorted(records), sorted(old.found(type))) << where << " type " << i;
            // Nearest first, by the distances the sort just stored.
            EXPECT_TRUE(std::is_sorted(
                records.begin(), records.end(),
                [](const NavRecord* a, const NavRecord* b) { return a->dist < b->dist; }))
                << where << " type " << i;
        }
        EXPECT_EQ(sorted(found.airwayPoints), sorted(old.airwayPoints)) << where;
        PlannerMap oldMap;
        // Rebuilds a map from the reference's results with the view's projection and type mask,
        // for comparing drawings.
        oldMap.rebuild(view->projection(), old, view->typeMask());
        EXPECT_TRUE(drawn(view->map()) == drawn(oldMap)) << where;
    }
    // More than a thousand records must be found over all cases, so the comparisons never pass on
    // empty results.
    EXPECT_GT(everFound, 1000u);
}

// Records that come and go with derived points, and offsets that move them, are found as
// the sort finds them: the index follows the database.
TEST_F(RecordSearchTest, FollowsRecordsMadeMovedAndDroppedInTheDatabase) {
    navaid& fixes = *view->sources().database(PointedType::fix);
    const NavRecord* nearest = view->sources().found(PointedType::fix).front();
    // Looks up the nearest fix in the database and adds one holder to it before its offset is
    // changed.
    NavRecord* held = fixes.lookup(nearest->ident, 0, 0);
    ++held->holders;
    test::ReferenceSearch reference;
    const auto check = [&](const char* step) {
        view->recompute();
        const MapSources old = reference.run(view->sources(), view->centre(), view->radiusNm());
        EXPECT_EQ(sorted(view->sources().found(PointedType::fix)),
                  sorted(old.found(PointedType::fix)))
            << step;
    };
    // Each offset change is followed by a recompute and a fresh reference search. The index must
    // match the reference after a derived point is made, moved 3000 NM away and dropped.
    fixes.setoffset(held, 30, 0);  // a derived point 30 NM north
    check("derived");
    fixes.setoffset(held, 3000, 0);  // moved far out of range
    check("moved");
    fixes.setoffset(held, 0, 0);  // dropped again
    check("dropped");
}

}  // namespace
}  // namespace corvan::planner
