/*
 * Keeps one fixed table row per file kind (folder, extension, adaptation item key, page titles,
 * new-name prefix) and derives from it the kind's path, the adaptation member that holds the
 * chosen name, that name's capacity, and the kind an item key belongs to.
 */
#include "config/file_kind.hpp"

#include <algorithm>
#include <array>

namespace corvan {

namespace {

// Rows are indexed by the kind's integer value: row 0 answers for any value outside 1 to 5, and
// rows 1 to 5 must stay in the order of the kinds' values.
constexpr std::array<FileKindInfo, 6> kinds{{
    {"", "", "", "UNKNOWN FILES", "SAVE RECORD", "RENAME RECORD", "DELETE RECORD", ""},
    {"config", "cfg", "Config", "CONFIGURATION FILES", "SAVE CONFIGURATION", "RENAME CONFIGURATION",
     "DELETE CONFIGURATION", "Cfg"},
    {"config", "cf2", "Aircraft", "AIRCRAFT FILES", "SAVE AIRCRAFT", "RENAME AIRCRAFT",
     "DELETE AIRCRAFT", "AIR"},
    {"config", "cf3", "Display", "DISPLAY FILES", "SAVE DISPLAY", "RENAME DISPLAY",
     "DELETE DISPLAY", "DPY"},
    {"flight", "flt", "SimData", "SIMULATION FILES", "SAVE FLIGHT", "RENAME FLIGHT",
     "DELETE FLIGHT", "FLT"},
    {"config", "pth", "PathData", "PATH FILES", "SAVE PATH", "RENAME PATH", "DELETE PATH", "PTH"},
}};

// ASCII only and independent of locale: every byte other than A to Z passes through unchanged.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

FileKind fileKindFromValue(int value) {
    return value >= 1 && value <= 5 ? static_cast<FileKind>(value) : FileKind::None;
}

const FileKindInfo& fileKindInfo(FileKind kind) {
    return kinds[static_cast<std::size_t>(fileKindFromValue(static_cast<int>(kind)))];
}

// Exact, case-sensitive match against rows 1 to 5; row 0 is never matched.
FileKind fileKindOfItem(std::string_view key) {
    for (int value = 1; value <= 5; ++value) {
        if (kinds[static_cast<std::size_t>(value)].itemKey == key) {
            return static_cast<FileKind>(value);
        }
    }
    return FileKind::None;
}

std::string* fileItemValue(Adaptation& adaptation, FileKind kind) {
    const AdaptItem* item = findAdaptItem(fileKindInfo(kind).itemKey);
    if (kind == FileKind::None || item == nullptr) {
        return nullptr;
    }
    // The item's value is a variant holding a pointer to a string member; std::get throws
    // std::bad_variant_access if it holds another alternative.
    return &(adaptation.*std::get<std::string Adaptation::*>(item->value));
}

const std::string* fileItemValue(const Adaptation& adaptation, FileKind kind) {
    return fileItemValue(const_cast<Adaptation&>(adaptation), kind);
}

std::size_t fileItemCapacity(FileKind kind) {
    const AdaptItem* item = findAdaptItem(fileKindInfo(kind).itemKey);
    return kind == FileKind::None || item == nullptr ? 0 : item->capacity;
}

std::string filePathOf(FileKind kind, std::string_view stem) {
    const FileKindInfo& info = fileKindInfo(kind);
    return std::string(info.folder) + "/" + std::string(stem) + "." + std::string(info.extension);
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so "AIR" and "air1" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace corvan
