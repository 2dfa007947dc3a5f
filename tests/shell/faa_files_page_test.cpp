/*
 * Tests FaaFilesPage, which lists one header line for each database file. The headers hook is
 * replaced by a stub returning six fixed lines, so no database is read. The first GOTO fills the
 * list and keeps the page. A second GOTO or a NAV empties the list and leaves for the RNAV page.
 * Every other button keeps both the list and the page, except ID+PANIC, which leaves for the intro
 * page with the list intact.
 */
#include "shell/faa_files_page.hpp"

#include <gtest/gtest.h>

#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

constexpr PageId here = PageId::faaFiles;

class FaaFilesPageTest : public test::PageTest<FaaFilesPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        // Six entries in file order, padded with runs of spaces that the page may squeeze.
        page.headers = [] {
            return std::vector<std::string>{"APT      1234,   5678 2013.10 - 2013.11",
                                            "NDB        12 RECORDS 2013.10 - 2013.11",
                                            "VOR        34 RECORDS 2013.10 - 2013.11",
                                            "FIX        56 RECORDS 2013.10 - 2013.11",
                                            "ILS        78 RECORDS 2013.10 - 2013.11",
                                            "MARKER     90 RECORDS 2013.10 - 2013.11"};
        };
    }
};

TEST_F(FaaFilesPageTest, GotoFillsAndASecondGotoEmptiesAndLeaves) {
    // The first GOTO fills six lines: the first starts with the airport tag and the last with the
    // marker tag.
    EXPECT_EQ(send(command::goTo, 0, here), here);
    EXPECT_EQ(page.titleText(), "FAA FILES");
    ASSERT_EQ(page.count(), 6);
    EXPECT_EQ(page.getnote(0).substr(0, 3), "APT");
    EXPECT_EQ(page.getnote(5).substr(0, 6), "MARKER");
    // The second GOTO empties the list to a count of 0 and leaves.
    EXPECT_EQ(send(command::goTo, 0, here), PageId::rnav);
    EXPECT_EQ(page.count(), 0);
}

// The filled page is left as a NAV, so that the navigation page takes no GOTO from it.
TEST_F(FaaFilesPageTest, TheSecondGotoReachesTheNavigationPageAsANav) {
    send(command::goTo, 0, here);
    EXPECT_EQ(send(command::goTo, 0, here), PageId::rnav);
    EXPECT_EQ(last.code, command::nav);
}

// The headers as the database files give them, dates in full, fit the page's lines.
TEST_F(FaaFilesPageTest, FullDatesFitTheLine) {
    // The wider full-date form only fits once each run of spaces between fields shrinks to a
    // single space, keeping every line within charsPerLine.
    page.headers = [] {
        return std::vector<std::string>{"APT       121,    254 19-SEP-2013 - 17-OCT-2013",
                                        "NDB        17 RECORDS 19-SEP-2013 - 17-OCT-2013",
                                        "VOR         5 RECORDS 19-SEP-2013 - 17-OCT-2013",
                                        "FIX       576 RECORDS 19-SEP-2013 - 17-OCT-2013",
                                        "ILS        21 RECORDS 19-SEP-2013 - 17-OCT-2013",
                                        "MARKER     22 RECORDS 19-SEP-2013 - 17-OCT-2013"};
    };
    send(command::goTo, 0, here);
    ASSERT_EQ(page.count(), 6);
    for (int i = 0; i < 6; ++i) {
        const std::string line = page.getnote(i);
        EXPECT_LE(static_cast<int>(line.size()), page.charsPerLine()) << line;
        // The last 25 characters, the date range, stay whole; only the spacing before them is cut.
        EXPECT_EQ(line.substr(line.size() - 25), "19-SEP-2013 - 17-OCT-2013") << line;
    }
    // For example, the padded airport header collapses each space run to one, and the comma stays
    // attached to the count before it.
    EXPECT_EQ(page.getnote(0), "APT 121, 254 19-SEP-2013 - 17-OCT-2013");
    EXPECT_EQ(page.getnote(5), "MARKER 22 RECORDS 19-SEP-2013 - 17-OCT-2013");
}

TEST_F(FaaFilesPageTest, NavEmptiesAndLeaves) {
    send(command::goTo, 0, here);
    EXPECT_EQ(send(command::nav, 0, here), PageId::rnav);
    EXPECT_EQ(page.count(), 0);
}

TEST_F(FaaFilesPageTest, QuietButtonsKeepThePage) {
    send(command::goTo, 0, here);
    for (const int code :
         {command::id, command::rnav, command::data, command::panic, command::navData,
          command::navId, command::selectKnob, command::knob1, command::knob2, command::knob4}) {
        // Each quiet button, sent with value 1, keeps the page, and the list stays at six lines.
        EXPECT_EQ(send(code, 1, here), here) << code;
    }
    EXPECT_EQ(page.count(), 6);
    // ID+PANIC leaves for the intro page without clearing the list.
    EXPECT_EQ(send(command::idPanic, 0, here), PageId::intro);
    EXPECT_EQ(page.count(), 6);
}

}  // namespace
}  // namespace corvan
