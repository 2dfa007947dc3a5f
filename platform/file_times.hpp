#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace corvan {

// When a file was made and last written, in seconds since 1970 UTC. Where the file system
// keeps no birth time, the creation time is the last change of the file's status.
struct FileTimes {
    std::time_t created = 0;
    std::time_t modified = 0;
};
std::optional<FileTimes> fileTimes(const std::filesystem::path& path);

// A time as "%c" shows it in the C locale ("Sat Dec 12 19:40:11 2026"), always in UTC and
// never in the language the machine happens to be set to.
std::string utcTimeText(std::time_t time);

}  // namespace corvan
