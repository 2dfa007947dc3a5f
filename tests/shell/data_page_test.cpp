/*
 * Tests DataPage through the PageTest fixture, which hands panel commands to the page and reports
 * which page is left active. The describe hook is replaced by a counting stub that returns four
 * CR-LF separated lines. The tests can therefore check that the text becomes one note per line and
 * that it is fetched only when the page is filled. The static shownFlag records whether the
 * description is on screen and outlives each page, so SetUp and TearDown both reset it to 0.
 */
#include "shell/data_page.hpp"

#include <gtest/gtest.h>

#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

constexpr PageId here = PageId::data;

class DataPageTest : public test::PageTest<DataPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        // shownFlag is shared by every DataPage, so a 1 left by another test would make the first
        // DATA leave instead of fill.
        DataPage::shownFlag() = 0;
        // Counts each call, so the tests can prove the description is fetched once per fill rather
        // than on every DATA press.
        page.describe = [this] {
            ++descriptions;
            return std::string("KHYA ~ HYANNIS\r\n24  A  55  5425  151 A ANY  *\r\n") +
                   "06  A  55  5425  151 A ANY  *\r\nRWY SURFACE: ASPHALT";
        };
    }
    void TearDown() override {
        DataPage::shownFlag() = 0;
        PageTest::TearDown();
    }
    int descriptions = 0;
};

TEST_F(DataPageTest, DataShowsTheDescriptionAndDataAgainLeavesAsNav) {
    EXPECT_EQ(currentDataPage(), &page);
    // The first DATA fills the page and stays; the second, with the flag at 1, clears the flag and
    // forwards the command as a NAV to the RNAV page.
    EXPECT_EQ(send(command::data, 0, here), here);
    EXPECT_EQ(page.titleText(), "DATA");
    ASSERT_GE(page.count(), 4);
    EXPECT_EQ(page.getnote(0), "KHYA ~ HYANNIS");
    EXPECT_EQ(page.getnote(3), "RWY SURFACE: ASPHALT");
    EXPECT_EQ(DataPage::shownFlag(), 1);
    EXPECT_EQ(send(command::data, 0, here), PageId::rnav);
    EXPECT_EQ(last.code, command::nav);
    EXPECT_EQ(DataPage::shownFlag(), 0);
    // One fetch in total: leaving never calls describe again.
    EXPECT_EQ(descriptions, 1);
}

TEST_F(DataPageTest, LeavingWithGotoKeepsTheFlagSoTheNextDataReturnsAtOnce) {
    send(command::data, 0, here);
    // GOTO leaves as a NAV but keeps the flag at 1, so the next DATA is taken as the second press
    // and leaves without a fetch; only the DATA after it fills again, bringing the count to 2.
    EXPECT_EQ(send(command::goTo, 0, here), PageId::intro);
    EXPECT_EQ(last.code, command::nav);
    EXPECT_EQ(DataPage::shownFlag(), 1);
    EXPECT_EQ(send(command::data, 0, here), PageId::rnav);
    EXPECT_EQ(descriptions, 1);
    EXPECT_EQ(send(command::data, 0, here), here);
    EXPECT_EQ(descriptions, 2);
}

TEST_F(DataPageTest, ButtonsThatLeave) {
    struct Case {
        int code;
        PageId page;
        unsigned char flagAfter;
    };
    // Each case starts with the flag at 1; buttons that go to the intro page leave it there, while
    // those going to options, the flight path or RNAV reset it to 0.
    for (const Case& c :
         {Case{command::id, PageId::intro, 1}, Case{command::rnav, PageId::intro, 1},
          Case{command::panic, PageId::intro, 1}, Case{command::idPanic, PageId::intro, 1},
          Case{command::navData, PageId::options, 0}, Case{command::navId, PageId::flightPath, 0},
          Case{command::nav, PageId::rnav, 0}, Case{command::idRnav, PageId::rnav, 0},
          Case{command::snapshot, PageId::rnav, 0}}) {
        DataPage::shownFlag() = 1;
        EXPECT_EQ(send(c.code, 0, here), c.page) << c.code;
        EXPECT_EQ(DataPage::shownFlag(), c.flagAfter) << c.code;
    }
}

TEST_F(DataPageTest, SelectKnobMovesOneLineWhateverTheStep) {
    send(command::data, 0, here);
    const int first = page.selected();
    // A step of 3 or -3 moves the selection by exactly one line in that direction.
    send(command::selectKnob, 3, here);
    EXPECT_EQ(page.selected(), first + 1);
    send(command::selectKnob, -3, here);
    EXPECT_EQ(page.selected(), first);
}

TEST_F(DataPageTest, OtherKnobsAreUnused) {
    send(command::data, 0, here);
    // Knobs 1, 2 and 4 each keep the page and show the same message, so three turns give three
    // entries.
    for (const int code : {command::knob1, command::knob2, command::knob4}) {
        EXPECT_EQ(send(code, 1, here), here);
    }
    EXPECT_EQ(messages, std::vector<std::string>(3, "UNUSED CONTROL IN DATA"));
}

}  // namespace
}  // namespace corvan
