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
    EXPECT_EQ(send(command::goTo, 0, here), here);
    EXPECT_EQ(page.titleText(), "FAA FILES");
    ASSERT_EQ(page.count(), 6);
    EXPECT_EQ(page.getnote(0).substr(0, 3), "APT");
    EXPECT_EQ(page.getnote(5).substr(0, 6), "MARKER");
    EXPECT_EQ(send(command::goTo, 0, here), PageId::rnav);
    EXPECT_EQ(page.count(), 0);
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
        EXPECT_EQ(send(code, 1, here), here) << code;
    }
    EXPECT_EQ(page.count(), 6);
    EXPECT_EQ(send(command::idPanic, 0, here), PageId::intro);
    EXPECT_EQ(page.count(), 6);
}

}  // namespace
}  // namespace corvan
