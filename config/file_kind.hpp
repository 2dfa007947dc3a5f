#pragma once

#include <string>
#include <string_view>

#include "config/adaptation.hpp"
#include "platform/files.hpp"

namespace corvan {

// Where the files of a kind live, the item that names the one in use, and the texts the
// file pages show for them.
struct FileKindInfo {
    std::string_view folder;     // empty for kind None
    std::string_view extension;  // without the point
    std::string_view itemKey;    // Config, Aircraft, Display, SimData, PathData
    std::string_view listTitle;
    std::string_view saveTitle;
    std::string_view renameTitle;
    std::string_view deleteTitle;
    std::string_view newNamePrefix;
};

// Any value outside the five kinds gives the table's line for None.
const FileKindInfo& fileKindInfo(FileKind kind);
FileKind fileKindFromValue(int value);
// The kind whose file names the item with this key holds (None for other keys).
FileKind fileKindOfItem(std::string_view key);

// The item that names the file of a kind in use, or null for None.
std::string* fileItemValue(Adaptation& adaptation, FileKind kind);
const std::string* fileItemValue(const Adaptation& adaptation, FileKind kind);
// The longest name the kind's item holds (0 for None).
std::size_t fileItemCapacity(FileKind kind);

// folder/stem.extension.
std::string filePathOf(FileKind kind, std::string_view stem);

// ASCII letters compared without case: the files came from a case-insensitive file system,
// so "aa_5a" names the same aircraft file as "AA_5A".
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace corvan
