#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvan {

// The general files (config/*.cfg) with their text, read whole before anything is changed.
struct GeneralFiles {
    struct File {
        std::string path;
        std::string text;
    };
    std::vector<File> files;
    // The first one that could not be read (then the list is incomplete), or empty.
    std::string unreadable;
};
GeneralFiles readGeneralFiles();

// The value a general file's text gives the item with this key (the last such line wins,
// as when the file is loaded), or nothing.
std::optional<std::string> referencedName(std::string_view text, std::string_view key);

// The text with every line of the key that names oldName (ignoring case) naming newName
// instead: key in 15 columns, name in 12, a blank, the line's description. Every other line
// stays as it was, line ends included. Nothing when no line names oldName.
std::optional<std::string> withReferenceRenamed(std::string_view text, std::string_view key,
                                                std::string_view oldName, std::string_view newName);

}  // namespace corvan
