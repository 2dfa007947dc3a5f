/*
 * Tests how Adaptation reads table text and files. readTableText returns true when the text
 * differs from what would be written back, for example an old version, a missing heading or
 * description, or damaged and out-of-range values. Damaged values are repaired with defaults or
 * clamped, and loading a file rewrites it only in that case. The file tests run loadTable,
 * saveTable and loadAtStartup on files under config/, with a fake host collecting the messages.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "config/adaptation.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"
#include "tests/config/config_folder.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// A complete, current general file with a heading.
std::string currentGeneral() {
    // headings[1] belongs to the General table; with its text set the output has a "# general"
    // line, so the text counts as current.
    Adaptation adaptation;
    adaptation.headings[1] = "general";
    return adaptation.tableText("CONFIG", AdaptTable::General);
}

// Replaces only the first occurrence, and fails the test when from is absent, so each edit below
// is known to have taken effect.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(AdaptationRead, ACurrentFileNeedsNoRewrite) {
    Adaptation adaptation;
    // False: the text already matches what tableText writes, so there is nothing to rewrite.
    EXPECT_FALSE(adaptation.readTableText(currentGeneral(), AdaptTable::General));
    EXPECT_EQ(adaptation.headings[1], "general");
}

TEST(AdaptationRead, AnOlderVersionIsRewrittenAsTheCurrentOne) {
    Adaptation adaptation;
    // Only the version differs, and the rewrite gives exactly the current text back.
    const std::string old = replaced(currentGeneral(), "1.001 ", "1.000 ");
    EXPECT_TRUE(adaptation.readTableText(old, AdaptTable::General));
    EXPECT_EQ(adaptation.tableText("CONFIG", AdaptTable::General), currentGeneral());
}

TEST(AdaptationRead, AValueWithoutDescriptionIsTakenAndTheDescriptionAdded) {
    Adaptation adaptation;
    // A bare key and value is read, and the missing description alone makes a rewrite necessary.
    const std::string text = replaced(
        currentGeneral(), "MaxRange       500          limit navigational aids to this distance",
        "MaxRange 250");
    EXPECT_TRUE(adaptation.readTableText(text, AdaptTable::General));
    EXPECT_EQ(adaptation.MaxRange, 250);
    EXPECT_NE(adaptation.tableText("CONFIG", AdaptTable::General)
                  .find("MaxRange       250          limit navigational aids to this distance"),
              std::string::npos);
}

TEST(AdaptationRead, TheLaterOfTwoLinesWins) {
    Adaptation adaptation;
    // Lines appended after a complete file override the earlier ones and each other, in file
    // order.
    const std::string text = currentGeneral() + "MaxRange 300\r\nSafeAlt 1500\r\nSafeAlt 2500\r\n";
    adaptation.readTableText(text, AdaptTable::General);
    EXPECT_EQ(adaptation.MaxRange, 300);
    EXPECT_EQ(adaptation.SafeAlt, 2500);
}

TEST(AdaptationRead, TheLastHeadingLineGivesTheHeading) {
    Adaptation adaptation;
    // Blanks after "#" are dropped: "#   third one" gives "third one".
    const std::string text = replaced(currentGeneral(), "# general\r\n",
                                      "# first\r\n#second  words\r\n#   third one\r\n");
    adaptation.readTableText(text, AdaptTable::General);
    EXPECT_EQ(adaptation.headings[1], "third one");
}

TEST(AdaptationRead, AFileWithoutHeadingIsRewrittenOnEveryLoad) {
    Adaptation adaptation;
    const std::string bare = replaced(currentGeneral(), "# general\r\n", "");
    EXPECT_TRUE(adaptation.readTableText(bare, AdaptTable::General));
    // The heading last read for the table stays and goes into the rewrite.
    adaptation.headings[1] = "kept";
    EXPECT_TRUE(adaptation.readTableText(bare, AdaptTable::General));
    EXPECT_EQ(adaptation.headings[1], "kept");
    EXPECT_NE(adaptation.tableText("CONFIG", AdaptTable::General).find("\r\n# kept\r\n"),
              std::string::npos);
    // Never any heading: no "#" line is written, so every load rewrites again.
    Adaptation fresh;
    EXPECT_TRUE(fresh.readTableText(bare, AdaptTable::General));
    // The rewrite equals the input, yet readTableText still reports that one is needed.
    EXPECT_EQ(fresh.tableText("CONFIG", AdaptTable::General), bare);
}

TEST(AdaptationRead, FlagsAreTrueOnlyForCapitalT) {
    const std::pair<std::string, bool> cases[] = {{"T", true},  {"TRUE", true}, {"F", false},
                                                  {"t", false}, {"Y", false},   {"1", false}};
    for (const auto& [flag, expected] : cases) {
        Adaptation adaptation;
        // Starting from the opposite value shows that each flag was really read.
        adaptation.Playloop = !expected;
        adaptation.readTableText(currentGeneral() + "Playloop " + flag + " loop playback\r\n",
                                 AdaptTable::General);
        EXPECT_EQ(adaptation.Playloop, expected) << flag;
    }
}

TEST(AdaptationRead, DamageIsHealedWithDefaultsAndAWholeRewrite) {
    Adaptation adaptation;
    std::string text = currentGeneral();
    // Damage of each kind: a malformed number, a 40-letter text, a removed line, a bad decimal and
    // an unknown key.
    text = replaced(text, "SafeAlt        2000", "SafeAlt        2x00");
    text = replaced(text, "Aircraft       AA_5A       ", "Aircraft " + std::string(40, 'W'));
    text = replaced(
        text, "Taximax        20           max taxi speed (knots) (disables attitude)\r\n", "");
    text = replaced(text, "Glideslope     3.0", "Glideslope     oops");
    text += "Unknown 12 something\r\nMaxRange 400\r\n";
    // Set away from their defaults, so the test shows that a bad or missing line brings back the
    // default, not the value held before.
    adaptation.Taximax = 99;
    adaptation.SafeAlt = 99;
    EXPECT_TRUE(adaptation.readTableText(text, AdaptTable::General));
    EXPECT_EQ(adaptation.SafeAlt, 2000);
    EXPECT_EQ(adaptation.Taximax, 20);
    EXPECT_DOUBLE_EQ(adaptation.Glideslope, 3.0);
    // An overlong text value is cut to its first 29 characters.
    EXPECT_EQ(adaptation.Aircraft, std::string(29, 'W'));
    EXPECT_EQ(adaptation.MaxRange, 400);

    const std::string healed = adaptation.tableText("CONFIG", AdaptTable::General);
    EXPECT_EQ(healed.find("Unknown"), std::string::npos);
    Adaptation again;
    // The healed text reads back as current and writes back unchanged.
    EXPECT_FALSE(again.readTableText(healed, AdaptTable::General));
    EXPECT_EQ(again.tableText("CONFIG", AdaptTable::General), healed);
}

TEST(AdaptationRead, ValuesBeyondTheirKnobRangeAreBroughtBack) {
    Adaptation adaptation;
    // Out-of-range values are appended after a complete display table, with a heading line last.
    const std::string text = adaptation.tableText("DAY", AdaptTable::Display) +
                             "thick_rwy 42 runway outline thickness\r\n"
                             "icon_bright 0 percent brightness of icons\r\n"
                             "col_sky 300 -5 12 sky in attitude indicator\r\n"
                             "brightness 5.00 overall brightness\r\n"
                             "# display\r\n";
    EXPECT_TRUE(adaptation.readTableText(text, AdaptTable::Display));
    // Each value is clamped to its item's range: thick_rwy 42 to 9, icon_bright 0 to 1, red 300 to
    // 255, green -5 to 0, brightness 5.00 to 1.0.
    EXPECT_EQ(adaptation.thick_rwy, 9);
    EXPECT_EQ(adaptation.icon_bright, 1);
    EXPECT_EQ(adaptation.col_sky, rgb(255, 0, 12));
    EXPECT_DOUBLE_EQ(adaptation.brightness, 1.0);
}

TEST(AdaptationRead, LinesEndingInLfAloneAndBlankLinesAreRead) {
    Adaptation adaptation;
    adaptation.readTableText("1.001 x\n# h\n\n  \nPitchScale 31 Pitch sensitivity\n",
                             AdaptTable::Aircraft);
    EXPECT_EQ(adaptation.PitchScale, 31);
    // The "# h" line gives the Aircraft table's heading.
    EXPECT_EQ(adaptation.headings[2], "h");
}

// The fake host is made current for each test so that messages land in host.messages, and it is
// cleared again before the folder is torn down.
class AdaptationFiles : public test::ConfigFolder {
  protected:
    void SetUp() override {
        ConfigFolder::SetUp();
        setCurrentHost(&host);
    }
    void TearDown() override {
        setCurrentHost(nullptr);
        ConfigFolder::TearDown();
    }
    test::FakeHost host;
};

TEST_F(AdaptationFiles, AMissingFileEndsTheProgramAfterItsMessage) {
    Adaptation adaptation;
    // A missing file returns false, shows its path, and leads to one end request, with code 0.
    EXPECT_FALSE(adaptation.loadTable("NIGHT", "cf3", AdaptTable::Display));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not open config/NIGHT.cf3"});
    EXPECT_EQ(endCodes, std::vector<int>{0});
}

TEST_F(AdaptationFiles, ADamagedFileIsRewrittenAndThenLoadsUntouched) {
    write("config/CONFIG.cfg", "1.000 CONFIG\r\nMaxRange 250\r\nBogus 1\r\n");
    Adaptation adaptation;
    ASSERT_TRUE(adaptation.loadTable("CONFIG", "cfg", AdaptTable::General));
    EXPECT_EQ(adaptation.MaxRange, 250);
    // A heading is set before saving; without one every later load would rewrite the file again.
    adaptation.headings[1] = "general";
    ASSERT_TRUE(adaptation.saveTable("CONFIG", "cfg", AdaptTable::General));
    const std::string healed = read("config/CONFIG.cfg");
    EXPECT_EQ(healed, adaptation.tableText("CONFIG", AdaptTable::General));

    // A further load leaves the file alone: the same file (a rewrite renames a new one in).
    struct stat first {};
    ASSERT_EQ(::stat("config/CONFIG.cfg", &first), 0);
    Adaptation again;
    ASSERT_TRUE(again.loadTable("CONFIG", "cfg", AdaptTable::General));
    struct stat second {};
    ASSERT_EQ(::stat("config/CONFIG.cfg", &second), 0);
    // Equal inode numbers: the second load replaced nothing.
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(read("config/CONFIG.cfg"), healed);
    EXPECT_EQ(again.MaxRange, 250);
    // None of the loads here asked the program to end.
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(AdaptationFiles, TheStartUpNameFindsTheFileWhateverItsCase) {
    write("config/CONFIG.cfg", "1.000 CONFIG\r\nMaxRange 321\r\n");
    Adaptation adaptation;
    ASSERT_TRUE(adaptation.loadTable("config", "cfg", AdaptTable::General));
    EXPECT_EQ(adaptation.MaxRange, 321);
    // The rewrite replaces that file rather than adding a second one.
    EXPECT_FALSE(std::filesystem::exists("config/config.cfg"));
    // The rewrite keeps the file's own upper-case name but writes the stem as given, lower case,
    // in its first line.
    EXPECT_EQ(read("config/CONFIG.cfg").substr(0, 14), "1.001 config\r\n");
}

TEST_F(AdaptationFiles, ASaveCutShortBeforeItsRenameLeavesTheOldFileInUse) {
    Adaptation saved;
    saved.MaxRange = 111;
    ASSERT_TRUE(saved.saveTable("CONFIG", "cfg", AdaptTable::General));
    saved.MaxRange = 222;
    // A newer text exists only in the temporary file beside the real one, as after a save
    // interrupted before its rename; loading must ignore it.
    ASSERT_TRUE(
        writeTemporaryBeside("config/CONFIG.cfg", saved.tableText("CONFIG", AdaptTable::General)));

    Adaptation adaptation;
    ASSERT_TRUE(adaptation.loadTable("config", "cfg", AdaptTable::General));
    EXPECT_EQ(adaptation.MaxRange, 111);
}

TEST_F(AdaptationFiles, StartUpLoadsHardwareGeneralAircraftDisplayInOrder) {
    Adaptation maker;
    maker.swport = 0;
    // Each table is saved under the name the start-up load looks for: hardware demo.dat, general
    // config.cfg, then the aircraft and display files named by the general table's Aircraft and
    // Display.
    ASSERT_TRUE(maker.saveTable("demo", "dat", AdaptTable::Hardware));
    maker.Aircraft = "C172";
    maker.Display = "NIGHT";
    ASSERT_TRUE(maker.saveTable("config", "cfg", AdaptTable::General));
    maker.SpeedVy = 74;
    ASSERT_TRUE(maker.saveTable("C172", "cf2", AdaptTable::Aircraft));
    maker.col_sky = rgb(10, 20, 30);
    ASSERT_TRUE(maker.saveTable("NIGHT", "cf3", AdaptTable::Display));

    Adaptation adaptation;
    ASSERT_TRUE(adaptation.loadAtStartup("demo"));
    EXPECT_EQ(adaptation.swport, 0);
    EXPECT_EQ(adaptation.Aircraft, "C172");
    EXPECT_DOUBLE_EQ(adaptation.SpeedVy, 74);
    EXPECT_EQ(adaptation.col_sky, rgb(10, 20, 30));
    EXPECT_TRUE(host.messages.empty());

    Adaptation withoutHardware;
    // An empty name falls back to form1, the same default hardwareName uses, and the missing
    // form1.dat fails the load.
    EXPECT_FALSE(withoutHardware.loadAtStartup(""));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not open config/form1.dat"});
}

TEST_F(AdaptationFiles, StoringAFileNameWritesTheTablesOfConfigurationFilesOnly) {
    Adaptation adaptation;
    adaptation.SpeedVy = 70;
    // For a configuration kind the name is stored and that table is saved under it as
    // config/AB_1.cf2.
    adaptation.storeFileName(FileKind::Aircraft, "AB_1");
    EXPECT_EQ(adaptation.Aircraft, "AB_1");
    EXPECT_EQ(read("config/AB_1.cf2"), adaptation.tableText("AB_1", AdaptTable::Aircraft));

    adaptation.storeFileName(FileKind::Playback, "FLT00001");
    adaptation.storeFileName(FileKind::Path, "PTH00002");
    EXPECT_EQ(adaptation.SimData, "FLT00001");
    EXPECT_EQ(adaptation.PathData, "PTH00002");
    // Playback and path names only change the fields; the one file in config/ is AB_1.cf2, so
    // storing a name writes no General table.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("config"),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace corvan
