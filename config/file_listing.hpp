#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/adaptation_item.hpp"

namespace corvan {

// One file of a kind as the file list shows it.
struct ListedFile {
    std::string name;                    // the stem, without folder and extension
    std::time_t time = 0;                // last written; for recorded flights, made
    std::optional<int> durationSeconds;  // recorded flights only
};

// The files of a kind in name order (a pilot looks for a name). Only names the item can
// hold and load again are listed: no blank, nothing that leaves the folder, not longer
// than the item.
std::vector<ListedFile> listFiles(FileKind kind);
// "%-15s %s" with name and time, or for recorded flights "%-13s %3i:%02i %s" with the
// duration in minutes and seconds (45 characters, a page line).
std::string listingLine(const ListedFile& file);

// The duration of a recorded flight from its first and last lines: the time of day of each
// (seconds since midnight, the number after "a,"), a day added when the flight went past
// midnight.
int flightDuration(std::string_view firstLine, std::string_view lastLine);
// The same from the file; nothing when it cannot be read.
std::optional<int> recordedDuration(const std::string& path);

// The next free numbered name of a kind for a save ("AIR00008"), without folder and
// extension; empty for kind None or when no number is left.
std::string newFileName(FileKind kind);

}  // namespace corvan
