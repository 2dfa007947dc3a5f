/*
 * Tests for the planner's flight-path editing through the view fixture: adding, inserting and
 * deleting waypoints with clicks, the pick distance, saving and reopening paths, the leg table,
 * and how the cockpit's settings files set cruise speed and path name. The same file also covers
 * wheel zoom, panning, find-by-identifier and track display. Most tests pick a select command
 * first, then a click command, then click at the window point where the fixture drew a symbol
 * (`drawnAt`). That order matters because the select command decides which kind of record a click
 * may take.
 */
#include "planner/map/planner_path.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "navdb/units.hpp"
#include "planner/map/corvan_settings.hpp"
#include "tests/planner/planner_fixture.hpp"

namespace corvan::planner {
namespace {

using test::PlannerViewTest;

// Lists the path's identifiers in order by reading each waypoint's record, so whole paths can be
// compared in a single assertion.
std::vector<std::string> idents(const PlannerPath& path) {
    std::vector<std::string> names;
    for (int i = 0; i < path.count(); ++i) {
        names.emplace_back(path.path().at(i).record()->ident);
    }
    return names;
}

class PlannerPathTest : public PlannerViewTest {
  protected:
    // Switches to the click mode first and only then clicks, offset by (dx, dy) dots from where
    // the symbol was drawn; the offsets test how far from a symbol a click may land.
    void click(int command, PointedType type, const std::string& ident, int dx = 0, int dy = 0) {
        view->execute(command);
        const MapPoint at = drawnAt(type, ident);
        view->leftClick(at.x + dx, at.y + dy);
    }
    void select(int command) { view->execute(command); }
};

TEST_F(PlannerPathTest, AddInsertAndDeleteEditThePathWhereTheClicksPoint) {
    select(kSelectAirport);
    // The (3, -2) offset shows that a click a few dots off the airport still takes it.
    click(kAddWaypoint, PointedType::airport, "KHYA", 3, -2);
    // Each add goes after the last waypoint and becomes the selection.
    click(kAddWaypoint, PointedType::airport, "KFMH");
    select(kSelectNdb);
    click(kAddWaypoint, PointedType::ndb, "LQ");
    EXPECT_EQ(idents(view->path()), (std::vector<std::string>{"KHYA", "KFMH", "LQ"}));
    EXPECT_EQ(view->path().selected(), 2) << "the last added is selected";
    EXPECT_EQ(view->dataText().find("LQ") != std::string::npos, true) << view->dataText();

    // Two insertions before the selected waypoint come in the order they are made.
    view->selectWaypoint(1);
    select(kSelectVor);
    // Inserting puts the new waypoint before the selected one and keeps the selection on that same
    // waypoint, so its index moves up by one.
    click(kInsertWaypoint, PointedType::vor, "HYA");
    select(kSelectFix);
    click(kInsertWaypoint, PointedType::fix, "ALPHA");
    EXPECT_EQ(idents(view->path()),
              (std::vector<std::string>{"KHYA", "HYA", "ALPHA", "KFMH", "LQ"}));
    EXPECT_EQ(view->path().selected(), 3) << "still KFMH";

    // DELETE takes the waypoint under the pointer, whatever kind is pointed at.
    click(kDeleteWaypoint, PointedType::vor, "HYA", -4, 4);
    click(kDeleteWaypoint, PointedType::airport, "KFMH");
    EXPECT_EQ(idents(view->path()), (std::vector<std::string>{"KHYA", "ALPHA", "LQ"}));
    // Each waypoint's `kind` records which sort of record it came from.
    const std::vector<int> kinds{view->path().path().at(0).kind, view->path().path().at(1).kind,
                                 view->path().path().at(2).kind};
    EXPECT_EQ(kinds, (std::vector<int>{0, 3, 2})) << "APT, FIX, NDB";
    EXPECT_EQ(view->centre(), kHomePosition) << "editing never moves the map";
}

TEST_F(PlannerPathTest, ClicksBesideEverySymbolAddAndDeleteNothing) {
    select(kSelectAirport);
    EXPECT_FALSE(view->pathChanged());
    click(kAddWaypoint, PointedType::airport, "KHYA");
    EXPECT_TRUE(view->pathChanged());
    // A successful save clears the changed flag, so the loop below can show that misses leave it
    // clear.
    ASSERT_TRUE(view->savePath(folder() / "config/ONE.pth"));
    EXPECT_FALSE(view->pathChanged());
    for (int command : {kAddWaypoint, kInsertWaypoint, kDeleteWaypoint}) {
        // A click `kPickDots + 3` dots below the symbol falls outside the pick distance, so no
        // add, insert or delete takes anything.
        click(command, PointedType::airport, "KHYA", 0, kPickDots + 3);
        EXPECT_EQ(idents(view->path()), (std::vector<std::string>{"KHYA"})) << command;
    }
    EXPECT_FALSE(view->pathChanged()) << "nothing was taken";
    // At `kPickDots - 3` dots to the side the click is inside the pick distance, so the airport is
    // removed. Deleting the only waypoint leaves no selection (-1).
    click(kDeleteWaypoint, PointedType::airport, "KHYA", kPickDots - 3, 0);
    EXPECT_EQ(view->path().count(), 0);
    EXPECT_TRUE(view->pathChanged());
    EXPECT_EQ(view->path().selected(), -1);
}

TEST_F(PlannerPathTest, LegTableAtTheCockpitsCruiseSpeed) {
    std::filesystem::create_directories(folder() / "config");
    // Names the aircraft in the cockpit's general file; the second file gives that aircraft's
    // cruise speed.
    std::ofstream(folder() / "config/CONFIG.cfg") << "1.001 CONFIG\nAircraft       C172 x\n";
    std::ofstream(folder() / "config/C172.cf2") << "1.001 C172\nCruiseSpeed    100 x\n";
    view->setCorvanFolder(folder());
    EXPECT_EQ(view->path().cruiseSpeed(), 100);

    select(kSelectAirport);
    click(kAddWaypoint, PointedType::airport, "KHYA");
    click(kAddWaypoint, PointedType::airport, "KFMH");
    const Waypoint& leg = view->path().path().at(1);
    // At 100 knots one nautical mile takes 3600 / 100 = 36 seconds, so each leg's time is its
    // distance times 36.
    EXPECT_DOUBLE_EQ(leg.legSeconds, leg.legDistance * 36) << "at 100 knots";
    EXPECT_EQ(view->path().path().at(0).legDistance, 0) << "the plan starts at the first";

    const std::string table = view->pathTable();
    const std::string header = "HEAD   LEG  TYP  ID    ALT   TIME    ETA \r\n";
    ASSERT_EQ(table.substr(0, header.size()), header);
    std::vector<std::string> lines;
    // Splits the table into lines at each CRLF. Four lines are expected: the header, one per
    // waypoint, and the total.
    for (size_t at = 0; at < table.size();) {
        const size_t end = table.find("\r\n", at);
        lines.push_back(table.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 4u);
    // The first column marks the selected waypoint. The first waypoint is not selected, so it
    // starts with a space.
    EXPECT_EQ(lines[1].substr(0, 1), " ");
    EXPECT_EQ(lines[2].substr(0, 1), ">") << "the selected waypoint";
    EXPECT_NE(lines[2].find("APT KFMH"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("\u00B0T"), std::string::npos) << "true course, degree sign";
    EXPECT_EQ(lines[3].substr(0, 6), " TOTAL");
}

// Each case writes only the files it names into a fresh folder. Cruise speed falls back to 118 and
// the path name to DEFAULT whenever the aircraft file is missing, has no speed, or gives one that
// is not a positive number.
TEST(CorvanSettingsTest, CruiseSpeedAndPathNameComeFromTheCockpitsFilesOrTheirDefaults) {
    struct Case {
        const char* name;
        const char* general;   // null: no config.cfg
        const char* aircraft;  // C172.cf2; null: none
        double speed;
        const char* path;
    };
    const std::vector<Case> cases{
        {"no files", nullptr, nullptr, 118, "DEFAULT"},
        {"both files", "Aircraft C172 a\nPathData TRIP p\n", "CruiseSpeed 95 c\n", 95, "TRIP"},
        {"no aircraft file", "Aircraft C172 a\n", nullptr, 118, "DEFAULT"},
        {"no speed", "Aircraft C172 a\n", "SpeedVy 79 v\n", 118, "DEFAULT"},
        {"speed not a number", "Aircraft C172 a\n", "CruiseSpeed fast c\n", 118, "DEFAULT"},
        {"speed zero", "Aircraft C172 a\n", "CruiseSpeed 0 c\n", 118, "DEFAULT"},
        {"the later line wins", "Aircraft C172 a\n", "CruiseSpeed 90\nCruiseSpeed 110\n", 110,
         "DEFAULT"},
        {"names out of the folder", "Aircraft ../C172 a\nPathData ../x p\n", "CruiseSpeed 95\n",
         118, "DEFAULT"},
    };
    const auto folder = std::filesystem::temp_directory_path() / "planner-settings-test";
    for (const Case& c : cases) {
        // The folder is emptied before each case so no file from an earlier case is read.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (c.general != nullptr) {
            std::ofstream(folder / "config.cfg") << "1.001 config\n" << c.general;
        }
        if (c.aircraft != nullptr) {
            std::ofstream(folder / "C172.cf2") << "1.001 C172\n" << c.aircraft;
        }
        const CorvanSettings settings = readCorvanSettings(folder);
        EXPECT_EQ(settings.cruiseSpeed, c.speed) << c.name;
        EXPECT_EQ(settings.pathName, c.path) << c.name;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(PlannerPathTest, LegsAreDrawnBetweenTheWaypointsWithThePathsPen) {
    select(kSelectAirport);
    click(kAddWaypoint, PointedType::airport, "KHYA");
    click(kAddWaypoint, PointedType::airport, "2B1");
    click(kAddWaypoint, PointedType::airport, "KFMH");
    test::RecordingPainter painter;
    view->paint(painter);
    // The three waypoints are expected as one polyline through their symbols, in path order.
    const std::vector<MapPoint> legs{drawnAt(PointedType::airport, "KHYA"),
                                     drawnAt(PointedType::airport, "2B1"),
                                     drawnAt(PointedType::airport, "KFMH")};
    bool found = false;
    for (size_t i = 0; i < painter.lines.size(); ++i) {
        if (painter.lines[i] == legs) {
            found = true;
            EXPECT_EQ(painter.linePens[i], MapPen::path);
        }
    }
    EXPECT_TRUE(found);
    // Painting the path switches pens and must restore the map pen afterwards.
    EXPECT_EQ(painter.currentPen, MapPen::map) << "the pen is given back";
}

TEST_F(PlannerPathTest, SavedPathOpensAgainAndAnUnreadableFileGivesAnEmptyPath) {
    select(kSelectAirport);
    click(kAddWaypoint, PointedType::airport, "KHYA");
    select(kSelectVor);
    click(kAddWaypoint, PointedType::vor, "HYA");
    const auto file = folder() / "config/TRIP.pth";
    ASSERT_TRUE(view->savePath(file));
    EXPECT_EQ(view->pathFile(), file);
    // Selects delete mode; the following click removes KHYA, so reopening must bring it back.
    view->execute(kDeleteWaypoint);
    click(kDeleteWaypoint, PointedType::airport, "KHYA");
    ASSERT_EQ(view->path().count(), 1);

    // Moves the view far from the path at the largest scale, so the open must re-centre and
    // rescale for every waypoint to land inside the window.
    view->setScale(kMaximumScale);
    view->setCentre(GeoPoint{0, 0});
    view->recompute();
    view->openPath(file);
    EXPECT_EQ(idents(view->path()), (std::vector<std::string>{"KHYA", "HYA"}));
    // Opened, the path is shown whole with the selected waypoint's data.
    for (int i = 0; i < view->path().count(); ++i) {
        const MapPoint at = view->projection().windowPoint(view->path().path().at(i).legEnd);
        EXPECT_TRUE(at.x > 0 && at.x < view->width() && at.y > 0 && at.y < view->height()) << i;
    }
    // After opening, the last waypoint is selected and its record's data is shown first.
    EXPECT_EQ(view->dataText().find("VOR - HYA"), 0u) << view->dataText();
    view->selectWaypoint(0);
    EXPECT_EQ(view->dataText().find("KHYA"), 0u) << view->dataText();
    // A file the path reader cannot parse opens as an empty path with no selection.
    std::ofstream(folder() / "config/BAD.pth") << "7 nonsense\n";
    view->openPath(folder() / "config/BAD.pth");
    EXPECT_EQ(view->path().count(), 0);
    EXPECT_EQ(view->path().selected(), -1);
    EXPECT_FALSE(view->savePath(folder() / "notes01.txt/x.pth")) << "a folder that is a file";
}

// For each pointer spot, zooming by 0.5 multiplies the scale by √2, so the step is 2 to the power
// of the wheel amount. A zoom of -3 then divides it by 8. The position under the pointer is
// re-projected each time and must stay within a dot of where it was.
TEST_F(PlannerViewTest, WheelZoomKeepsThePositionUnderThePointer) {
    for (const MapPoint at : {MapPoint{100, 500}, MapPoint{700, 80}, MapPoint{401, 301}}) {
        view->setCentre(kHomePosition);
        view->setScale(kInitialScale);
        view->recompute();
        const GeoPoint under = view->pointerPosition(at.x, at.y);
        view->zoomAround(at.x, at.y, 0.5);
        EXPECT_DOUBLE_EQ(view->scale(), kInitialScale * std::sqrt(2.0));
        const MapPoint now = view->projection().windowPoint(under);
        EXPECT_NEAR(now.x, at.x, 1) << at.x;
        EXPECT_NEAR(now.y, at.y, 1) << at.y;
        view->zoomAround(at.x, at.y, -3);
        const MapPoint out = view->projection().windowPoint(under);
        EXPECT_NEAR(out.x, at.x, 1) << at.x;
        EXPECT_NEAR(out.y, at.y, 1) << at.y;
    }
    // A large wheel amount is clamped at `kMaximumScale`.
    view->zoomAround(10, 10, 100);
    EXPECT_EQ(view->scale(), kMaximumScale);
}

TEST_F(PlannerViewTest, PanningMovesTheMapWithThePointer) {
    // Panning by (50, -30) dots moves a drawn symbol by the same amount, allowing one dot of
    // rounding.
    const MapPoint khya = drawnAt(PointedType::airport, "KHYA");
    view->panBy(50, -30);
    const MapPoint moved = drawnAt(PointedType::airport, "KHYA");
    EXPECT_NEAR(moved.x, khya.x + 50, 1);
    EXPECT_NEAR(moved.y, khya.y - 30, 1);
}

TEST_F(PlannerViewTest, FindCentresOnAnyKindByIdentifierIgnoringCase) {
    struct Case {
        const char* ident;
        const char* shown;  // the data text begins with it
    };
    view->setScale(kMaximumScale);  // a small map: most records are set aside
    view->recompute();
    // Lowercase and uppercase identifiers find airports, VORs, NDBs and fixes alike. Each find
    // shows the record's data and centres the map on it, which puts it on column 401, the centre
    // cross.
    for (const Case& c : {Case{"kcqx", "KCQX"}, Case{"ACK", "VOR - ACK"}, Case{"lq", "NDB - LQ"},
                          Case{"echo", "Fix - ECHO"}}) {
        ASSERT_TRUE(view->find(c.ident)) << c.ident;
        EXPECT_EQ(view->dataText().find(c.shown), 0u) << view->dataText();
        const MapPoint at = view->projection().windowPoint(view->centre());
        EXPECT_NEAR(at.x, 401, 1) << c.ident;
    }
    const GeoPoint before = view->centre();
    // A failed or empty search returns false and leaves the centre where it was.
    EXPECT_FALSE(view->find("NOWHERE"));
    EXPECT_FALSE(view->find(""));
    EXPECT_EQ(view->centre(), before);
}

TEST_F(PlannerViewTest, ATrackIsCentredShownWholeAndDrawnWithTheTracksPen) {
    const GeoPoint a{signedAngleFromReal(41.5 * kUnitsPerDegree),
                     signedAngleFromReal(-70.5 * kUnitsPerDegree)};
    const GeoPoint b{signedAngleFromReal(41.7 * kUnitsPerDegree),
                     signedAngleFromReal(-70.1 * kUnitsPerDegree)};
    // The track's two ends must both lie strictly inside the window after it is shown.
    view->showTrack({a, b});
    for (const GeoPoint& p : {a, b}) {
        const MapPoint at = view->projection().windowPoint(p);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, view->width());
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, view->height());
    }
    const double before = view->scale();
    // Zooms in by one step; showing the track again must return to the earlier scale.
    view->zoomAround(401, 301, 1);
    EXPECT_GT(view->scale(), before);
    view->showTrack({a, b});
    EXPECT_EQ(view->scale(), before) << "the largest scale that shows it whole";
    test::RecordingPainter painter;
    view->paint(painter);
    const std::vector<MapPoint> track{view->projection().windowPoint(a),
                                      view->projection().windowPoint(b)};
    // The track is drawn exactly once, as a single line between its projected ends, with the track
    // pen.
    ASSERT_EQ(std::count(painter.lines.begin(), painter.lines.end(), track), 1);
    const auto at = std::find(painter.lines.begin(), painter.lines.end(), track);
    EXPECT_EQ(painter.linePens[static_cast<size_t>(at - painter.lines.begin())], MapPen::track);
}

}  // namespace
}  // namespace corvan::planner
