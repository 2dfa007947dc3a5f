// The situation display flying a traffic pattern to Barnstable 24: the route, the direction
// bug and the aim in the port, the mode word in the source line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "config/flight_director.hpp"
#include "config/pattern_setup.hpp"
#include "config/runway_page.hpp"
#include "config/traffic_pattern.hpp"
#include "display/flight_director_path.hpp"
#include "display/situ.hpp"
#include "gps/gps_fix.hpp"
#include "navdb/ring.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "tests/display/display_fixture.hpp"
#include "tests/rnav/rnav_fixture.hpp"
#include "tests/support/png_file.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan {
namespace {

constexpr Colour pathColour = rgb(3, 250, 4);
constexpr Colour dirbugColour = rgb(250, 120, 5);
constexpr Colour aimColour = rgb(6, 7, 250);

using test::countPixels;

class SituGuidanceTest : public test::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Adaptation& a = theAdaptation();
        a.portrait = 1;
        a.PortRange = 2;
        a.TrackAim = 1;
        a.col_path = pathColour;
        a.thick_path = 2;
        a.col_dirbug = dirbugColour;
        a.col_aim = aimColour;
        std::string pattern = (std::filesystem::temp_directory_path() / "situ-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        page = std::make_unique<NavPage>(test::RnavTest::fixtures());
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(situ.create(0, 0, 0, 470, 441, &root), 1);
        ASSERT_EQ(page->create(2, 0, 441, 470, 189, &root), 1);
        setMessageLine(&situ);
        page->load(scratch / "selfile.dat");
        setPathSource(&path);
        director.setTrafficPatternNamer(&pattern_);
        root.Show(1, 1);
    }
    void TearDown() override {
        setPathSource(nullptr);
        setMessageLine(nullptr);
        page.reset();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        DisplayTest::TearDown();
    }
    void second(flightsim::CueFollower& plane) {
        const double t = 36000 + clock++;
        situ.position(GpsFix{t, plane.latitude(), -plane.longitude(), plane.groundSpeed(),
                             plane.track(), 0, 16});
        situ.altitude(GpsAltitudeFix{t, 1, 7, plane.altitude()});
        for (int k = 0; k < 10; ++k) {
            situ.tick();
        }
        const GuidanceCues& c = director.cues();
        plane.fly({c.steering, c.speed, c.vertical}, theAdaptation().StdClimb);
    }

    std::filesystem::path scratch;
    std::unique_ptr<NavPage> page;
    Item root;
    Situ situ;
    GuidanceRoute route;
    FlightDirector director{route};
    TrafficPattern pattern_{route};
    FlightDirectorPath path{director};
    int clock = 0;
};

TEST_F(SituGuidanceTest, DownwindWithRouteBugAndAim) {
    Airport* khya = nullptr;
    ring::forEach(page->airports().head(), [&](RingLink* e) {
        if (std::string(static_cast<Airport*>(e)->ident) == "KHYA") {
            khya = static_cast<Airport*>(e);
        }
    });
    ASSERT_NE(khya, nullptr);
    // South of the field, heading north, then the runway page's downwind entry to 24.
    flightsim::CueFollower plane(41.58, -70.28, 1500, 0, 100);
    second(plane);
    RunwayPage runways(director, pattern_);
    ASSERT_TRUE(runways.open(*khya, {}));
    for (int line = 1; line < static_cast<int>(runways.shown().lines.size()); ++line) {
        if (runways.shown().lines[static_cast<size_t>(line)].rfind("24 ", 0) == 0) {
            runways.select(line);
        }
    }
    runways.setEntry(PatternEntry::downwind);
    runways.land();
    bool downwind = false;
    for (int s = 0; s < 600 && !downwind; ++s) {
        second(plane);
        // Established on the downwind: heading about 050 with the base turn ahead.
        downwind = director.announced() == "ON DOWN" &&
                   std::fabs(std::remainder(plane.heading() - 50, 360.0)) < 5 && s > 60;
    }
    ASSERT_TRUE(downwind) << director.announced();
    const Bitmap& port = *situ.port().surface();
    EXPECT_GT(countPixels(port, pathColour), 100);
    EXPECT_GT(countPixels(port, dirbugColour), 20);
    EXPECT_GT(countPixels(port, aimColour), 20);
    EXPECT_EQ(situ.text(SituElement::sourceLine).text().substr(0, 6), " LAND ");
    // The distance to the base turn stands where the navigation text stood.
    EXPECT_EQ(situ.text(SituElement::smoothingLine).text(), route.distanceText());
    EXPECT_EQ(route.distanceText().substr(route.distanceText().size() - 3), " NM");
    if (const char* folder = std::getenv("CORVAN_SHOT_DIR")) {
        test::writePng(host.screen(), std::string(folder) + "/situ-downwind.png");
    }
}

// GOTO on the situation display while a route is flown in PATH mode gives the heading bug to
// the route: the bug follows the desired track, the aircraft keeps flying the route under the
// BUG word; the next GOTO gives the bug back and the route is flown in PATH mode again.
TEST_F(SituGuidanceTest, GotoHandsTheBugToTheRouteAndBack) {
    PatternSetup setup(director, route);
    director.setPatternNamer(&setup);
    flightsim::CueFollower plane(41.58, -70.28, 1500, 0, 100);
    second(plane);
    second(plane);                                           // the first fix only sets the clock
    const GeoPoint point = pointFromDegrees(41.60, -70.18);  // about 4.7 NM east-north-east
    setup.startDirect(point);
    for (int s = 0; s < 5; ++s) {
        second(plane);
    }
    const auto gotoOnSitu = [this] {
        PanelCommand c{command::goTo, 0};
        PageId p = PageId::situ;
        situ.handle(c, p);
    };
    gotoOnSitu();
    EXPECT_EQ(director.mode(), FlightDirector::bugOnRoute);
    EXPECT_EQ(director.word(), "  BUG  ");
    EXPECT_EQ(director.tag(), "B");
    for (int s = 0; s < 60; ++s) {
        second(plane);
        EXPECT_EQ(director.announced(), "DIRECT");
    }
    EXPECT_EQ(situ.text(SituElement::sourceLine).text().substr(0, 7), "  BUG  ");
    // The bug stands on the course to the point, and the aircraft flies it.
    const GeoPoint here = pointFromDegrees(plane.latitude(), plane.longitude());
    Angle bearing = 0;
    rangebearing(here, point, bearing);
    const double toPoint = bearing / kUnitsPerDegree;
    EXPECT_NEAR(std::remainder(situ.bug() / kUnitsPerDegree - toPoint, 360.0), 0, 3);
    EXPECT_NEAR(std::remainder(plane.track() - toPoint, 360.0), 0, 3);
    gotoOnSitu();
    EXPECT_EQ(director.mode(), FlightDirector::routeMode);
    EXPECT_EQ(director.word(), " PATH ");
    // Without a route the bug is the flight director's heading reference.
    director.stop(false);
    gotoOnSitu();
    EXPECT_EQ(director.mode(), FlightDirector::bugHeading);
}

}  // namespace
}  // namespace corvan
