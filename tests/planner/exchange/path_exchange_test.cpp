// Paths planned on the desktop are flown in the cockpit: the planner's files load on the
// flight path page, and the page's files open in the planner, with the same waypoints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "planner/map/planner_view.hpp"
#include "tests/config/flight_path_fixture.hpp"

namespace corvan::planner {
namespace {

struct Point {
    int kind;
    std::string ident;
    float altitude;
    bool operator==(const Point&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << p.kind << " " << p.ident << " " << p.altitude;
}

std::vector<Point> points(const FlightPath& path) {
    std::vector<Point> found;
    for (int i = 0; i < path.count(); ++i) {
        found.push_back({path.at(i).kind, path.at(i).record()->ident, path.at(i).altitude});
    }
    return found;
}

// The planner over its own copy of the demo database, as a second program would be.
class PathExchangeTest : public test::FlightPathFixture {
  protected:
    void SetUp() override {
        FlightPathFixture::SetUp();
        planner = std::make_unique<PlannerView>(
            loadPlannerDatabases(std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata"),
            "notes01.txt");
        planner->start();
        planner->resize(802, 602);
        planner->setCorvanFolder(std::filesystem::current_path());
    }
    void TearDown() override {
        planner.reset();
        FlightPathFixture::TearDown();
    }

    // A left click on the record's symbol in the click action given.
    void click(int action, int pointed, PointedType type, const std::string& ident) {
        planner->execute(action);
        planner->execute(pointed);
        const navaid* db = planner->sources().database(type);
        const NavRecord* r = find(*const_cast<navaid*>(db), ident);
        ASSERT_NE(r, nullptr) << ident;
        const MapPoint at = planner->projection().windowPoint(r->pos);
        planner->leftClick(at.x, at.y);
    }

    std::unique_ptr<PlannerView> planner;
};

TEST_F(PathExchangeTest, APathBuiltInThePlannerLoadsOnTheFlightPathPage) {
    click(kAddWaypoint, kSelectAirport, PointedType::airport, "KHYA");
    click(kAddWaypoint, kSelectAirport, PointedType::airport, "KFMH");
    click(kAddWaypoint, kSelectNdb, PointedType::ndb, "HY");
    click(kDeleteWaypoint, kSelectAirport, PointedType::airport, "KFMH");
    planner->selectWaypoint(1);
    click(kInsertWaypoint, kSelectFix, PointedType::fix, "10990");
    const std::vector<Point> planned{{0, "KHYA", 0}, {3, "10990", 0}, {2, "HY", 0}};
    ASSERT_EQ(points(planner->path().path()), planned);
    ASSERT_TRUE(planner->savePath(planner->configFolder() / "TRIP.pth"));

    theAdaptation().PathData = "TRIP";
    page.start(khyaPosition());
    EXPECT_EQ(points(page.path()), planned);
}

TEST_F(PathExchangeTest, APathSavedOnTheFlightPathPageOpensInThePlanner) {
    page.start(khyaPosition());
    add(0, "KFMH", 2500);
    add(1, "MVY", 4500);
    add(3, "10990", 3000);
    add(4, "IHYA", 1500);
    theAdaptation().PathData = "BACK";
    send(15);  // SAVE from the saved-files page
    const std::vector<Point> flown = points(page.path());

    planner->openPath(planner->configFolder() / "BACK.pth");
    EXPECT_EQ(points(planner->path().path()), flown);
    EXPECT_EQ(planner->path().count(), 4);
    // And written back by the planner, the page reads it unchanged.
    ASSERT_TRUE(planner->savePath(planner->configFolder() / "BACK.pth"));
    page.path().clear();
    send(17, 5);  // LOAD
    EXPECT_EQ(points(page.path()), flown);
}

}  // namespace
}  // namespace corvan::planner
