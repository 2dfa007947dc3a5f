/*
 * Exercises the page that lists saved files of one kind, chooses one into the adaptation record
 * and asks for deletion. Code 21 or 17 with a file kind opens the list. GOTO hands the same code
 * back to the page that opened it, DATA cancels with value 0, and RNAV hands code 18 to the
 * saved-files page, whose answer relists. Each test starts in a fresh config folder holding three
 * aircraft files. Here send leaves the page id as handle set it, so tests reset it themselves when
 * needed.
 */
#include "config/file_list_page.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/config/config_folder.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

class FileListPageTest : public test::ConfigFolder {
  protected:
    void SetUp() override {
        ConfigFolder::SetUp();
        setCurrentHost(&host);
        fs::create_directory("flight");
        for (const char* name : {"C172", "AA_5A", "PA28"}) {
            write("config/" + std::string(name) + ".cf2", "x");
        }
    }
    void TearDown() override {
        setCurrentHost(nullptr);
        ConfigFolder::TearDown();
    }
    PanelCommand send(int code, int value = 0) {
        PanelCommand command{code, value};
        fileList.handle(command, page);
        return command;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const std::string& line : fileList.shown().lines) {
            // The name is everything before the first space at the start of each listed line.
            found.push_back(line.substr(0, line.find(' ')));
        }
        return found;
    }

    test::FakeHost host;
    Adaptation adaptation;
    FileListPage fileList{adaptation};
    PageId page = PageId::fileList;
};

TEST_F(FileListPageTest, ListsTheKindInNameOrderAndChoosesIntoTheItem) {
    send(21, static_cast<int>(FileKind::Aircraft));
    EXPECT_EQ(fileList.shown().title, "AIRCRAFT FILES");
    EXPECT_EQ(names(), (std::vector<std::string>{"AA_5A", "C172", "PA28"}));
    // One step down from AA_5A selects C172.
    send(command::selectKnob, 1);
    const PanelCommand answer = send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(answer.code, 21);
    EXPECT_EQ(answer.value, static_cast<int>(FileKind::Aircraft));
    EXPECT_EQ(adaptation.Aircraft, "C172");
    // The list is cleared once a file is chosen.
    EXPECT_TRUE(fileList.shown().lines.empty());
}

TEST_F(FileListPageTest, OnlyNamesTheItemCanLoadAreListed) {
    // Of these, only lower.CF2 is listed, because the extension is matched whatever its case. A
    // space, a leading dot, an extra suffix or too many characters keeps a name out, and so does
    // being a folder.
    for (const char* name : {"my file.cf2", ".hidden.cf2", "A_NAME_FAR_TOO_LONG_FOR_THE_ITEM.cf2",
                             "lower.CF2", "x.cf2.tmp"}) {
        write("config/" + std::string(name), "x");
    }
    fs::create_directory("config/FOLDER.cf2");
    send(21, static_cast<int>(FileKind::Aircraft));
    EXPECT_EQ(names(), (std::vector<std::string>{"AA_5A", "C172", "PA28", "lower"}));
}

TEST_F(FileListPageTest, AFileGoneSinceTheListingIsNotChosen) {
    send(21, static_cast<int>(FileKind::Aircraft));
    // The file is removed after the list was built, so GOTO on the first line finds it missing.
    fs::remove("config/AA_5A.cf2");
    send(command::goTo);
    EXPECT_EQ(page, PageId::fileList);
    EXPECT_EQ(lastMessage(), "FILE AA_5A IS GONE");
    // The list is built again without it, and Aircraft keeps its value.
    EXPECT_EQ(names(), (std::vector<std::string>{"C172", "PA28"}));
    EXPECT_EQ(adaptation.Aircraft, "AA_5A");
}

TEST_F(FileListPageTest, AGeneralFileNamingAMissingFileIsNotChosen) {
    // Loading it would end the program over the aircraft file it names.
    Adaptation other;
    other.Aircraft = "GONE";
    other.saveTable("OTHER", "cfg", AdaptTable::General);
    write("config/DAY.cf3", "x");
    // OTHER.cfg is the only general file, so GOTO picks it and checks the aircraft file it names
    // before loading it.
    send(21, static_cast<int>(FileKind::General));
    send(command::goTo);
    EXPECT_EQ(page, PageId::fileList);
    // The message gives the name as stored in the general file, with the aircraft extension.
    EXPECT_EQ(lastMessage(), "MISSING GONE.cf2");
    EXPECT_EQ(adaptation.Config, "CONFIG");

    write("config/gone.cf2", "x");  // found whatever its case
    send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    // Once GONE is found, the choice goes through and Config takes the chosen name.
    EXPECT_EQ(adaptation.Config, "OTHER");
}

TEST_F(FileListPageTest, RnavAsksToDeleteAndTheAnswerListsAgain) {
    send(21, static_cast<int>(FileKind::Aircraft));
    // Five steps down from the first of three lines stop at PA28, the last.
    send(command::selectKnob, 5);
    const PanelCommand request = send(command::rnav);
    EXPECT_EQ(page, PageId::savedFiles);
    // RNAV hands code 18 to the saved-files page with the name to delete in pendingFileName.
    EXPECT_EQ(request.code, 18);
    EXPECT_EQ(adaptation.pendingFileName, "PA28");
    fs::remove("config/PA28.cf2");
    // Set back by hand, because send keeps whatever page handle chose.
    page = PageId::fileList;
    send(18, static_cast<int>(FileKind::Aircraft));
    EXPECT_EQ(names(), (std::vector<std::string>{"AA_5A", "C172"}));
    EXPECT_EQ(fileList.shown().selected, 1);  // kept, but on a line
    // DATA cancels back to the adaptation page.
    send(command::data);
    EXPECT_EQ(page, PageId::adaptation);
}

TEST_F(FileListPageTest, CancelGoesBackToTheCaller) {
    struct Case {
        int entry;
        FileKind kind;
        PageId back;
    };
    // The caller is chosen by code and kind: 17 returns to the flight path page, 21 to the
    // adaptation page, and kind None stays on the list. Every answer keeps its code and clears its
    // value.
    const Case cases[] = {{21, FileKind::General, PageId::adaptation},
                          {21, FileKind::Playback, PageId::adaptation},
                          {17, FileKind::Path, PageId::flightPath},
                          {21, FileKind::Path, PageId::adaptation},
                          {21, FileKind::None, PageId::fileList}};
    for (const Case& c : cases) {
        page = PageId::fileList;
        send(c.entry, static_cast<int>(c.kind));
        const PanelCommand answer = send(command::data);
        EXPECT_EQ(page, c.back) << c.entry;
        EXPECT_EQ(answer.code, c.entry);
        EXPECT_EQ(answer.value, 0);
    }
    // The last case, kind None, leaves the unknown title.
    EXPECT_EQ(fileList.shown().title, "UNKNOWN FILES");
}

TEST_F(FileListPageTest, ThePathPageGetsTheChosenPath) {
    // TRIP is the only path file, so GOTO chooses it from the first line.
    write("config/TRIP.pth", "x");
    send(17, static_cast<int>(FileKind::Path));
    EXPECT_EQ(fileList.shown().title, "PATH FILES");
    const PanelCommand answer = send(command::goTo);
    EXPECT_EQ(page, PageId::flightPath);
    EXPECT_EQ(answer.code, 17);
    EXPECT_EQ(adaptation.PathData, "TRIP");
}

TEST_F(FileListPageTest, ButtonsWithoutUseSayWhy) {
    send(21, static_cast<int>(FileKind::Aircraft));
    // Each refused button leaves a message and keeps the page.
    const std::pair<int, std::string> cases[] = {{command::id, "NO ID IN SIMFILE"},
                                                 {command::navId, "NO PATH IN SIMFILE"},
                                                 {command::knob2, "NO VALUE IN SIMFILE"},
                                                 {command::knob4, "NO VALUE IN SIMFILE"}};
    for (const auto& [code, message] : cases) {
        showMessage("");
        send(code, 1);
        EXPECT_EQ(lastMessage(), message);
        EXPECT_EQ(page, PageId::fileList);
    }
    // NAV leaves for RNAV and clears the lines.
    send(command::nav);
    EXPECT_EQ(page, PageId::rnav);
    EXPECT_TRUE(fileList.shown().lines.empty());
}

}  // namespace
}  // namespace corvan
