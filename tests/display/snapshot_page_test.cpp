/*
 * Exercises SnapshotPage inside a 480 by 640 root: its layout of six text lines, a quality label
 * and a prompt. It checks that position and altitude samples are taken only while the page is
 * shown. It also checks how panel commands change the label and prompt or switch to another page.
 * The fixture holds a scratch directory for the whole test and places the page at y 441, 189 high.
 */
#include "display/snapshot_page.hpp"

#include <string>

#include "tests/display/display_fixture.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

class SnapshotPageTest : public test::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(page.create(2, 0, 441, 470, 189, &root), 1);
    }
    // Quality 2 is the code that fixLineText names WAAS.
    void fix(double latitude, double longitude, double feet, int quality = 2) {
        page.snapshotPosition(latitude, longitude);
        page.snapshotAltitude(feet, quality);
    }
    // Starts from the snapshot page and returns the page the handler leaves active, so a test can
    // see a page switch.
    PageId send(int code, int value = 0) {
        PanelCommand command{code, value};
        PageId active = PageId::snapshot;
        page.handle(command, active);
        return active;
    }

    test::ScratchDirectory scratch;
    Item root;
    SnapshotPage page;
};

TEST_F(SnapshotPageTest, LaysOutSixLinesTheQualityAndThePrompt) {
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(page.line(k).x(), 4);
        EXPECT_EQ(page.line(k).y(), 4 + 26 * k);
        EXPECT_EQ(page.line(k).logicalWidth(), 416);
        EXPECT_EQ(page.line(k).logicalHeight(), 26);
        EXPECT_EQ(page.line(k).style(), 1);
    }
    EXPECT_EQ(page.qualityLabel().text(), "WAAS");
    EXPECT_EQ(page.qualityLabel().y(), 160);
    EXPECT_EQ(page.prompt().x(), 80);
    EXPECT_EQ(page.prompt().style(), 0);
    EXPECT_EQ(page.prompt().text(), "PRESS ID TO SNAPSHOT LOCATION");
}

TEST_F(SnapshotPageTest, TakesFixesOnlyWhileShown) {
    fix(42.5, 71.25, 1000);
    // A hidden page ignores samples, so the survey stays empty.
    EXPECT_EQ(page.survey().latitude().count(), 0);
    EXPECT_EQ(page.line(0).text(), "");
    page.Show(1, 1);
    fix(42.5, 71.25, 1000);
    EXPECT_EQ(page.line(0).text(), "0 mean lat = 42.500000, std dev = 0.0");
    // The prompt gains a number once a sample is taken.
    EXPECT_EQ(page.prompt().text(), "PRESS ID TO SNAPSHOT LOCATION 8");
    page.Show(0, 1);
    fix(43.5, 71.25, 1000);
    // A count of 1 shows that the sample sent after hiding, at 43.5, was dropped.
    EXPECT_EQ(page.survey().latitude().count(), 1);
}

TEST_F(SnapshotPageTest, CommandsShowTheirResult) {
    send(command::rnav);
    EXPECT_EQ(page.qualityLabel().text(), "GPS");
    // Two turns of knob4 by 9 raise the target; the second reaches 999.
    send(command::knob4, 9);
    EXPECT_EQ(page.prompt().text(), "PRESS ID TO SNAPSHOT LOCATION 737");
    send(command::knob4, 9);
    // The largest target still shows whole on the prompt line.
    EXPECT_EQ(page.prompt().text(), "PRESS ID TO SNAPSHOT LOCATION 999");
    // The id command starts the countdown, which replaces the prompt.
    send(command::id);
    EXPECT_EQ(page.prompt().text(), "COUNTDOWN SNP00000");
    // The nav command leaves for the rnav page, and the prompt returns to its plain form with the
    // target kept.
    EXPECT_EQ(send(command::nav), PageId::rnav);
    EXPECT_EQ(page.prompt().text(), "PRESS ID TO SNAPSHOT LOCATION 999");
}

}  // namespace
}  // namespace corvan
