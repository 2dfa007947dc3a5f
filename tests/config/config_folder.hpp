#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/adaptation.hpp"

namespace corvan::test {

// A fresh working directory with an empty config/ folder for the length of a test; the
// adaptation files are found relative to it as in the cockpit.
class ConfigFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvan-config-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        std::filesystem::create_directory("config");
        setProgramEndHook([this](int code) { endCodes.push_back(code); });
    }
    void TearDown() override {
        setProgramEndHook(nullptr);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    std::vector<int> endCodes;

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

}  // namespace corvan::test
