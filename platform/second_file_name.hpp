#pragma once

#include <filesystem>

namespace corvan {

// Gives an existing file a second name in the same folder and leaves the first one as it
// is: a hard link where the file system has them, else a complete copy put in place by a
// rename, so a power cut never leaves a torn file under the new name. Fails, changing
// nothing, when the new name is taken or the file cannot be read.
bool addSecondFileName(const std::filesystem::path& existing, const std::filesystem::path& newName);

}  // namespace corvan
