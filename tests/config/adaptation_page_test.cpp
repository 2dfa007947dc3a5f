/*
 * Drives the adaptation page through handle() as the panel would. It checks the lines the page
 * shows, the record fields its knobs write, and the command and page it hands on. Each test runs
 * in a fresh config folder with a fake host installed, so whatever the page posts can be read back
 * with takePosted. The send helper returns the command as handle left it, so a test can see the
 * next code and value meant for the page it moved to. Sending that answer back completes a round
 * trip to the file pages.
 */
#include "config/adaptation_page.hpp"

#include <gtest/gtest.h>

#include "config/file_kind.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/config/config_folder.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// The page over its own record, shown on the general page as GOTO from the menu leaves it.
class AdaptationPageTest : public test::ConfigFolder {
  protected:
    // Installs the fake host before GOTO so anything the page posts is captured, and GOTO builds
    // the general page that every test starts from.
    void SetUp() override {
        ConfigFolder::SetUp();
        setCurrentHost(&host);
        send(command::goTo);
    }
    // Undone in the reverse order of SetUp, so no later test sees this fixture's host.
    void TearDown() override {
        setCurrentHost(nullptr);
        ConfigFolder::TearDown();
    }

    // The page id is reset before each command, so a test whose page moved away still sends its
    // next command as if on this page.
    PanelCommand send(int code, int value = 0) {
        PanelCommand command{code, value};
        page = PageId::adaptation;
        adaptationPage.handle(command, page);
        return command;
    }
    // Selects the line of a key on the page shown.
    void selectKey(std::string_view key) {
        const auto items = adaptTable(adaptationPage.table());
        for (std::size_t entry = 1; entry < items.size(); ++entry) {
            if (items[entry].key == key) {
                send(command::selectKnob, static_cast<int>(entry) - 1 - shown().selected);
                // Confirms the move landed on the key, which also catches a knob clamp that
                // stopped short.
                ASSERT_EQ(shown()
                              .lines.at(static_cast<std::size_t>(shown().selected))
                              .substr(0, key.size()),
                          key);
                return;
            }
        }
        // Reached only when the shown table has no such key.
        FAIL() << key;
    }
    const PageLines& shown() const { return adaptationPage.shown(); }
    std::string selectedLine() const {
        return shown().lines.at(static_cast<std::size_t>(shown().selected));
    }

    test::FakeHost host;
    Adaptation adaptation;
    // Members are built in declaration order, so the page is constructed over an adaptation record
    // that already exists.
    AdaptationPage adaptationPage{adaptation};
    PageId page = PageId::adaptation;
};

TEST_F(AdaptationPageTest, GotoShowsTheGeneralItemsOnePerLine) {
    EXPECT_EQ(shown().title, "ADAPTATION");
    ASSERT_EQ(shown().lines.size(), 23u);
    // Each line is the key padded to column 15, then the value, then its description; the
    // substr(15, ...) checks below read that value column.
    EXPECT_EQ(shown().lines[0],
              "MaxRange       500         limit navigational aids to this distance");
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(page, PageId::adaptation);
}

TEST_F(AdaptationPageTest, TheSelectKnobMovesWithinTheListAndTheWindowFollows) {
    // There are 23 lines with ten shown. Selecting 18 would put first at 18-5 = 13, which is also
    // the highest first (23-10), so the window stops there.
    send(command::selectKnob, 18);
    EXPECT_EQ(shown().selected, 18);
    EXPECT_EQ(shown().first, 13);  // five above, but the last ten lines fill the page
    // Steps past the end clamp to the last line, 22.
    send(command::selectKnob, 100);
    EXPECT_EQ(shown().selected, 22);
    // 22-9 = 13, and first falls back to 13-5 = 8.
    send(command::selectKnob, -9);
    EXPECT_EQ(shown().selected, 13);
    EXPECT_EQ(shown().first, 8);
    // This is INT_MIN written without an overflowing literal; the selection clamps to 0 instead of
    // wrapping.
    send(command::selectKnob, -2147483647 - 1);
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(shown().first, 0);
}

TEST_F(AdaptationPageTest, KnobsChangeTheSelectedItemByItsKind) {
    struct Case {
        std::string_view key;
        int code;
        int steps;
        std::string value;  // the value column after the change
    };
    // Rows run in order on one record, so each row for a key starts from the value the row before
    // left. MaxRange goes 500, 508, 481, 482 and stays at 482 under knob1. PortRange stops at 0
    // going down and at 99 going up.
    const Case cases[] = {
        {"MaxRange", command::knob4, 2, "508"},
        {"MaxRange", command::knob4, -3, "481"},
        {"MaxRange", command::knob2, 1, "482"},
        {"MaxRange", command::knob1, 5, "482"},
        {"PortRange", command::knob4, 3, "11"},
        {"PortRange", command::knob4, -3, "2"},
        {"PortRange", command::knob4, -3, "0"},
        {"PortRange", command::knob4, 20, "99"},
        {"ClimbSmooth", command::knob4, 20, "9"},
        {"ClimbSmooth", command::knob4, -20, "1"},
        {"Glideslope", command::knob4, -5, "2.5"},
        {"StdClimb", command::knob2, -7, "493"},
        {"Starttime", command::knob4, -2, "-8"},
        {"Magnetic", command::knob4, 1, "F"},
        {"Magnetic", command::knob2, -1, "T"},
        {"Config", command::knob4, 3, "CONFIG"},
        {"Threshold", command::knob4, 2147483647, "2147483647"},
    };
    for (const Case& c : cases) {
        selectKey(c.key);
        send(c.code, c.steps);
        // The value is compared together with one trailing space, so a longer value with the same
        // leading digits does not pass.
        EXPECT_EQ(selectedLine().substr(15, c.value.size() + 1), c.value + " ")
            << c.key << " by " << c.steps;
    }
    // The PortRange clamp at 99 reached the record, not only the shown line.
    EXPECT_EQ(adaptation.PortRange, 99);
}

TEST_F(AdaptationPageTest, ColourKnobsAreRedBlueGreenOnTheDisplayPage) {
    selectKey("Display");
    send(command::data);
    EXPECT_EQ(shown().title, "ADAPT DISPLAY");
    selectKey("col_sky");
    // Each knob moves one component of the selected colour; the result is checked on the line and
    // in col_sky.
    send(command::knob1, -25);
    send(command::knob2, -5);
    send(command::knob4, -100);
    EXPECT_EQ(selectedLine(), "col_sky        200 125 250 sky in attitude indicator");
    EXPECT_EQ(adaptation.col_sky, rgb(200, 125, 250));

    selectKey("brightness");
    // Brightness is shown as a fraction on the line while the record keeps icon_bright, so both
    // are checked.
    send(command::knob4, -1);
    EXPECT_EQ(selectedLine().substr(0, 20), "brightness     0.91 ");
    EXPECT_EQ(adaptation.icon_bright, 90);
}

TEST_F(AdaptationPageTest, DataOpensAircraftOrDisplayAndNavReturnsThroughTheGeneralPage) {
    // After SetUp, MaxRange is selected and opens no table, so DATA leaves the page as it is.
    send(command::data);  // MaxRange: stays
    EXPECT_EQ(shown().title, "ADAPTATION");
    selectKey("Aircraft");
    send(command::data);
    EXPECT_EQ(shown().title, "ADAPT AIRCRAFT");
    EXPECT_EQ(shown().lines.size(), 9u);
    EXPECT_EQ(shown().selected, 0);
    // No file lines here: GOTO and ID lead nowhere.
    EXPECT_EQ(adaptationPage.fileKindOfSelection(), FileKind::None);
    // GOTO on the aircraft page neither leaves the page nor changes the table.
    send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(shown().title, "ADAPT AIRCRAFT");
    // DATA on a sub-table returns to the general page with the line that opened it selected, and
    // posts nothing.
    send(command::data);  // back, to the line it came from
    EXPECT_EQ(shown().title, "ADAPTATION");
    EXPECT_EQ(selectedLine().substr(0, 8), "Aircraft");
    EXPECT_TRUE(host.takePosted().empty());

    selectKey("Display");
    send(command::data);
    // NAV leaves altogether: the lines are cleared, a reform is posted and the table resets to
    // General, while the selection is kept for the next GOTO.
    send(command::nav);
    EXPECT_EQ(page, PageId::leave);
    EXPECT_TRUE(shown().lines.empty());
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::reform, 0}}));
    EXPECT_EQ(adaptationPage.table(), AdaptTable::General);
    send(command::goTo);
    EXPECT_EQ(selectedLine().substr(0, 7), "Display");
}

TEST_F(AdaptationPageTest, IdSavesAndRnavRenamesFileItemsOnly) {
    struct Case {
        std::string_view key;
        int code;
        int nextCode;  // -1: refused with the message
        std::string message;
    };
    // ID on a file item hands on code 19 and RNAV hands on code 20, both to the saved-files page
    // with the item's file kind as value. Any other item stays and reports.
    const Case cases[] = {
        {"Config", command::id, 19, ""},
        {"Aircraft", command::rnav, 20, ""},
        {"PathData", command::id, 19, ""},
        {"SimData", command::id, -1, "NO SAVE FOR THIS ITEM"},
        {"SimData", command::rnav, 20, ""},
        {"MaxRange", command::id, -1, "NO SAVE FOR THIS ITEM"},
        {"MaxRange", command::rnav, -1, "NO RENAME FOR THIS ITEM"},
    };
    for (const Case& c : cases) {
        selectKey(c.key);
        // The message line is cleared first, so lastMessage shows only what this command set.
        showMessage("");
        const PanelCommand next = send(c.code);
        if (c.nextCode < 0) {
            EXPECT_EQ(page, PageId::adaptation) << c.key;
            EXPECT_EQ(lastMessage(), c.message) << c.key;
        } else {
            EXPECT_EQ(page, PageId::savedFiles) << c.key;
            EXPECT_EQ(next.code, c.nextCode) << c.key;
            EXPECT_EQ(next.value, static_cast<int>(fileKindOfItem(c.key)));
            // The item's value holds a pointer to a string member of Adaptation, read through
            // std::get. The page copies that name into pendingFileName for the saved-files page.
            EXPECT_EQ(adaptation.pendingFileName,
                      adaptation.*std::get<std::string Adaptation::*>(findAdaptItem(c.key)->value));
            // Left for the file page, the lines go; its answer brings them back as they were.
            EXPECT_TRUE(shown().lines.empty());
            // Sending the saved-files answer back rebuilds the page on the same item.
            send(next.code, next.value);
            EXPECT_EQ(selectedLine().substr(0, c.key.size()), c.key);
        }
    }
}

TEST_F(AdaptationPageTest, GotoOnAFileLineOpensTheFileList) {
    selectKey("SimData");
    // SimData is a playback file item, so GOTO hands code 21 with that kind to the file list.
    const PanelCommand next = send(command::goTo);
    EXPECT_EQ(page, PageId::fileList);
    EXPECT_EQ(next.code, 21);
    EXPECT_EQ(next.value, static_cast<int>(FileKind::Playback));

    // Left by NAV from the file list, the next GOTO from the options page builds the page
    // again instead of going back into the list.
    EXPECT_TRUE(shown().lines.empty());
    send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(selectedLine().substr(0, 7), "SimData");

    selectKey("Taximax");
    // Taximax opens neither a file list nor a table, so GOTO stays and reports.
    send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(lastMessage(), "NO WHERE TO GOTO");
}

TEST_F(AdaptationPageTest, AChosenGeneralFileLoadsItsAircraftAndDisplayFiles) {
    // Each save follows a change, so the general file holds 77 and names C172 and NIGHT, the
    // aircraft file holds 74 and the display file holds the colour.
    Adaptation other;
    other.MaxRange = 77;
    other.Aircraft = "C172";
    other.Display = "NIGHT";
    other.saveTable("OTHER", "cfg", AdaptTable::General);
    other.SpeedVy = 74;
    other.saveTable("C172", "cf2", AdaptTable::Aircraft);
    other.col_sky = rgb(1, 2, 3);
    other.saveTable("NIGHT", "cf3", AdaptTable::Display);

    adaptation.Config = "OTHER";  // the file list stored the chosen name
    // This is sent as the file list answers after a choice: code 21 with the general kind loads
    // the file named in Config, then the aircraft and display files that file names.
    send(21, static_cast<int>(FileKind::General));
    EXPECT_EQ(adaptation.MaxRange, 77);
    EXPECT_DOUBLE_EQ(adaptation.SpeedVy, 74);
    EXPECT_EQ(adaptation.col_sky, rgb(1, 2, 3));
    EXPECT_EQ(shown().lines[0].substr(15, 3), "77 ");
    // One reform is posted, and the program end hook was not called.
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::reform, 0}}));
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(AdaptationPageTest, AChosenDisplayFileIsLoadedAndItsColoursApplied) {
    Adaptation night;
    night.col_sky = rgb(1, 2, 3);
    night.saveTable("NIGHT", "cf3", AdaptTable::Display);
    adaptation.Display = "NIGHT";
    // Loading only the display file applies its colours, posts a reform and leaves the general
    // page shown.
    send(21, static_cast<int>(FileKind::Display));
    EXPECT_EQ(adaptation.col_sky, rgb(1, 2, 3));
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{command::reform, 0}}));
    EXPECT_EQ(shown().title, "ADAPTATION");
}

TEST_F(AdaptationPageTest, OtherCommandsLeaveOrStay) {
    // PANIC stays, ID-PANIC goes to the intro with the lines kept, and SNAPSHOT goes to RNAV with
    // the lines cleared.
    send(command::panic);
    EXPECT_EQ(page, PageId::adaptation);
    send(command::idPanic);
    EXPECT_EQ(page, PageId::intro);
    EXPECT_FALSE(shown().lines.empty());
    send(command::snapshot);
    EXPECT_EQ(page, PageId::rnav);
    EXPECT_TRUE(shown().lines.empty());
    // Knobs on a page without lines change nothing.
    send(command::knob4, 5);
    // 500 is the value the first line showed after SetUp.
    EXPECT_EQ(adaptation.MaxRange, 500);
}

}  // namespace
}  // namespace corvan
