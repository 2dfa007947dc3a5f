// The situation display flying with the real navigation page: headings with the variation,
// needles of the selected points and the runway outlines of an airport.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "display/situ.hpp"
#include "gps/gps_fix.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "tests/display/display_fixture.hpp"
#include "tests/rnav/rnav_fixture.hpp"
#include "tests/support/png_file.hpp"

namespace corvan {
namespace {

constexpr Colour vorColour = rgb(250, 1, 250);
constexpr Colour runwayColour = rgb(2, 3, 4);

using test::countPixels;

class SituNavigationTest : public test::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Adaptation& a = theAdaptation();
        a.portrait = 1;
        a.col_vor = vorColour;
        a.col_rwy = runwayColour;
        a.thick_rwy = 2;
        std::string pattern = (std::filesystem::temp_directory_path() / "situ-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        page = std::make_unique<NavPage>(test::RnavTest::fixtures());
        ASSERT_EQ(&navSource(), page.get());
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(situ.create(0, 0, 0, 470, 441, &root), 1);
        ASSERT_EQ(page->create(2, 0, 441, 470, 189, &root), 1);
        setMessageLine(&situ);
        page->load(scratch / "selfile.dat");
        root.Show(1, 1);
    }
    void TearDown() override {
        setMessageLine(nullptr);
        page.reset();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        DisplayTest::TearDown();
    }
    void command(int code, int value = 0) {
        PanelCommand c{code, value};
        PageId active = PageId::rnav;
        page->handle(c, active);
    }
    // Fixes a second on a track, west positive as the receiver gives them.
    void fly(int seconds, double lat, double lonWest, double track, double altitude) {
        for (int i = 0; i < seconds; ++i) {
            const double t = 36000 + clock++;
            situ.position(GpsFix{t, lat, lonWest, 90, track, 0, 16});
            situ.altitude(GpsAltitudeFix{t, 1, 7, altitude});
            for (int k = 0; k < 10; ++k) {
                situ.tick();
            }
            lat += 0.02 / 60 * std::cos(track * 3.14159265358979 / 180);
            lonWest -= 0.02 / 60 * std::sin(track * 3.14159265358979 / 180) / 0.75;
        }
    }
    void keepPicture(const char* name) {
        if (const char* folder = std::getenv("CORVAN_SHOT_DIR")) {
            test::writePng(host.screen(), std::string(folder) + "/" + name);
        }
    }

    std::filesystem::path scratch;
    std::unique_ptr<NavPage> page;
    Item root;
    Situ situ;
    int clock = 0;
};

TEST_F(SituNavigationTest, VorNeedleAndMagneticHeadings) {
    command(command::knob4, 1);
    command(command::knob4, 1);  // line A: the nearest VOR with its OBS on
    ASSERT_EQ(page->obsmode(0), obsOn);
    fly(8, 41.55, 70.40, 30, 2500);
    EXPECT_STREQ(page->shownSlot(0).held()->ident, "HYA");
    EXPECT_GT(countPixels(*situ.port().surface(), vorColour), 50);
    // The receiver's 16 degrees west turn the track 030 into 046 magnetic.
    EXPECT_EQ(situ.text(SituElement::track).text(), "046`");
    keepPicture("situ_vor.png");
}

TEST_F(SituNavigationTest, NoNeedleWhileTheObsIsOff) {
    fly(8, 41.55, 70.40, 30, 2500);
    EXPECT_EQ(countPixels(*situ.port().surface(), vorColour), 0);
}

TEST_F(SituNavigationTest, RunwayOutlinesOfTheAirportLine) {
    command(command::id);
    command(command::knob2, -1);  // line A: the nearest airport
    command(command::nav);
    command(command::knob4, 1);
    fly(6, 41.66, 70.30, 60, 600);
    EXPECT_STREQ(page->shownSlot(0).held()->ident, "*-KHYA");
    EXPECT_GT(countPixels(*situ.port().surface(), runwayColour), 20);
    keepPicture("situ_runways.png");
}

}  // namespace
}  // namespace corvan

namespace corvan {
namespace {

// The knob mode marks the texts it changes, on the selected line only.
TEST_F(SituNavigationTest, MarksOfTheKnobModes) {
    fly(2, 41.55, 70.40, 30, 2500);
    EXPECT_EQ(page->upperText(0).markStart(), 0);  // OBS: the course
    EXPECT_EQ(page->upperText(0).markEnd(), 5);
    EXPECT_EQ(page->upperText(1).markStart(), -1);
    command(command::id);
    EXPECT_EQ(page->upperText(0).text().substr(6, 7), "VOR HYA");
    EXPECT_EQ(page->upperText(0).markStart(), 6);  // NAME: kind and identifier
    EXPECT_EQ(page->upperText(0).markEnd(), 13);
    command(command::knob1, 1);  // one letter of the identifier
    EXPECT_EQ(page->upperText(0).markEnd(), 11);
    command(command::nav);
    command(command::rnav);
    EXPECT_EQ(page->lowerText(0).markStart(), 0);  // RNAV: offset distance and radial
    EXPECT_EQ(page->lowerText(0).markEnd(), 12);
    command(command::rnav);
    EXPECT_EQ(page->lowerText(0).markStart(), 13);  // DEFINE: the position
    EXPECT_EQ(page->lowerText(2).markStart(), -1);
    EXPECT_EQ(page->statusText(), "A DEFINE");
}

}  // namespace
}  // namespace corvan
