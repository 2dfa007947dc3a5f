/*
 * Tests hardwareName, which joins the command-line words with single spaces, gives "form1" when
 * there are none, and keeps at most 59 characters. It also tests tidyAfterInterruption in a new
 * folder made current: the test creates files under config, flight and snapshot and checks which
 * ones survive. Temporaries left by writeTemporaryBeside and empty .flt recordings are removed;
 * the pilot's files and look-alike names are kept. The previous working folder is restored, and
 * the new one deleted, at the end.
 */
#include "shell/startup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/files.hpp"

namespace corvan {
namespace {

TEST(HardwareName, EmptyCommandLineIsForm1) {
    EXPECT_EQ(hardwareName({}), "form1");
}

TEST(HardwareName, KeepsTheFirstFiftyNineCharacters) {
    const std::string seventy(70, 'h');
    // Seventy characters are cut to 59, and two words are joined with one space.
    EXPECT_EQ(hardwareName({seventy}), std::string(59, 'h'));
    EXPECT_EQ(hardwareName({"cessna", "172"}), "cessna 172");
}

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// What a program killed while writing leaves, and what is the pilot's: only the first goes.
TEST(TidyAfterInterruption, RemovesOnlyLeftoversOfTheProgram) {
    std::string pattern = (fs::temp_directory_path() / "corvan-tidy-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer; nullptr
    // means no folder was made.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    fs::create_directories("config");
    fs::create_directories("flight");
    fs::create_directories("snapshot");
    const auto write = [](const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    write("config/form1.dat", "kept");
    // An adaptation write killed between writing and renaming.
    const auto temporary = writeTemporaryBeside("config/form1.dat", "new");
    ASSERT_TRUE(temporary);
    const auto flightTemporary = writeTemporaryBeside("flight/locks.dat", "new");
    ASSERT_TRUE(flightTemporary);
    // A snapshot report killed before it got its name.
    ASSERT_TRUE(writeTemporaryBeside("snapshot/SNP00002.TXT", "Location"));
    write("snapshot/SNP00001.TXT", "Location");
    write("config/.profile", "not ours");
    // These two names look like temporaries, but one has too short a suffix and the other is not
    // hidden, so both must survive.
    write("config/.form1.dat.tmp.ab", "not ours: too short");
    write("config/form1.dat.tmp.abcdef", "not ours: not hidden");
    write("flight/flt00003.flt", "");  // a recording killed at once
    // An empty PATTERN.flt counts as a leftover too, while the empty notes.txt and the folder
    // named empty.flt stay.
    write("flight/PATTERN.flt", "");
    write("flight/flt00004.flt", "a,1*\n");
    write("flight/notes.txt", "");
    fs::create_directory("flight/empty.flt");

    tidyAfterInterruption();

    EXPECT_EQ(namesIn("config"),
              (std::set<std::string>{"form1.dat", ".profile", ".form1.dat.tmp.ab",
                                     "form1.dat.tmp.abcdef"}));
    EXPECT_EQ(namesIn("flight"), (std::set<std::string>{"flt00004.flt", "notes.txt", "empty.flt"}));
    EXPECT_EQ(namesIn("snapshot"), std::set<std::string>{"SNP00001.TXT"});
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corvan
