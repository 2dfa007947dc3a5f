#include "platform/next_file_name.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvan {
namespace {

class NextFileName : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("next_file_name_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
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
    EXPECT_EQ(nextFileName(prefix(), "flt"), prefix() + "00008.flt");
}

TEST_F(NextFileName, OddNamesCountAsZero) {
    touch("flt.flt");
    touch("fltabcde.flt");
    EXPECT_EQ(nextFileName(prefix(), "flt"), prefix() + "00001.flt");
}

TEST_F(NextFileName, MissingFolderGivesTheFirstName) {
    const std::string missing = (folder_ / "none" / "snap").string();
    EXPECT_EQ(nextFileName(missing, "txt"), missing + "00000.txt");
}

}  // namespace
}  // namespace corvan
