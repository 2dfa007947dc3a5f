#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/adaptation.hpp"

namespace corvan {

// Whether a file is open elsewhere in the program (the flight being recorded, say).
using FileInUse = std::function<bool(FileKind kind, std::string_view name)>;

// Why a file action was not done: a message for the message line, a message box, or
// nothing to say (the file is kept silently).
struct FileRefusal {
    std::string message;
    std::string box;
};

// Renames the kind's file oldName to newName and makes the item and every general file
// that named oldName name newName. The new name is added first and the old one removed
// once every general file names the new one, so a general file always finds the file it
// names, whenever the program is stopped.
// Refused, and nothing changed, for a protected or busy file, a taken name, or a general
// file that cannot be read.
std::optional<FileRefusal> renameNamedFile(Adaptation& adaptation, FileKind kind,
                                           std::string_view oldName, std::string_view newName,
                                           const FileInUse& inUse);

// Removes the kind's file unless it is protected (CONFIG, DEFAULT), in use, named by the
// item or by any general file.
std::optional<FileRefusal> deleteNamedFile(const Adaptation& adaptation, FileKind kind,
                                           std::string_view name, const FileInUse& inUse);

}  // namespace corvan
