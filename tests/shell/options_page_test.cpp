/*
 * Tests OptionsPage. SetUp reaches it with NAV+DATA, so every test starts on the built list of
 * seven items. The saveSelections hook is counted, and showRange stores the line rangeText makes
 * so the tests can read it. waasFlag starts at 1, and entry sets it to 0 with the WAAS item
 * hidden. GOTO or DATA act on the selected item by posting host commands or opening another page,
 * while knob4 edits PortRange in the shared adaptation.
 */
#include "shell/options_page.hpp"

#include <gtest/gtest.h>

#include "display/situ_texts.hpp"
#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

class OptionsPageTest : public test::PageTest<OptionsPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        OptionsPage::waasFlag() = 1;
        page.saveSelections = [this] { ++saves; };
        page.showRange = [this](int range) { rangeLine = rangeText(range); };
        send(command::navData, 0, here);
    }
    // Sets the selection directly, then sends GOTO and returns the page left active.
    PageId chooseAndGo(int item) {
        page.setSelected(item);
        return send(command::goTo, 0, here);
    }
    static constexpr PageId here = PageId::options;
    int saves = 0;
    std::string rangeLine = "unset";
};

TEST_F(OptionsPageTest, EntryBuildsTheItems) {
    EXPECT_EQ(page.count(), 7);
    EXPECT_EQ(page.getnote(1), "EXIT,INTRODUCTION   (ID & PANIC)");
    EXPECT_EQ(page.getnote(3), "WAAS HIDDEN");
    EXPECT_EQ(page.getnote(5), "PLAYBACK            (DATA & GOTO)");
    EXPECT_EQ(page.selected(), 0);
    EXPECT_EQ(page.titleText(), "OPTIONS");
    EXPECT_EQ(OptionsPage::waasFlag(), 0);
}

TEST_F(OptionsPageTest, WaasItemTurnsBetweenMapAndData) {
    // Each GOTO on item 3 turns the item between map and data, rewrites both its list note and its
    // display line, and posts the matching toggle.
    chooseAndGo(3);
    EXPECT_EQ(page.getnote(3), "WAAS MAP");
    EXPECT_EQ(page.line(3).text(), "WAAS MAP");
    chooseAndGo(3);
    EXPECT_EQ(page.getnote(3), "WAAS DATA");
    chooseAndGo(3);
    EXPECT_EQ(page.getnote(3), "WAAS MAP");
    EXPECT_EQ(host.takePosted(),
              (std::vector<std::pair<int, int>>{
                  {command::toggleMap, 0}, {command::toggleData, 0}, {command::toggleMap, 0}}));
}

TEST_F(OptionsPageTest, ItemActions) {
    // Item 0 opens the file list, and item 2 opens the adaptation page after saving the selections
    // once. Items 1, 4, 5 and 6 keep the page and post ID+PANIC with value 1, record, replay and
    // snapshot in that order. A selection of -1 posts nothing.
    EXPECT_EQ(chooseAndGo(0), PageId::faaFiles);
    EXPECT_EQ(chooseAndGo(1), here);
    EXPECT_EQ(chooseAndGo(2), PageId::adaptation);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(chooseAndGo(4), here);
    EXPECT_EQ(chooseAndGo(5), here);
    EXPECT_EQ(chooseAndGo(6), here);
    EXPECT_EQ(chooseAndGo(-1), here);
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::idPanic, 1},
                                                                   {command::record, 0},
                                                                   {command::replay, 0},
                                                                   {command::snapshot, 0}}));
}

TEST_F(OptionsPageTest, DataOpensTheChosenPageAsAGoto) {
    page.setSelected(0);
    // DATA on items 0 and 2 opens their page with the command rewritten to GOTO. On item 4 it
    // keeps the page and shows a message, yet the code is still rewritten.
    EXPECT_EQ(send(command::data, 0, here), PageId::faaFiles);
    EXPECT_EQ(last.code, command::goTo);
    page.setSelected(2);
    EXPECT_EQ(send(command::data, 0, here), PageId::adaptation);
    EXPECT_EQ(last.code, command::goTo);
    page.setSelected(4);
    EXPECT_EQ(send(command::data, 0, here), here);
    EXPECT_EQ(last.code, command::goTo);
    EXPECT_EQ(messages, std::vector<std::string>{"NO DATA IN OPTION"});
}

TEST_F(OptionsPageTest, PortRangeStaysWithinZeroAndNinetyNine) {
    theAdaptation().PortRange = 2;
    // knob4 subtracts the step: 2 - (-3) = 5. Then 5 - 9 clamps to 0, which gives an empty range
    // line, and 0 + 150 clamps to 99.
    send(command::knob4, -3, here);
    EXPECT_EQ(theAdaptation().PortRange, 5);
    EXPECT_EQ(rangeLine, "Range: 5");
    send(command::knob4, 9, here);
    EXPECT_EQ(theAdaptation().PortRange, 0);
    EXPECT_EQ(rangeLine, "");
    send(command::knob4, -150, here);
    EXPECT_EQ(theAdaptation().PortRange, 99);
    EXPECT_EQ(rangeLine, "Range: 99");
    // Negating the most negative int would overflow; the range still clamps to 99.
    send(command::knob4, -2147483647 - 1, here);  // no overflow on a wild value
    EXPECT_EQ(theAdaptation().PortRange, 99);
}

TEST_F(OptionsPageTest, ButtonTable) {
    const test::HandlerRow rows[] = {
        {command::id, "NO ID IN OPTION", here},
        {command::rnav, "NO RNAV IN OPTION", here},
        {command::panic, nullptr, here},
        {command::knob1, "NO SMALL SELECT IN OPTION", here},
        {command::knob2, "NO VALUE IN OPTION", here},
        {command::idPanic, nullptr, PageId::intro},
        {command::navId, nullptr, PageId::options},
        {command::nav, nullptr, PageId::rnav},
        {command::idRnav, nullptr, PageId::rnav},
    };
    // ID+PANIC leaves for the intro page, while NAV+ID stays on options.
    expectRows(rows, here);
}

TEST_F(OptionsPageTest, SelectKnobMovesTheSelection) {
    // A step of 2 from item 0 reaches item 2; a step of 10 from there clamps at the last item, 6.
    send(command::selectKnob, 2, here);
    EXPECT_EQ(page.selected(), 2);
    send(command::selectKnob, 10, here);
    EXPECT_EQ(page.selected(), 6);
}

}  // namespace
}  // namespace corvan
