#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvan {

// Replacing a file so that a power cut leaves either the old or the new file, never a torn
// one: the contents go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file is renamed over the target; then the folder itself is flushed.
// The two steps are public so that callers (and tests) can see where an interruption falls.

// Writes contents to a new temporary file beside target, flushed and synced. Returns its
// path, or nothing when it could not be written (nothing is left behind then).
std::optional<std::filesystem::path> writeTemporaryBeside(const std::filesystem::path& target,
                                                          std::string_view contents);
// Renames the temporary file over target and syncs the folder. On failure the temporary
// file is removed and target is untouched.
bool commitTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target);
// Both steps. False (and target untouched) when the file could not be written.
bool replaceFile(const std::filesystem::path& target, std::string_view contents);
// A new file, written whole the same way, that never takes the name of a file already
// there: false, and nothing written, when the name is taken or the file cannot be written.
bool createNewFile(const std::filesystem::path& target, std::string_view contents);

// A program killed between the two steps leaves its temporary file behind, hidden and named
// ".<target>.tmp.<six letters or digits>". Whether a file name is such a leftover:
bool isReplacementTemporary(const std::string& name);
// Removes the leftovers (regular files only) from a folder; returns how many.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

// The files were made on a case-insensitive file system and are copied between machines:
// an existing file is found by its exact name, else by the one file in its folder whose
// name matches ignoring (ASCII) case. Should several match, the first in name order wins,
// so the choice never depends on the order the folder lists them.
std::optional<std::filesystem::path> findExistingFile(const std::filesystem::path& path);
// Where to write a file that may already exist under another case of its name: the
// existing file, so that no second copy appears; else the name as given.
std::filesystem::path pathForReplacing(const std::filesystem::path& path);
// Reads at most maxBytes of an existing file found as above. Nothing when there is no such
// file or it cannot be read.
std::optional<std::string> readExistingFile(const std::filesystem::path& path,
                                            std::size_t maxBytes);

// A bare stem that stays inside its folder: not empty, no "/", no "..", no blank and no
// control character.
bool isSafeStem(std::string_view stem);

// A folder found as files are above (exact name, else the first in name order matching
// ignoring case), or made under the name given when there is none. Nothing when it can
// neither be found nor made.
std::optional<std::filesystem::path> findOrMakeFolder(const std::filesystem::path& path);

}  // namespace corvan
