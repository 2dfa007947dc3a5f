/*
 * Tests GotoMenu, the three-item menu reached with GOTO. Its hooks are stubs: goDirect counts
 * calls, pointToPattern records whether the point was handed with height, and patternSetup points
 * at a CountingHandler that records forwarded commands. The static menuFresh flag is 1 when the
 * next GOTO must build the menu. Building clears it and leaving sets it again, so SetUp resets it
 * to 1.
 */
#include "shell/goto_menu.hpp"

#include <gtest/gtest.h>

#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

// Stands in for the pattern setup page: it counts how often GotoMenu forwards a command to it and
// keeps the last code.
struct CountingHandler : PageHandler {
    void handle(PanelCommand& command, PageId&) override {
        ++calls;
        lastCode = command.code;
    }
    int calls = 0;
    int lastCode = -1;
};

class GotoMenuTest : public test::PageTest<GotoMenu> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        GotoMenu::menuFresh() = 1;
        page.goDirect = [this] { ++direct; };
        page.pointToPattern = [this](bool withHeight) { handed.push_back(withHeight); };
        page.patternSetup = &setup;
    }
    // The first GOTO, from another page, builds the menu; then the knob picks an item.
    void openAt(int item) {
        send(command::goTo, 5, here);
        // The knob moves the selection by the given step, clamped to the last item, so openAt(5)
        // ends on item 2.
        send(command::selectKnob, item, here);
    }
    static constexpr PageId here = PageId::gotoMenu;
    int direct = 0;
    std::vector<bool> handed;
    CountingHandler setup;
};

TEST_F(GotoMenuTest, FirstGotoBuildsTheMenu) {
    EXPECT_EQ(send(command::goTo, 0, here), here);
    EXPECT_EQ(page.count(), 3);
    EXPECT_EQ(page.getnote(0), "GO DIRECT");
    EXPECT_EQ(page.getnote(1), "HOLD / PATTERN");
    EXPECT_EQ(page.getnote(2), "EXECUTE PRE-SET PATTERN");
    EXPECT_EQ(page.selected(), 0);
    EXPECT_EQ(GotoMenu::menuFresh(), 0);
    EXPECT_EQ(page.titleText(), "GO TO MENU");
}

TEST_F(GotoMenuTest, GoDirectLeavesForTheRnavPageAsANav) {
    openAt(0);
    // GOTO on item 0 calls goDirect once, sets menuFresh back to 1 and forwards the command as a
    // NAV to the RNAV page.
    EXPECT_EQ(send(command::goTo, 3, here), PageId::rnav);
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(last.code, command::nav);
    EXPECT_EQ(GotoMenu::menuFresh(), 1);
    // The next GOTO builds the menu again.
    page.clear();
    EXPECT_EQ(send(command::goTo, 0, here), here);
    EXPECT_EQ(page.count(), 3);
    EXPECT_EQ(direct, 1);
}

TEST_F(GotoMenuTest, HoldPatternHandsThePointWithHeight) {
    openAt(1);
    // Item 1 hands the point with height and forwards a GOTO with value 0 to the pattern setup
    // page, without calling patternSetup itself.
    EXPECT_EQ(send(command::goTo, 3, here), PageId::patternSetup);
    EXPECT_EQ(handed, std::vector<bool>{true});
    EXPECT_EQ(last.code, command::goTo);
    EXPECT_EQ(last.value, 0);
    EXPECT_EQ(setup.calls, 0);
}

TEST_F(GotoMenuTest, PresetPatternCallsThePatternSetupTwice) {
    openAt(2);
    // Item 2 hands the point without height and calls patternSetup twice; the forwarded command
    // keeps its value 3.
    EXPECT_EQ(send(command::goTo, 3, here), PageId::patternSetup);
    EXPECT_EQ(handed, std::vector<bool>{false});
    EXPECT_EQ(last.value, 3);
    EXPECT_EQ(setup.calls, 2);
    EXPECT_EQ(setup.lastCode, command::goTo);
}

TEST_F(GotoMenuTest, SelectKnobStopsAtTheEnds) {
    openAt(5);
    EXPECT_EQ(page.selected(), 2);
    // A step of -9 from item 2 stops at item 0.
    send(command::selectKnob, -9, here);
    EXPECT_EQ(page.selected(), 0);
}

TEST_F(GotoMenuTest, ButtonTable) {
    struct Row {
        int code;
        const char* message;
        PageId page;
        int fresh;
    };
    const Row rows[] = {
        {command::id, "NO ID IN NAVPOINT", here, 0},
        {command::rnav, "NO RNAV IN NAVPOINT", here, 0},
        {command::panic, nullptr, here, 0},
        {command::idPanic, nullptr, here, 0},
        {command::knob1, nullptr, here, 0},
        {command::knob2, nullptr, here, 0},
        {command::knob4, nullptr, here, 0},
        {command::data, nullptr, PageId::data, 1},
        {command::nav, nullptr, PageId::rnav, 1},
        {command::navId, nullptr, PageId::rnav, 1},
    };
    // Each row starts from menuFresh 0. Only DATA, NAV and NAV+ID, which leave, set it back to 1,
    // and only ID and RNAV show a message.
    for (const Row& row : rows) {
        GotoMenu::menuFresh() = 0;
        messages.clear();
        EXPECT_EQ(send(row.code, 1, here), row.page) << "code " << row.code;
        EXPECT_EQ(GotoMenu::menuFresh(), row.fresh) << "code " << row.code;
        EXPECT_EQ(messages,
                  row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{})
            << "code " << row.code;
    }
}

}  // namespace
}  // namespace corvan
