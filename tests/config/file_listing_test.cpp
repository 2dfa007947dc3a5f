/*
 * Tests the free functions behind file listings. These cover flight duration from the first and
 * last lines of a recording, name order and line layout from listFiles and listingLine, and the
 * next numbered name from newFileName. They also cover isSafeStem, which keeps stored file names
 * inside their folder. Tests that touch files use the ConfigFolder fixture through the FileListing
 * alias, so each runs in a fresh working directory with an empty config folder.
 */
#include "config/file_listing.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "config/file_kind.hpp"
#include "tests/config/config_folder.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

using FileListing = test::ConfigFolder;

TEST(FlightDuration, IsLastMinusFirstAndPositiveAcrossMidnight) {
    struct Case {
        const char* first;
        const char* last;
        int seconds;
    };
    // The time is the second comma field, in seconds of the day: 51298-50401 = 897, and across
    // midnight 15+86400-86390 = 25. An unreadable first time counts as 0, which gives 60.
    const Case cases[] = {
        {"a,50401,41.67,70.26,0.0,229.7,120626,15.0,1,8,55.1*", "a,51298,41.6*", 897},
        {"a,86390,1,2*", "a,15,1,2*", 25},  // 23:59:50 to 00:00:15
        {"a,100,1*", "a,100,1*", 0},
        {"a", "", 0},  // too short to hold a time
        {"a,x,1*", "a,60,1*", 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flightDuration(c.first, c.last), c.seconds) << c.first << " / " << c.last;
    }
}

TEST_F(FileListing, FlightsShowTheirDurationFromTheFileEnds) {
    fs::create_directory("flight");
    std::string text = "a,86000,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n";
    // Lines run from second 86000 to 86899 and wrap modulo 86400, so the last time is 499 and the
    // duration is 499+86400-86000 = 899, shown as 14:59.
    for (int second = 86001; second < 86400 + 500; ++second) {
        text += "a," + std::to_string(second % 86400) +
                ",41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n";
    }
    write("flight/NIGHT.flt", text);
    write("flight/EMPTY.flt", "");
    const auto files = listFiles(FileKind::Playback);
    ASSERT_EQ(files.size(), 2u);
    // The empty file has duration 0 and sorts first by name.
    EXPECT_EQ(files[0].name, "EMPTY");
    EXPECT_EQ(files[0].durationSeconds, 0);
    EXPECT_EQ(files[1].durationSeconds, 899);
    const std::string line = listingLine(files[1]);
    EXPECT_EQ(line.substr(0, 21), "NIGHT          14:59 ");
    EXPECT_EQ(line.size(), 45u);  // a page line
}

TEST_F(FileListing, OtherKindsShowNameAndTimeOfTheLastWrite) {
    write("config/DAY.cf3", "x");
    // The write time is fixed so that the listed text is known.
    fs::last_write_time("config/DAY.cf3",
                        fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(
                            1772888700)));  // 7 Mar 2026 13:05
    const auto files = listFiles(FileKind::Display);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(listingLine(files[0]), "DAY             Sat Mar  7 13:05:00 2026");
    // Kind None lists nothing.
    EXPECT_TRUE(listFiles(FileKind::None).empty());
}

TEST_F(FileListing, TheNewNameIsOneAboveTheHighestNumber) {
    // With no numbered file yet, the first name is number 00000.
    EXPECT_EQ(newFileName(FileKind::Aircraft), "AIR00000");
    write("config/AIR00003.cf2", "x");
    write("config/AIR00007.cf2", "x");
    write("config/AIR00009.cf3", "x");  // another kind
    // The new name is one above the highest number, 7, not the first gap; the .cf3 file belongs to
    // another kind and is ignored.
    EXPECT_EQ(newFileName(FileKind::Aircraft), "AIR00008");
    EXPECT_EQ(newFileName(FileKind::General), "Cfg00000");
    EXPECT_EQ(newFileName(FileKind::None), "");
}

TEST(FileStem, StaysInItsFolder) {
    for (const char* good : {"AA_5A", "a.b", "Cfg00000", "_"}) {
        EXPECT_TRUE(isSafeStem(good)) << good;
    }
    // Any "..", even inside a name, any slash or whitespace, and the empty string are refused.
    for (const char* bad : {"", "..", "../etc", "a/b", "/abs", "x..y", "two words", "tab\t"}) {
        EXPECT_FALSE(isSafeStem(bad)) << bad;
    }
}

TEST_F(FileListing, AFileNameThatLeavesItsFolderIsNotTakenFromAFile) {
    Adaptation adaptation;
    // Only the Aircraft line names a path out of the folder, so only it is dropped: Aircraft keeps
    // AA_5A while Display still takes NIGHT from the same file.
    write("config/EVIL.cfg",
          "1.001 EVIL\r\nAircraft       ../../etc/x  aircraft profile data\r\n"
          "Display        NIGHT        display characteristics data\r\n");
    adaptation.loadTable("EVIL", "cfg", AdaptTable::General);
    EXPECT_EQ(adaptation.Aircraft, "AA_5A");
    EXPECT_EQ(adaptation.Display, "NIGHT");
    // storeFileName applies the same check and leaves PathData unchanged.
    adaptation.storeFileName(FileKind::Path, "../up");
    EXPECT_EQ(adaptation.PathData, "DEFAULT");
}

}  // namespace
}  // namespace corvan
