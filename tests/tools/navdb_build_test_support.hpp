/*
 * Shared fixture for the navdb-build tests: each test gets a fresh scratch folder with an in
 * subfolder for input, the fake host installed for reader messages, and a hook that records
 * database exit codes. SetUp installs these and TearDown removes them in reverse order.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "navdb/messages.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan::test {

// A non-empty CORVAN_SHARED_DIR replaces the built-in shared folder; navdata/xplane lies below
// either one.
inline std::filesystem::path sharedNavdata() {
    if (const char* dir = std::getenv("CORVAN_SHARED_DIR"); dir != nullptr && *dir != '\0') {
        return std::filesystem::path(dir) / "navdata/xplane";
    }
    return std::filesystem::path(CORVAN_SHARED_DIR) / "navdata/xplane";
}

// A scratch folder, a fake host for the readers' messages and a recorded database exit.
class BuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setCurrentHost(&host);
        setDatabaseExitHook([this](int code) { exitCodes.push_back(code); });
        // Process id and test name keep concurrent processes and tests apart; the folder is
        // removed first in case an earlier run left it.
        folder = std::filesystem::temp_directory_path() /
                 ("navdb_build_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "in");
    }
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void writePlain(const std::string& name, const std::string& text) {
        std::ofstream(folder / "in" / name, std::ios::binary) << text;
    }
    void writeGzip(const std::string& name, const std::string& text) {
        gzFile f = gzopen((folder / "in" / (name + ".gz")).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
        gzclose(f);
    }

    FakeHost host;
    std::vector<int> exitCodes;
    std::filesystem::path folder;
};

}  // namespace corvan::test
