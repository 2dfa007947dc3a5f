/*
 * Tests Textpage, a titled list of notes shown ten lines at a time under a frame, with one
 * selected note and an optional cursor. It also tests the free function wrapText, which splits
 * text into lines. The fixture forms a 480 by 189 page at y 451 in a portrait root, and fill
 * clears the list and adds numbered notes. Selection, scrolling and cursor are checked through the
 * text and marks of the line figures after showlines. Titles and the setnote limits are checked
 * directly.
 */
#include "display/textpage.hpp"

#include <gtest/gtest.h>

#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::DisplayTest;

class TextpageTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        theAdaptation().portrait = 1;
        ASSERT_EQ(root.create(0, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(page.create(2, 0, 451, 480, 189, &root), 1);
    }
    void fill(int notes) {
        page.clear();
        for (int i = 0; i < notes; ++i) {
            page.addline("NOTE " + std::to_string(i));
        }
    }
    Item root;
    Textpage page;
};

TEST_F(TextpageTest, LayoutOfTitleFrameAndLines) {
    EXPECT_EQ(page.charsPerLine(), 46);
    EXPECT_EQ(page.title().y(), 3);
    EXPECT_EQ(page.title().logicalHeight(), 15);
    EXPECT_EQ(page.line(0).y(), 21);
    // The lines lie 16 apart, starting at 21.
    EXPECT_EQ(page.line(9).y(), 21 + 9 * 16);
    EXPECT_EQ(page.line(0).logicalWidth(), 462);
    EXPECT_EQ(page.line(0).capacity(), 46);
    // The frame is created last, so it heads the child list and is drawn first.
    const auto* frame = page.firstChild();
    EXPECT_EQ(frame->style(), 4);
    EXPECT_EQ(frame->logicalWidth(), 472);
    // 189 - 2 - 16 - 6 = 165.
    EXPECT_EQ(frame->logicalHeight(), 189 - 2 - 16 - 6);
}

TEST_F(TextpageTest, SmallFontLayout) {
    // Setting cxa and cya to 6 and 8 shrinks every derived position: the title is 7 high and the
    // lines lie 8 apart from 14.
    theAdaptation().cxa = 6;
    theAdaptation().cya = 8;
    Textpage small;
    ASSERT_EQ(small.create(2, 0, 0, 480, 105, &root), 1);
    EXPECT_EQ(small.title().y(), 2);
    EXPECT_EQ(small.title().logicalHeight(), 7);
    EXPECT_EQ(small.line(0).y(), 14);
    EXPECT_EQ(small.line(9).y(), 14 + 9 * 8);
    EXPECT_EQ(small.line(0).glyphBox(), 8);
    EXPECT_EQ(small.firstChild()->y(), 10);
}

TEST_F(TextpageTest, SelectionNearTheEndShowsTheLastTen) {
    fill(25);
    page.setSelected(22);
    page.showlines();
    EXPECT_EQ(page.first(), 15);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(page.line(k).text(), "NOTE " + std::to_string(15 + k));
        // A markEnd of -1 marks the whole selected line; every other line keeps 0.
        EXPECT_EQ(page.line(k).markEnd(), k == 7 ? -1 : 0) << "line " << k;
        EXPECT_EQ(page.line(k).markStart(), 0);
    }
}

TEST_F(TextpageTest, SelectionInTheMiddleSitsOnTheSixthLine) {
    fill(25);
    // Away from the ends the first shown is 12 - 5 = 7, which puts the selection on line index 5.
    page.setSelected(12);
    page.showlines();
    EXPECT_EQ(page.first(), 7);
    EXPECT_EQ(page.line(5).markEnd(), -1);
}

TEST_F(TextpageTest, ShortListLeavesTheRestEmpty) {
    fill(3);
    page.setSelected(0);
    page.showlines();
    EXPECT_EQ(page.first(), 0);
    EXPECT_EQ(page.line(0).markEnd(), -1);
    EXPECT_EQ(page.line(2).text(), "NOTE 2");
    for (int k = 3; k < 10; ++k) {
        EXPECT_EQ(page.line(k).text(), "");
        EXPECT_EQ(page.line(k).markStart(), 0);
        EXPECT_EQ(page.line(k).markEnd(), 0);
    }
}

TEST_F(TextpageTest, ScrollStopsAtBothEnds) {
    fill(5);
    page.setSelected(0);
    // A positive step moves toward the start and stops at 0.
    page.scroll(+1);
    EXPECT_EQ(page.selected(), 0);
    page.scroll(-3);
    EXPECT_EQ(page.selected(), 3);
    // Three plus five would be 8, but the selection stops at the last note, 4.
    page.scroll(-5);
    EXPECT_EQ(page.selected(), 4);
    page.clear();
    // An empty list has no selection to move, so it stays -1.
    page.scroll(-1);
    EXPECT_EQ(page.selected(), -1);
}

TEST_F(TextpageTest, TitleIsCentredWithAtMostEighteenSpaces) {
    // (46 - 32) / 2 = 7 leading spaces.
    page.settitle("CORVAN INTRODUCTION    VER 1.004");  // 32 characters in 46
    EXPECT_EQ(page.title().text(), std::string(7, ' ') + "CORVAN INTRODUCTION    VER 1.004");
    EXPECT_EQ(page.title().markStart(), 0);
    EXPECT_EQ(page.title().markEnd(), 0);
    // (46 - 7) / 2 rounds down to 19, which is capped at 18.
    page.settitle("OPTIONS");
    EXPECT_EQ(page.title().text(), std::string(18, ' ') + "OPTIONS");
    const std::string longTitle(50, 'X');
    // A title longer than the line is cut to 46 characters with no spaces.
    page.settitle(longTitle);
    EXPECT_EQ(page.title().text(), longTitle.substr(0, 46));
}

TEST_F(TextpageTest, SetnoteGrowsTheListUpToTwoHundred) {
    // Writing past the end grows the list with empty notes up to the given index.
    page.setnote(3, "FOURTH");
    EXPECT_EQ(page.count(), 4);
    EXPECT_EQ(page.getnote(0), "");
    EXPECT_EQ(page.getnote(3), "FOURTH");
    EXPECT_EQ(page.getnote(4), "");
    // Index 200 is the highest accepted, giving 201 notes; 201 is refused with a host message, and
    // -1 empties the list.
    page.setnote(200, "LAST");
    EXPECT_EQ(page.count(), 201);
    EXPECT_TRUE(host.messages.empty());
    page.setnote(201, "TOO FAR");
    EXPECT_EQ(page.count(), 201);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Illegal note set");
    page.setnote(-1, "");
    EXPECT_EQ(page.count(), 0);
}

TEST_F(TextpageTest, SetlinesWrapsAndSelectsNothing) {
    // Text set this way is wrapped into notes with no selection, so no line is marked.
    page.setlines("FIRST LINE\nSECOND");
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(page.selected(), -1);
    EXPECT_EQ(page.line(0).text(), "FIRST LINE");
    EXPECT_EQ(page.line(0).markEnd(), 0);
    EXPECT_EQ(page.line(1).text(), "SECOND");
}

struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, SplitsAtLineFeedsSpacesOrTheWidth) {
    // Every case wraps at 44 characters and allows up to 400 lines.
    EXPECT_EQ(wrapText(GetParam().text, 44, 400), GetParam().lines);
}

const std::string word45(45, 'W');
const std::string words = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AND RUNS";

// A word longer than the width is broken at 44. A space at the width is dropped. Empty lines and
// leading spaces go, but trailing spaces stay. A space only at the start is no break point, so the
// first line takes 44 characters and the rest go to the next.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrap,
    testing::Values(
        WrapCase{"long_word", word45, {std::string(44, 'W'), "W"}},
        WrapCase{"words", words, {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", "AND RUNS"}},
        WrapCase{"space_at_the_width", std::string(44, 'A') + " B", {std::string(44, 'A'), "B"}},
        WrapCase{"line_feeds", "\n\nONE\n\n  TWO  \nTHREE", {"ONE", "TWO  ", "THREE"}},
        WrapCase{"only_line_feeds", "\n\n", {}},
        WrapCase{"space_only_at_start",
                 " " + std::string(50, 'X'),
                 {" " + std::string(43, 'X'), std::string(7, 'X')}}),
    [](const testing::TestParamInfo<WrapCase>& param) { return std::string(param.param.name); });

TEST(WrapLimit, AtMostTheGivenNumberOfLines) {
    std::string many;
    for (int i = 0; i < 500; ++i) {
        many += "L\n";
    }
    // 500 one-letter lines are capped at 400.
    EXPECT_EQ(wrapText(many, 44, 400).size(), 400u);
}

TEST_F(TextpageTest, TheCursorMarksOneCharacterOfTheSelectedLineOnly) {
    fill(3);
    page.setSelected(1);
    // Cursor 4 marks the range from 4 to 5, on the selected line only.
    page.setCursor(4);
    page.showlines();
    EXPECT_EQ(page.line(1).markStart(), 4);
    EXPECT_EQ(page.line(1).markEnd(), 5);
    EXPECT_EQ(page.line(0).markEnd(), 0);  // not selected
    page.setCursor(-1);
    page.showlines();
    EXPECT_EQ(page.line(1).markStart(), 0);
    EXPECT_EQ(page.line(1).markEnd(), -1);  // selected, no character singled out
}

}  // namespace
}  // namespace corvan
