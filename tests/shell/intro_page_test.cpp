/*
 * Tests IntroPage, the warning screen. The first entry through ID+PANIC builds ten lines; later
 * entries leave the lines and the selection as they are. The static exitFlag outlives each page,
 * so SetUp resets it. After an entry with value 0, one GOTO posts closeProgram to the host. After
 * an entry with value 1, the first GOTO posts nothing and the second posts closeProgram.
 */
#include "shell/intro_page.hpp"

#include <gtest/gtest.h>

#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

class IntroPageTest : public test::PageTest<IntroPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        IntroPage::exitFlag() = 0;
    }
    static constexpr PageId here = PageId::intro;
};

TEST_F(IntroPageTest, EntryBuildsTheWarningOnce) {
    EXPECT_EQ(send(command::idPanic, 0, here), here);
    EXPECT_EQ(page.count(), 10);
    EXPECT_EQ(page.getnote(0), "              WARNING");
    EXPECT_EQ(page.getnote(9), "  PRESS GOTO - OFF LINE USE (RETURN)");
    EXPECT_EQ(page.selected(), 0);
    EXPECT_EQ(page.title().text(), std::string(6, ' ') + "CORVAN INTRODUCTION    VER 1.004");
    EXPECT_EQ(page.line(0).markEnd(), -1);

    // The selection is moved to 3 before entering again; finding it still at 3 shows the lines
    // were not rebuilt.
    page.setSelected(3);
    send(command::idPanic, 1, here);
    EXPECT_EQ(page.selected(), 3);  // built once: later entries show it as it is
}

TEST_F(IntroPageTest, FirstGotoClosesTheProgram) {
    send(command::idPanic, 0, here);
    EXPECT_EQ(send(command::goTo, 0, here), here);
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::closeProgram, 0}}));
}

TEST_F(IntroPageTest, FromTheOptionsPageItTakesTwoGotos) {
    // Value 1 is the entry that needs two GOTOs before the program closes.
    send(command::idPanic, 1, here);
    send(command::goTo, 0, here);
    EXPECT_TRUE(host.takePosted().empty());
    EXPECT_EQ(IntroPage::exitFlag(), 0);
    send(command::goTo, 0, here);
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::closeProgram, 0}}));
}

TEST_F(IntroPageTest, ButtonTable) {
    const test::HandlerRow rows[] = {
        {command::id, "ONLY NAV, DATA OR GOTO BUTTONS", here},
        {command::rnav, "ONLY NAV, DATA OR GOTO BUTTONS", here},
        {command::navId, "ONLY NAV, DATA OR GOTO BUTTONS", here},
        {command::panic, "ONLY NAV OR GOTO BUTTONS", here},
        {command::selectKnob, "NO SELECT IN INTRODUCTION", here},
        {command::knob1, "NO SELECT IN INTRODUCTION", here},
        {command::knob2, "NO SELECT IN INTRODUCTION", here},
        {command::knob4, "NO SELECT IN INTRODUCTION", here},
        {command::nav, nullptr, PageId::rnav},
        {command::idRnav, nullptr, PageId::rnav},
        {command::navData, nullptr, PageId::rnav},
        {command::snapshot, nullptr, PageId::rnav},
    };
    // Each button is sent with value 1. Disallowed ones keep the page and show a message, the
    // NAV-type ones leave for RNAV silently, and none posts a command to the host.
    expectRows(rows, here);
    EXPECT_TRUE(host.takePosted().empty());
}

TEST_F(IntroPageTest, DataMinimisesTheWindow) {
    // DATA keeps the page and has the host minimise the window.
    EXPECT_EQ(send(command::data, 0, here), here);
    EXPECT_TRUE(host.minimised);
}

}  // namespace
}  // namespace corvan
