/*
 * Provides the fixture folder and a gtest fixture that every database test derives from. SetUp
 * installs a FakeHost and an exit hook that only records the exit codes, so a reader that fails
 * shows its message and "exits" without ending the test run. TearDown removes both and deletes any
 * scratch folder. scratch() makes its folder on first use by copying every fixture file, and
 * writeFile replaces one file inside it. A test can then build a reader on the returned folder to
 * read the changed file.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "navdb/messages.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/shared_folder.hpp"

namespace corvan::test {

inline std::filesystem::path fixtureFolder() {
    return std::filesystem::path(CORVAN_SOURCE_DIR) / "tests/navdb/fixtures";
}

// Installs a fake host and records database exits instead of ending the test program.
class NavdbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setCurrentHost(&host);
        // Failures call this hook instead of ending the process, so a test can check the exit
        // codes afterwards.
        setDatabaseExitHook([this](int code) { exitCodes.push_back(code); });
    }
    void TearDown() override {
        // Removed in the reverse order of SetUp, so that a later test never sees a stale host or a
        // hook bound to a destroyed fixture.
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
        // A failed removal must not fail the test, so the error is dropped.
        std::error_code ignored;
        if (!scratch_.empty()) {
            std::filesystem::remove_all(scratch_, ignored);
        }
    }

    // A scratch folder holding the fixture files, so that a test can replace one of them.
    std::filesystem::path scratch() {
        if (scratch_.empty()) {
            // The process id and the test name keep parallel runs and different tests from sharing
            // a folder.
            scratch_ = std::filesystem::temp_directory_path() /
                       ("navdb_test_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
            // Clears anything left from an earlier run before the fixtures are copied in.
            std::filesystem::remove_all(scratch_);
            std::filesystem::create_directories(scratch_);
            for (const auto& entry : std::filesystem::directory_iterator(fixtureFolder())) {
                std::filesystem::copy_file(entry.path(), scratch_ / entry.path().filename());
            }
        }
        return scratch_;
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& content) {
        const std::filesystem::path path = scratch() / name;
        // The file is truncated and written in binary, so the content lands byte for byte.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        // Returns the folder, not the file, because readers are built from a folder.
        return scratch();
    }

    FakeHost host;
    std::vector<int> exitCodes;

  private:
    std::filesystem::path scratch_;
};

}  // namespace corvan::test
