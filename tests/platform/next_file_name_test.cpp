/*
 * Tests nextFileName, which looks in the folder of a path prefix for names made of that prefix,
 * five digits and the given extension, and returns the prefix with the number one above the
 * highest found. It gives no name when the folder can't be listed or 99999 is taken, and starts at
 * 00000 when the folder is missing. Each test works in its own folder under the temp directory.
 */
#include "platform/next_file_name.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace corvan {
namespace {

class NextFileName : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and tests apart; remove_all first
        // clears a leftover from an earlier run.
        folder_ = std::filesystem::temp_directory_path() /
                  ("next_file_name_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
    // The prefix carries the folder path, so the expected names do too.
    std::string prefix() const { return (folder_ / "flt").string(); }

    std::filesystem::path folder_;
};

TEST_F(NextFileName, StartsAtZero) {
    EXPECT_EQ(nextFileName(prefix(), "flt"), prefix() + "00000.flt");
}

TEST_F(NextFileName, OneAboveTheHighestMatchingNumber) {
    touch("flt00003.flt");
    touch("flt00007.flt");
    touch("flt00050.dat");    // other extension
    touch("other00020.flt");  // other prefix
    touch("flt00090.FLT");    // the extension is compared exactly
    // Only 3 and 7 match, so the next is 8; the others differ in extension, prefix or extension
    // case.
    EXPECT_EQ(nextFileName(prefix(), "flt"), prefix() + "00008.flt");
}

TEST_F(NextFileName, OddNamesCountAsZero) {
    // Names with no digits after the prefix count as 0, so the next is 1.
    touch("flt.flt");
    touch("fltabcde.flt");
    EXPECT_EQ(nextFileName(prefix(), "flt"), prefix() + "00001.flt");
}

// A name given out never names an existing file; past 99999 there is none to give.
TEST_F(NextFileName, NeverAnExistingFileAndNothingPastTheLastNumber) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::optional<std::string> next;  // after the prefix
    };
    // "flt100007.flt" alone reads as 00007 and gives 00008; with 99999 present there is no next
    // name, even beside a six-digit one.
    const Case cases[] = {
        {"last number free", {"flt99998.flt"}, "99999.flt"},
        {"last number taken", {"flt99999.flt"}, std::nullopt},
        {"six digits from before", {"flt99999.flt", "flt100000.flt"}, std::nullopt},
        {"six digits alone read as their last five", {"flt100007.flt"}, "00008.flt"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (const std::string& name : c.present) {
            touch(name);
        }
        const std::optional<std::string> expected =
            c.next ? std::optional<std::string>(prefix() + *c.next) : std::nullopt;
        EXPECT_EQ(nextFileName(prefix(), "flt"), expected) << c.name;
    }
}

TEST_F(NextFileName, AFolderThatCannotBeListedGivesNoName) {
    // The superuser can list a folder without read permission, so the test would not fail the
    // listing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser lists every folder";
    }
    touch("flt00000.flt");
    // Write and search without read: the folder can't be listed. Permissions are restored before
    // the check so TearDown can remove it.
    std::filesystem::permissions(
        folder_, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    const std::optional<std::string> next = nextFileName(prefix(), "flt");
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    EXPECT_EQ(next, std::nullopt);
}

TEST_F(NextFileName, MissingFolderGivesTheFirstName) {
    const std::string missing = (folder_ / "none" / "snap").string();
    // A missing folder is not a failure: the first number is given.
    EXPECT_EQ(nextFileName(missing, "txt"), missing + "00000.txt");
}

}  // namespace
}  // namespace corvan
