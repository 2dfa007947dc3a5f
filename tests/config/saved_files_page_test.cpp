/*
 * Tests the save, rename and delete page for configuration and flight files by driving its handle
 * method with panel commands. The fixture installs a fake host, clears the message line and saves
 * three tables, so the folder holds a current General, Aircraft and Display file: CONFIG, AA_5A
 * and DAY. Each test enters the page with an entry code and a file kind as the command value, the
 * way the calling page does, then turns knobs and presses GOTO. On leaving, handle rewrites both
 * the command and the page id, so the command it hands back is the answer to the caller. Results
 * are checked in the shown lines, the message line, the host's messages and the files on disk.
 */
#include "config/saved_files_page.hpp"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "config/file_kind.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/config/config_folder.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// The page takes the file kind as the int value of the entry command, so the expected answers are
// compared with these ints.
constexpr int kAircraft = static_cast<int>(FileKind::Aircraft);
constexpr int kPlayback = static_cast<int>(FileKind::Playback);
constexpr int kPath = static_cast<int>(FileKind::Path);

// The page over its own record in a working folder holding the shipped kind of files.
class SavedFilesPageTest : public test::ConfigFolder {
  protected:
    // The base SetUp runs before anything is written. The three saved tables give every test a
    // current file of each of those kinds.
    void SetUp() override {
        ConfigFolder::SetUp();
        setCurrentHost(&host);
        showMessage("");
        // Playback files live under "flight", apart from the "config" files.
        fs::create_directory("flight");
        adaptation.saveTable("CONFIG", "cfg", AdaptTable::General);
        adaptation.saveTable("AA_5A", "cf2", AdaptTable::Aircraft);
        adaptation.saveTable("DAY", "cf3", AdaptTable::Display);
    }
    // Undoes SetUp in reverse order, detaching the fake host before the folder is torn down.
    void TearDown() override {
        setCurrentHost(nullptr);
        ConfigFolder::TearDown();
    }

    // handle may change both the command and the page id; the test reads the page id from the
    // fixture and gets the command back.
    PanelCommand send(int code, int value = 0) {
        PanelCommand command{code, value};
        savedFiles.handle(command, page);
        return command;
    }
    // Enters the page as the adaptation page does, for the kind's current file.
    PanelCommand enter(int code, FileKind kind) {
        // Sets the pending name to the kind's current file. Save shows it as the second line, and
        // rename shows it as the only line.
        adaptation.pendingFileName = *fileItemValue(adaptation, kind);
        page = PageId::savedFiles;
        return send(code, static_cast<int>(kind));
    }
    // Types a name into line 0 with the knobs, from the first character.
    void type(const std::string& name) {
        // Eight steps back leave the cursor at -1, before the first character. Each +1 in the loop
        // then steps onto the next character.
        send(command::knob1, -8);
        for (std::size_t i = 0; i < NameEditor::editable; ++i) {
            send(command::knob1, 1);
            const char wanted = i < name.size() ? name[i] : ' ';
            // Winds down to the lowest character, then up by the wanted character's place in
            // NameEditor::characters. The first place has no blank, so its list starts one later
            // and the step count drops by one; for example, '0' there takes zero steps.
            send(command::knob2, -100);  // the blank, or "0" for the first character
            const int lowest = i == 0 ? 1 : 0;
            send(command::knob2, static_cast<int>(NameEditor::characters.find(wanted)) - lowest);
        }
    }
    const PageLines& shown() const { return savedFiles.shown(); }

    // page is the id that handle rewrites. It starts on the saved-files page, as if the page had
    // just been entered.
    test::FakeHost host;
    Adaptation adaptation;
    SavedFilesPage savedFiles{adaptation};
    PageId page = PageId::savedFiles;
};

// The offered name is one past the highest number in use (00007 gives 00008); the gap at 00004 is
// not filled. GOTO writes the adaptation under that name, makes it current, echoes the entry code
// and kind, and clears the page.
TEST_F(SavedFilesPageTest, SaveOffersTheNextNumberedNameAndTheCurrentOne) {
    write("config/AIR00003.cf2", "x");
    write("config/AIR00007.cf2", "x");
    enter(19, FileKind::Aircraft);
    EXPECT_EQ(shown().title, "SAVE AIRCRAFT");
    EXPECT_EQ(shown().lines, (std::vector<std::string>{"AIR00008", "AA_5A"}));
    EXPECT_EQ(shown().selected, 0);

    adaptation.SpeedVy = 81;
    const PanelCommand answer = send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(answer.code, 19);
    EXPECT_EQ(answer.value, kAircraft);
    EXPECT_EQ(adaptation.Aircraft, "AIR00008");
    Adaptation loaded;
    loaded.loadTable("AIR00008", "cf2", AdaptTable::Aircraft);
    EXPECT_DOUBLE_EQ(loaded.SpeedVy, 81);
    EXPECT_TRUE(shown().lines.empty());
}

// The offered General name is "Cfg00000". An existing name needs a second GOTO: the first only
// appends the question, and the file keeps its old MaxRange of 500.
TEST_F(SavedFilesPageTest, SavingOverAnExistingFileAsksOnceThenSaves) {
    adaptation.MaxRange = 321;
    enter(19, FileKind::General);
    EXPECT_EQ(shown().lines.at(0), "Cfg00000");
    send(command::selectKnob, 1);  // the current name, CONFIG
    send(command::goTo);
    EXPECT_EQ(page, PageId::savedFiles);
    EXPECT_EQ(shown().lines.back(), "OVERWRITE CONFIG? (GOTO = YES)");
    EXPECT_EQ(shown().lines.size(), 4u);
    Adaptation before;
    before.loadTable("CONFIG", "cfg", AdaptTable::General);
    EXPECT_EQ(before.MaxRange, 500);

    send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    Adaptation after;
    after.loadTable("CONFIG", "cfg", AdaptTable::General);
    EXPECT_EQ(after.MaxRange, 321);
    // Replaced in place: no second file under another case, no temporary left.
    EXPECT_EQ(std::distance(fs::directory_iterator("config"), fs::directory_iterator()), 3);
}

// The page offers AIR00002. The cursor lands on its last digit, seven steps from -1, and two turns
// down give AIR00000.
TEST_F(SavedFilesPageTest, AnotherNameAfterTheQuestionIsAskedAboutAgain) {
    write("config/AIR00000.cf2", "old");
    write("config/AIR00001.cf2", "old");
    enter(19, FileKind::Aircraft);
    send(command::knob1, 8);  // the last digit: AIR00002
    send(command::knob4, -2);
    EXPECT_EQ(shown().lines.at(0), "AIR00000");
    send(command::goTo);
    ASSERT_EQ(shown().lines.size(), 4u);
    // Changing the name drops the question. The next GOTO asks again about the new name rather
    // than saving, so AIR00001 still holds "old".
    send(command::knob4, 1);  // AIR00001: the question no longer stands
    EXPECT_EQ(shown().lines.size(), 2u);
    send(command::goTo);
    EXPECT_EQ(shown().lines.back(), "OVERWRITE AIR00001? (GOTO = YES)");
    EXPECT_EQ(read("config/AIR00001.cf2"), "old");
}

// knob4 changes nothing until a character is under the cursor.
TEST_F(SavedFilesPageTest, TheNameEditorKeepsToTheNameCharacters) {
    enter(19, FileKind::Display);
    send(command::knob4, 1);
    EXPECT_EQ(lastMessage(), "DIGIT NOT SELECTED");
    type("N1GHT_");
    EXPECT_EQ(shown().lines.at(0), "N1GHT_  ");
    EXPECT_EQ(shown().cursor, 7);
    send(command::knob1, -7);
    // -50 clamps at "0" for the first character, and 500 clamps at "_", the highest character.
    send(command::knob2, -50);  // the first character never becomes a blank
    EXPECT_EQ(shown().lines.at(0), "01GHT_  ");
    send(command::knob2, 500);
    EXPECT_EQ(shown().lines.at(0), "_1GHT_  ");
    // Moving before the first character takes the cursor off the name.
    send(command::knob1, -1);
    EXPECT_EQ(shown().cursor, -1);
    send(command::selectKnob, 1);
    EXPECT_EQ(shown().selected, 1);
    send(command::knob4, 1);  // the current name is not edited
    EXPECT_EQ(shown().lines.at(1), "DAY");
    send(command::selectKnob, -1);
    // Trailing blanks are not part of the saved name: "_1GHT_  " is saved as "_1GHT_".
    send(command::goTo);
    EXPECT_EQ(adaptation.Display, "_1GHT_");
    EXPECT_TRUE(fs::exists("config/_1GHT_.cf3"));
}

// Renaming moves the file and rewrites only the Aircraft line of each General file that names it,
// matching "aa_5a" regardless of case. The column layout is kept, and other lines naming AA_5A are
// left alone.
TEST_F(SavedFilesPageTest, RenameMovesTheFileAndEveryGeneralFileThatNamesIt) {
    // Two general files name AA_5A as their aircraft; one names it only as a display.
    Adaptation other;
    other.Aircraft = "aa_5a";
    other.Display = "AA_5A";
    other.saveTable("OTHER", "cfg", AdaptTable::General);
    other.Aircraft = "C172";
    other.saveTable("THIRD", "cfg", AdaptTable::General);
    const std::string third = read("config/THIRD.cfg");
    const std::string otherBefore = read("config/OTHER.cfg");

    enter(20, FileKind::Aircraft);
    EXPECT_EQ(shown().title, "RENAME AIRCRAFT");
    EXPECT_EQ(shown().lines, (std::vector<std::string>{"AA_5A   "}));
    type("AB_1");
    const PanelCommand answer = send(command::goTo);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(answer.code, 20);
    EXPECT_EQ(adaptation.Aircraft, "AB_1");
    EXPECT_FALSE(fs::exists("config/AA_5A.cf2"));
    EXPECT_TRUE(fs::exists("config/AB_1.cf2"));

    Adaptation reloaded;
    reloaded.loadTable("CONFIG", "cfg", AdaptTable::General);
    EXPECT_EQ(reloaded.Aircraft, "AB_1");
    // Only the Aircraft line changed; the Display line naming AA_5A stays.
    std::string expected = otherBefore;
    const std::string oldLine = "Aircraft       aa_5a        aircraft profile data";
    expected.replace(expected.find(oldLine), oldLine.size(),
                     "Aircraft       AB_1         aircraft profile data");
    EXPECT_EQ(read("config/OTHER.cfg"), expected);
    EXPECT_EQ(read("config/THIRD.cfg"), third);
    // No end code is recorded: the rename does not stop the program.
    EXPECT_TRUE(endCodes.empty());
}

// A link to nothing makes a General file unreadable. The whole rename is refused before anything
// moves, and the error goes to the host, not the message line.
TEST_F(SavedFilesPageTest, AnUnreadableGeneralFileRefusesTheRenameAndChangesNothing) {
    fs::create_symlink("nowhere", "config/BROKEN.cfg");
    const std::string config = read("config/CONFIG.cfg");
    enter(20, FileKind::Aircraft);
    type("AB_1");
    send(command::goTo);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Could not open config/BROKEN.cfg"}));
    EXPECT_TRUE(endCodes.empty());  // the program carries on
    EXPECT_EQ(page, PageId::savedFiles);
    EXPECT_EQ(adaptation.Aircraft, "AA_5A");
    EXPECT_TRUE(fs::exists("config/AA_5A.cf2"));
    EXPECT_FALSE(fs::exists("config/AB_1.cf2"));
    EXPECT_EQ(read("config/CONFIG.cfg"), config);
}

// A taken name is refused without touching either file. START is refused for a General file, and
// TRIP for a Path file, each with its own message.
TEST_F(SavedFilesPageTest, RenameRefusesTakenAndProtectedNames) {
    write("config/C172.cf2", "mine");
    enter(20, FileKind::Aircraft);
    type("C172");
    send(command::goTo);
    EXPECT_EQ(page, PageId::savedFiles);
    EXPECT_EQ(lastMessage(), "NAME C172 EXISTS");
    EXPECT_EQ(read("config/C172.cf2"), "mine");
    EXPECT_TRUE(fs::exists("config/AA_5A.cf2"));

    enter(20, FileKind::General);
    type("START");
    send(command::goTo);
    EXPECT_EQ(lastMessage(), "CONFIG NAME PROTECTED");
    EXPECT_TRUE(fs::exists("config/CONFIG.cfg"));

    enter(16, FileKind::Path);
    type("TRIP");
    send(command::goTo);
    EXPECT_EQ(lastMessage(), "DEFAULT NAME PROTECTED");
}

// Entry codes 15 and 16, used by the path page, return to it. Rename moves the path file, but save
// only records the new name, which gets no file.
TEST_F(SavedFilesPageTest, ThePathPageGetsItsAnswersOnPageTwo) {
    adaptation.PathData = "TRIP";
    write("config/TRIP.pth", "path");
    enter(16, FileKind::Path);
    type("TRIP2");
    const PanelCommand renamed = send(command::goTo);
    EXPECT_EQ(page, PageId::flightPath);
    EXPECT_EQ(renamed.code, 16);
    EXPECT_EQ(renamed.value, kPath);
    EXPECT_EQ(read("config/TRIP2.pth"), "path");
    EXPECT_EQ(adaptation.PathData, "TRIP2");

    enter(15, FileKind::Path);
    const PanelCommand saved = send(command::goTo);
    EXPECT_EQ(page, PageId::flightPath);
    EXPECT_EQ(saved.code, 15);
    EXPECT_EQ(adaptation.PathData, "PTH00000");  // the path page writes the file
    EXPECT_FALSE(fs::exists("config/PTH00000.pth"));
}

// Names are compared regardless of case, so "config" is as protected as CONFIG. A file is also
// kept when it is current, when a General file names it, or when fileInUse reports it. Only
// protected names leave a message.
TEST_F(SavedFilesPageTest, DeleteKeepsProtectedAndUsedFiles) {
    Adaptation other;
    other.Aircraft = "C172";
    other.PathData = "TRIP";
    other.saveTable("OTHER", "cfg", AdaptTable::General);
    for (const char* path : {"config/C172.cf2", "config/PA28.cf2", "config/DEFAULT.pth",
                             "config/TRIP.pth", "flight/FLT00001.flt", "flight/PATTERN.flt"}) {
        write(path, "x");
    }
    savedFiles.fileInUse = [](FileKind kind, std::string_view name) {
        return kind == FileKind::Playback && name == "FLT00001";
    };
    struct Case {
        FileKind kind;
        std::string name;
        std::string path;
        bool removed;
        std::string message;
        std::string box;
    };
    const Case cases[] = {
        {FileKind::General, "CONFIG", "config/CONFIG.cfg", false, "CONFIG NAME PROTECTED", ""},
        {FileKind::General, "config", "config/CONFIG.cfg", false, "CONFIG NAME PROTECTED", ""},
        {FileKind::Path, "DEFAULT", "config/DEFAULT.pth", false, "DEFAULT NAME PROTECTED", ""},
        {FileKind::Aircraft, "AA_5A", "config/AA_5A.cf2", false, "", ""},        // current
        {FileKind::Aircraft, "C172", "config/C172.cf2", false, "", ""},          // named by OTHER
        {FileKind::Path, "TRIP", "config/TRIP.pth", false, "", ""},              // named by OTHER
        {FileKind::Playback, "PATTERN", "flight/PATTERN.flt", false, "", ""},    // current
        {FileKind::Playback, "FLT00001", "flight/FLT00001.flt", false, "", ""},  // recording
        {FileKind::General, "OTHER", "config/OTHER.cfg", true, "", ""},
        {FileKind::Aircraft, "PA28", "config/PA28.cf2", true, "", ""},
    };
    // Every case, kept or removed, returns to the file list with the entry code and kind echoed.
    for (const Case& c : cases) {
        showMessage("");
        adaptation.pendingFileName = c.name;
        page = PageId::savedFiles;
        send(18, static_cast<int>(c.kind));
        EXPECT_EQ(shown().lines.at(2), "DELETE " + c.name + "? (GOTO = YES)");
        const PanelCommand answer = send(command::goTo);
        EXPECT_EQ(page, PageId::fileList) << c.name;
        EXPECT_EQ(answer.code, 18);
        EXPECT_EQ(answer.value, static_cast<int>(c.kind));
        EXPECT_EQ(fs::exists(c.path), !c.removed) << c.name;
        EXPECT_EQ(lastMessage(), c.message) << c.name;
    }
    // None of the refusals reach the host.
    EXPECT_TRUE(host.messages.empty());

    // A general file that cannot be read may name the file: it stays.
    fs::create_symlink("nowhere", "config/BROKEN.cfg");
    // PA28 was deleted above, so it is written again.
    write("config/PA28.cf2", "x");
    adaptation.pendingFileName = "PA28";
    send(18, kAircraft);
    send(command::goTo);
    EXPECT_TRUE(fs::exists("config/PA28.cf2"));
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Could not open config/BROKEN.cfg"}));
}

// DATA cancels from every entry code, returning that code and the kind to the caller's page and
// clearing the page.
TEST_F(SavedFilesPageTest, CancelReturnsTheEntryCommandToTheCaller) {
    struct Case {
        int entry;
        PageId back;
    };
    const Case cases[] = {{15, PageId::flightPath},
                          {16, PageId::flightPath},
                          {19, PageId::adaptation},
                          {20, PageId::adaptation},
                          {18, PageId::fileList}};
    for (const Case& c : cases) {
        page = PageId::savedFiles;
        send(c.entry, kPlayback);
        const PanelCommand answer = send(command::data);
        EXPECT_EQ(page, c.back) << c.entry;
        EXPECT_EQ(answer.code, c.entry);
        EXPECT_EQ(answer.value, kPlayback);
        EXPECT_TRUE(shown().lines.empty());
    }
    // With no entry command to return, DATA falls back to the adaptation page and reports to the
    // host. Nothing on disk is touched.
    SavedFilesPage fresh{adaptation};  // never entered by a request
    PanelCommand cancel{command::data, 0};
    page = PageId::savedFiles;
    fresh.handle(cancel, page);
    EXPECT_EQ(page, PageId::adaptation);
    EXPECT_EQ(host.messages.back(), "Namesave error1 in src0 0");
    EXPECT_TRUE(fs::exists("flight") && fs::exists("config/AA_5A.cf2"));
}

// Buttons with no use here name themselves on the message line and leave the page as it is.
TEST_F(SavedFilesPageTest, ButtonsWithoutUseSayWhy) {
    enter(19, FileKind::General);
    const std::pair<int, std::string> cases[] = {{command::id, "NO ID IN SAVE/RENAME"},
                                                 {command::rnav, "NO RNAV IN SAVE/RENAME"},
                                                 {command::idRnav, "NO DIGIT IN SAVE/RENAME"}};
    for (const auto& [code, message] : cases) {
        send(code);
        EXPECT_EQ(lastMessage(), message);
        EXPECT_EQ(page, PageId::savedFiles);
    }
    // PANIC stays on the page, while ID with PANIC leaves for the intro page.
    send(command::panic);
    EXPECT_EQ(page, PageId::savedFiles);
    send(command::idPanic);
    EXPECT_EQ(page, PageId::intro);
    page = PageId::savedFiles;
    send(command::nav);
    EXPECT_EQ(page, PageId::rnav);
    // Leaving for RNAV clears the page without saving, so the current General name is unchanged.
    EXPECT_TRUE(shown().lines.empty());
    EXPECT_EQ(adaptation.Config, "CONFIG");
}

}  // namespace
}  // namespace corvan
