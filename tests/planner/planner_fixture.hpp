#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "navdb/ring.hpp"
#include "planner/map/map_painter.hpp"
#include "planner/map/planner_view.hpp"

namespace corvan::planner::test {

// Records what the map draws.
class RecordingPainter : public MapPainter {
  public:
    void polyline(std::span<const MapPoint> points) override {
        lines.emplace_back(points.begin(), points.end());
        linePens.push_back(currentPen);
    }
    void pen(MapPen pen) override { currentPen = pen; }
    void text(MapPoint at, std::string_view text) override {
        texts.push_back({at, std::string(text)});
    }
    void icon(MapPoint topLeft, MapIcon icon) override { icons.push_back({topLeft, icon}); }

    struct Text {
        MapPoint at;
        std::string text;
    };
    struct Icon {
        MapPoint topLeft;
        MapIcon icon;
    };
    std::vector<std::vector<MapPoint>> lines;
    std::vector<MapPen> linePens;  // the pen of each line
    MapPen currentPen = MapPen::map;
    std::vector<Text> texts;
    std::vector<Icon> icons;
};

// A view over the small Cape Cod database of tests/planner/fixtures (four airports, KHYA with
// four runway ends; three ILS: with a glide slope, without, and with one whose value is 0;
// airways V141, J55 and T200; fixes with runs of one identifier), in an 802 x 602 window (a
// map of 800 x 600 inside its border), with the notes file in a temporary folder.
class PlannerViewTest : public ::testing::Test {
  protected:
    PlannerViewTest() {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("planner-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        notes = folder_ / "notes01.txt";
        view = std::make_unique<PlannerView>(loadPlannerDatabases(fixtureFolder()), notes);
        view->start();
        view->resize(802, 602);
    }
    ~PlannerViewTest() override {
        view.reset();
        std::filesystem::remove_all(folder_);
    }

    static std::filesystem::path fixtureFolder() {
        return std::filesystem::path(CORVAN_SOURCE_DIR) / "tests/planner/fixtures/faadata";
    }

    // A temporary folder of the test's own.
    const std::filesystem::path& folder() const { return folder_; }
    // Where a record of the fixture is drawn.
    MapPoint drawnAt(PointedType type, const std::string& ident) const {
        const NavRecord* found = nullptr;
        const navaid* db = view->sources().database(type);
        for (const NavRecord* ring : {db->head(), db->aside()}) {
            ring::forEach(const_cast<NavRecord*>(ring), [&](RingLink* e) {
                const auto* r = static_cast<const NavRecord*>(e);
                if (found == nullptr && ident == r->ident) {
                    found = r;
                }
            });
        }
        EXPECT_NE(found, nullptr) << ident;
        return found != nullptr ? view->projection().windowPoint(found->pos) : MapPoint{};
    }

    std::filesystem::path notes;
    std::unique_ptr<PlannerView> view;

  private:
    std::filesystem::path folder_;
};

}  // namespace corvan::planner::test
