/*
 * Tests three file helpers on real files: giving an existing file a second name, writing a time as
 * C-locale UTC text, and reading a file's creation and modification times. Each test gets its own
 * folder, made by mkdtemp before it runs and removed with everything in it afterwards, so no test
 * sees another's files.
 */
#include "platform/second_file_name.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/file_times.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

class SecondFileName : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvan-names-XXXXXX").string();
        // mkdtemp rewrites the six X's in place, so the string's own buffer is passed and
        // afterwards holds the created folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(SecondFileName, BothNamesHoldTheFileAndATakenNameIsNeverReplaced) {
    std::ofstream(folder / "A.cf2") << "aircraft";
    std::ofstream(folder / "C.cf2") << "other";
    ASSERT_TRUE(addSecondFileName(folder / "A.cf2", folder / "B.cf2"));
    EXPECT_EQ(read(folder / "A.cf2"), "aircraft");
    EXPECT_EQ(read(folder / "B.cf2"), "aircraft");

    // A second name that already exists makes the call fail and leaves that file's content as it
    // was, and a missing source fails without creating the new name.
    EXPECT_FALSE(addSecondFileName(folder / "A.cf2", folder / "C.cf2"));
    EXPECT_EQ(read(folder / "C.cf2"), "other");
    EXPECT_FALSE(addSecondFileName(folder / "missing", folder / "D.cf2"));
    EXPECT_FALSE(fs::exists(folder / "D.cf2"));
}

TEST(UtcTimeText, IsTheCLocalesDateAndTimeInUtc) {
    EXPECT_EQ(utcTimeText(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(utcTimeText(1797104411), "Sat Dec 12 19:40:11 2026");
}

TEST_F(SecondFileName, FileTimesAreThoseOfTheFile) {
    std::ofstream(folder / "A.flt") << "a,1*\n";
    const auto times = fileTimes(folder / "A.flt");
    ASSERT_TRUE(times);
    const std::time_t now = std::time(nullptr);
    // The file was written a moment ago, so both times are checked against the clock with five
    // seconds to spare.
    EXPECT_LE(std::abs(now - times->modified), 5);
    EXPECT_LE(std::abs(now - times->created), 5);
    EXPECT_FALSE(fileTimes(folder / "missing"));
}

}  // namespace
}  // namespace corvan
