/*
 * Tests the file helpers: replacing a file through a temporary written beside it and renamed into
 * place, finding existing files and folders whatever their case, bounded reads, and creating files
 * that never overwrite. Each test runs in its own folder made by mkdtemp and removed afterwards.
 * names() lists that folder sorted, which lets tests prove no temporary was left behind. The
 * interrupted-replace test calls the two halves of a replace, writeTemporaryBeside and
 * commitTemporary, with a check between them.
 */
#include "platform/files.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace corvan {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
  protected:
    // mkdtemp rewrites the XXXXXX in the buffer itself, so it gets the string's writable data and
    // the changed pattern becomes the folder.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvan-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // Removes whatever a test left, including after a failed assertion.
    void TearDown() override { fs::remove_all(folder); }

    void write(const fs::path& path, const std::string& text) {
        // Binary mode keeps "\r\n" byte for byte in both directions.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    // Sorted so expectations don't depend on the order the directory lists entries.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

TEST_F(Files, ReplaceWritesANewFileAndLeavesNoTemporary) {
    ASSERT_TRUE(replaceFile(folder / "new.cfg", "line\r\n"));
    EXPECT_EQ(read(folder / "new.cfg"), "line\r\n");
    // The target is the only entry, so the temporary used for the write is gone.
    EXPECT_EQ(names(), std::vector<std::string>{"new.cfg"});
}

TEST_F(Files, ReplaceKeepsThePermissionsOfTheOldFile) {
    write(folder / "old.cfg", "old");
    // Owner read and write only; the replaced file must end with exactly these permissions.
    fs::permissions(folder / "old.cfg", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(replaceFile(folder / "old.cfg", "new"));
    EXPECT_EQ(read(folder / "old.cfg"), "new");
    EXPECT_EQ(fs::status(folder / "old.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AnInterruptedReplaceLeavesTheOldFileWhole) {
    write(folder / "CONFIG.cfg", "old contents\r\n");
    // The power goes after the temporary file is written, before the rename.
    const auto temporary = writeTemporaryBeside(folder / "CONFIG.cfg", "new contents\r\n");
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->parent_path(), folder);
    EXPECT_EQ(read(folder / "CONFIG.cfg"), "old contents\r\n");
    EXPECT_EQ(read(*temporary), "new contents\r\n");
    // A leftover never looks like a file of the kind.
    EXPECT_NE(temporary->extension(), ".cfg");
    // A leading dot hides the leftover from a plain Unix listing, and its extension differs from
    // the target's.
    EXPECT_EQ(temporary->filename().string().front(), '.');

    // The commit renames the temporary over the target, after which only the target remains.
    ASSERT_TRUE(commitTemporary(*temporary, folder / "CONFIG.cfg"));
    EXPECT_EQ(read(folder / "CONFIG.cfg"), "new contents\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"CONFIG.cfg"});
}

TEST_F(Files, AFailedReplaceChangesNothing) {
    // With the parent folder missing the replace fails and makes no folder.
    EXPECT_FALSE(replaceFile(folder / "missing" / "x.cfg", "text"));
    EXPECT_FALSE(fs::exists(folder / "missing"));

    // A folder in the way of the rename: the write fails and cleans up after itself.
    fs::create_directory(folder / "busy.cfg");
    write(folder / "busy.cfg" / "inside", "keep");
    EXPECT_FALSE(replaceFile(folder / "busy.cfg", "text"));
    EXPECT_EQ(read(folder / "busy.cfg" / "inside"), "keep");
    // Only busy.cfg remains, so the failed replace removed its temporary.
    EXPECT_EQ(names(), std::vector<std::string>{"busy.cfg"});
}

TEST_F(Files, ExistingFilesAreFoundByExactNameFirstThenIgnoringCase) {
    write(folder / "CONFIG.cfg", "upper");
    // An exact name is returned as is; other cases of it find CONFIG.cfg, while a different
    // extension or a missing folder finds nothing.
    EXPECT_EQ(findExistingFile(folder / "CONFIG.cfg"), folder / "CONFIG.cfg");
    EXPECT_EQ(findExistingFile(folder / "config.cfg"), folder / "CONFIG.cfg");
    EXPECT_EQ(findExistingFile(folder / "Config.CFG"), folder / "CONFIG.cfg");
    EXPECT_FALSE(findExistingFile(folder / "config.cf2"));
    EXPECT_FALSE(findExistingFile(folder / "nofolder" / "config.cfg"));

    write(folder / "config.cfg", "lower");
    EXPECT_EQ(findExistingFile(folder / "config.cfg"), folder / "config.cfg");
    // Two that differ only in case: the first in name order, whatever the listing order.
    EXPECT_EQ(findExistingFile(folder / "Config.cfg"), folder / "CONFIG.cfg");
}

TEST_F(Files, AFolderIsNoFile) {
    fs::create_directory(folder / "DAY.cf3");
    // A folder is never returned, even when the name matches exactly.
    EXPECT_FALSE(findExistingFile(folder / "day.cf3"));
    EXPECT_FALSE(findExistingFile(folder / "DAY.cf3"));
}

TEST_F(Files, ReplacingWritesOverTheFileFoundIgnoringCase) {
    write(folder / "AA_5A.cf2", "old");
    // An existing file in other case is reused, so a replace writes over it instead of adding a
    // second file; with no match the path comes back as given.
    EXPECT_EQ(pathForReplacing(folder / "aa_5a.cf2"), folder / "AA_5A.cf2");
    EXPECT_EQ(pathForReplacing(folder / "NEW.cf2"), folder / "NEW.cf2");
}

TEST_F(Files, ReadingAnExistingFileIsBounded) {
    write(folder / "PATTERN.flt", "0123456789");
    EXPECT_EQ(readExistingFile(folder / "pattern.flt", 100), "0123456789");
    // The lookup ignores case as findExistingFile does, and a limit of 4 returns the first 4
    // bytes.
    EXPECT_EQ(readExistingFile(folder / "pattern.flt", 4), "0123");
    EXPECT_FALSE(readExistingFile(folder / "other.flt", 100));
}

TEST_F(Files, ANewFileNeverTakesTheNameOfOneThere) {
    EXPECT_TRUE(createNewFile(folder / "SNP00000.TXT", "first\n"));
    EXPECT_EQ(read(folder / "SNP00000.TXT"), "first\n");
    // A second create fails and leaves the first contents; a missing folder fails too.
    EXPECT_FALSE(createNewFile(folder / "SNP00000.TXT", "second\n"));
    EXPECT_EQ(read(folder / "SNP00000.TXT"), "first\n");
    EXPECT_FALSE(createNewFile(folder / "missing" / "SNP00000.TXT", "text"));
    // No temporary file is left behind either way.
    EXPECT_EQ(names(), std::vector<std::string>{"SNP00000.TXT"});
}

TEST_F(Files, AFolderIsFoundWhateverItsCaseOrMade) {
    fs::create_directory(folder / "Snapshot");
    // Found in any case, made when absent; a file in the way or a missing parent gives nothing,
    // and the final listing shows nothing extra was made.
    EXPECT_EQ(findOrMakeFolder(folder / "snapshot"), folder / "Snapshot");
    EXPECT_EQ(findOrMakeFolder(folder / "flight"), folder / "flight");
    EXPECT_TRUE(fs::is_directory(folder / "flight"));
    write(folder / "config", "a file, not a folder");
    EXPECT_FALSE(findOrMakeFolder(folder / "config"));
    EXPECT_FALSE(findOrMakeFolder(folder / "no" / "such"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Snapshot", "config", "flight"}));
}

// Files under /proc report a length of 0 and hold more; a growing file holds more than it
// reported a moment before. Reading goes to the end or the limit, never past the buffer.
TEST_F(Files, ReadingGoesByWhatTheFileHoldsNotByItsReportedLength) {
    // STATUS.dat is reached through the case-ignoring lookup of "status.dat" and followed to
    // /proc.
    fs::create_symlink("/proc/self/status", folder / "STATUS.dat");
    struct Case {
        fs::path path;
        std::size_t limit;
    };
    for (const Case& c : {Case{"/proc/self/status", 64 * 1024}, Case{"/proc/self/status", 20},
                          Case{folder / "status.dat", 64 * 1024}}) {
        const auto contents = readExistingFile(c.path, c.limit);
        ASSERT_TRUE(contents) << c.path;
        // rfind at position 0 tests that the contents begin with "Name:".
        EXPECT_EQ(contents->rfind("Name:", 0), 0u) << c.path;
        if (c.limit == 20) {
            // Even a file whose reported length is 0 yields exactly the limit when it holds more.
            EXPECT_EQ(contents->size(), 20u);
        } else {
            EXPECT_GT(contents->size(), 100u) << c.path;
            EXPECT_NE(contents->find("\nPid:"), std::string::npos) << c.path;
        }
    }
}

}  // namespace
}  // namespace corvan
