/*
 * Adds a second name to a file with a hard link, and falls back to a full read and a temporary
 * copy committed under the new name.
 */
#include "platform/second_file_name.hpp"

#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

#include "platform/files.hpp"

namespace corvan {

namespace fs = std::filesystem;

bool addSecondFileName(const fs::path& existing, const fs::path& newName) {
    if (::link(existing.c_str(), newName.c_str()) == 0) {
        return true;
    }
    // A taken name or a missing path cannot be helped by copying, so only other link errors fall
    // back.
    if (errno == EEXIST || errno == ENOENT) {
        return false;
    }
    // No hard links here (a FAT stick, say): copy.
    const auto contents = readExistingFile(existing, std::numeric_limits<std::size_t>::max());
    if (!contents) {
        return false;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(newName, error))) {
        return false;
    }
    const auto temporary = writeTemporaryBeside(newName, *contents);
    return temporary && commitTemporary(*temporary, newName);
}

}  // namespace corvan
