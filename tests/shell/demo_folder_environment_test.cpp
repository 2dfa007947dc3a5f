// The screen root owns the RNAV page, which reads the database from ../Corvan/faadata: every
// test of this program runs in a fresh working folder laid out like an installation with the
// demo database, so that no test reads or writes beside the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace corvan {
namespace {

namespace fs = std::filesystem;

class DemoFolderEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvan-shell-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top_ = pattern;
        const fs::path work = top_ / "Corvan";
        fs::create_directories(work / "config");
        fs::create_directories(work / "flight");
        fs::create_directory_symlink(fs::path(CORVAN_SOURCE_DIR) / "resources" / "faadata",
                                     work / "faadata");
        before_ = fs::current_path();
        fs::current_path(work);
    }
    void TearDown() override {
        fs::current_path(before_);
        std::error_code ignored;
        fs::remove_all(top_, ignored);
    }

  private:
    fs::path top_;
    fs::path before_;
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new DemoFolderEnvironment);

}  // namespace
}  // namespace corvan
