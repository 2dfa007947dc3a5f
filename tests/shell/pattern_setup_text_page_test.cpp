/*
 * Tests the holding-pattern setup page: the text of its labels, values, turn line and notes, which
 * value lines the knob or field group highlights, and the pattern picture drawn to the right of
 * the values. Each test uses a page built over its own GuidanceRoute, FlightDirector and
 * PatternSetup, and SetUp shows the page and sends GOTO before every test. Two helpers read the
 * result: one lists the highlighted value lines, the other counts black pixels inside the
 * picture's screen rectangle. The last test switches the global adaptation to the 6×8 font and
 * restores it at the end.
 */
#include "shell/pattern_setup_text_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/flight_director.hpp"
#include "guidance/pictograms.hpp"
#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

// The page over a setup logic of its own, so that no other test's choice shows.
struct OwnSetup {
    GuidanceRoute route;
    // Members are built in declaration order, so the route exists before the director, and both
    // exist before the setup that takes them.
    FlightDirector director{route};
    PatternSetup setup{director, route};
};
// OwnSetup is listed first among the bases, so its members are constructed before the
// PatternSetupTextPage constructor is handed `setup`; reversing the base order would pass the page
// an object not yet built.
struct SetupPage : OwnSetup, PatternSetupTextPage {
    SetupPage() : PatternSetupTextPage(setup) {}
};

class PatternSetupTextPageTest : public test::PageTest<SetupPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        page.Show(1, 1);
        send(command::goTo, 0, PageId::patternSetup);  // the holding
    }
    // The values drawn highlighted (select colour), by line.
    std::string highlightedValues() {
        std::string lines;
        for (int k = 0; k < PatternSetupTextPage::fieldCount; ++k) {
            // Every label must end with a mark end of 0, so a stray highlight on a label fails
            // every test that calls this helper.
            EXPECT_EQ(page.label(k).markEnd(), 0) << "labels stay plain";
            if (page.value(k).markStart() == 0 && page.value(k).markEnd() == -1) {
                lines += std::to_string(k);
            }
        }
        return lines;
    }
    // Ink in the picture's place on the screen.
    int inkOnScreen() {
        const PatternPicture& p = page.picture();
        int n = 0;
        for (int y = p.screenY(); y < p.screenY() + p.height(); ++y) {
            for (int x = p.screenX(); x < p.screenX() + p.width(); ++x) {
                // Only pure black pixels count, so the screen's background and other colours add
                // nothing to the ink count.
                n += host.screen().pixel(x, y) == rgb(0, 0, 0) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(PatternSetupTextPageTest, LabelsBesideValuesAndTheNotesKeepWholeLines) {
    EXPECT_EQ(page.titleText(), "HOLDING PATTERN");
    EXPECT_EQ(page.label(0).text(), "   ALT:");
    EXPECT_EQ(page.value(0).text(), "1000 FT");
    EXPECT_EQ(page.label(4).text(), "  TIME:");
    EXPECT_EQ(page.value(4).text(), " 1:00 MIN");
    // The turn line is ten spaces, then "TURN", then the byte 0x10.
    EXPECT_EQ(page.turn().text(), std::string(10, ' ') + "TURN\x10");
    EXPECT_EQ(page.getnote(0), "   ALT: 1000 FT");
    // The page keeps six notes, and each joins a label to its value, as note 0 shows.
    EXPECT_EQ(page.count(), 6);
}

TEST_F(PatternSetupTextPageTest, TheFieldGroupChoosesTheHighlightedValues) {
    struct Row {
        int code;
        const char* highlighted;  // lines: 0 altitude, 1 length, 2 direction, 3 speed, 4 width
    };
    // Right after SetUp, the altitude, direction and speed lines are highlighted.
    EXPECT_EQ(highlightedValues(), "023");
    // Each code is sent with value 1. RNAV and knob 4 switch to altitude, length and width
    // ("014"); ID and knob 1 switch back to "023".
    for (const Row& r : {Row{command::rnav, "014"}, Row{command::knob4, "014"},
                         Row{command::id, "023"}, Row{command::knob1, "023"}}) {
        send(r.code, 1, PageId::patternSetup);
        EXPECT_EQ(highlightedValues(), r.highlighted) << "code " << r.code;
    }
}

TEST_F(PatternSetupTextPageTest, ThePictureShowsTheChosenPatternRightOfTheValues) {
    const PatternPicture& p = page.picture();
    // The picture must start strictly right of value 0's right edge and stay inside the border on
    // the right and at the bottom.
    EXPECT_GT(p.x(), page.value(0).x() + page.value(0).logicalWidth());
    EXPECT_LE(p.x() + p.logicalWidth(), page.logicalWidth() - 2 * page.border());
    EXPECT_LE(p.y() + p.logicalHeight(), page.logicalHeight() - 2 * page.border());
    // At 0.06 the drawing's reach fits the picture at any turn.
    EXPECT_LE(pictogram::reach * 0.06 * PatternPicture::pixelsPerUnit, p.logicalWidth() / 2.0);

    // The test expects one fewer point than the racetrack pictogram has.
    ASSERT_EQ(p.points().size(), pictogram::racetrack().size() - 1);
    // Point 1's y is the pictogram's y scaled by exactly 0.06.
    EXPECT_DOUBLE_EQ(p.points()[1].y, 0.06 * pictogram::racetrack()[1].y);
    const int holding = inkOnScreen();
    // More than 100 black pixels show that the racetrack was actually drawn.
    EXPECT_GT(holding, 100);
    // Drawn after the page's own lines, so a repaint keeps it.
    page.refresh();
    EXPECT_EQ(inkOnScreen(), holding);

    send(command::selectKnob, 1, PageId::patternSetup);  // over the trackline
    EXPECT_EQ(page.titleText(), "PARALLEL TRACK PATTERN");
    ASSERT_EQ(p.points().size(), pictogram::parallelTrack().size() - 1);
    // The picture reference stays valid across the change, so it now shows the parallel-track
    // points.
    EXPECT_GT(inkOnScreen(), holding);  // more legs, more ink
}

TEST_F(PatternSetupTextPageTest, APatternChosenWhileHiddenShowsWithThePage) {
    // The page is hidden and the screen filled with a non-black colour, so any black pixel found
    // later can only be the picture.
    page.Show(0, 0);
    host.screen().fill(rgb(1, 2, 3));
    send(command::selectKnob, 1, PageId::patternSetup);
    // Choosing a pattern while the page is hidden must draw nothing.
    EXPECT_EQ(inkOnScreen(), 0);
    page.Show(1, 1);
    const int shown = inkOnScreen();
    page.refresh();  // draws the chosen pattern afresh
    EXPECT_EQ(shown, inkOnScreen());
}

TEST_F(PatternSetupTextPageTest, TheDirectionTurnsThePicture) {
    const Bitmap before = *page.picture().surface();
    // Nine steps give 81 degrees, so each step is 9 degrees.
    send(command::knob2, 9, PageId::patternSetup);  // 81 degrees
    EXPECT_FALSE(*page.picture().surface() == before);
}

// The small font's page is lower: the picture shrinks with it and draws at half the scale.
TEST(PatternSetupTextPageSmallFont, ThePictureFitsAtHalfTheScale) {
    // The global adaptation is copied here and written back at the end, so the font changes below
    // do not reach other tests.
    const Adaptation saved = theAdaptation();
    test::FakeHost host;
    setCurrentHost(&host);
    theAdaptation().cxa = 6;
    theAdaptation().cya = 8;
    theAdaptation().fontdata = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/ft6_8.bmp";
    // The loaded font is dropped so the next draw reads the ft6_8 file just set.
    forgetLoadedFont();
    {
        Item root;
        SetupPage page;
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        // Height 8 * 9 + 33 = 105 is nine 8-pixel rows plus 33; from y 525 the page reaches 630,
        // inside the 640-high root.
        ASSERT_EQ(page.create(2, 0, 525, 470, 8 * 9 + 33, &root), 1);
        PanelCommand goTo{command::goTo, 0};
        PageId active = PageId::patternSetup;
        // GOTO is passed straight to the page's handler with patternSetup as the active page, the
        // same step SetUp takes through send.
        page.handle(goTo, active);
        const PatternPicture& p = page.picture();
        EXPECT_LE(p.y() + p.logicalHeight(), page.logicalHeight() - 2 * page.border());
        EXPECT_LE(pictogram::reach * 0.03 * PatternPicture::pixelsPerUnit, p.logicalWidth() / 2.0);
        ASSERT_FALSE(p.points().empty());
        // With the smaller font the scale is 0.03, half of the 0.06 checked in the other picture
        // test.
        EXPECT_DOUBLE_EQ(p.points()[1].y, 0.03 * pictogram::racetrack()[1].y);
    }
    setCurrentHost(nullptr);
    theAdaptation() = saved;
    forgetLoadedFont();
}

}  // namespace
}  // namespace corvan
