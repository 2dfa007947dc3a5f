/*
 * Reads a file's last-write and birth times with statx, using the status-change time where the
 * file system reports no birth time. It also formats a time as fixed English text in UTC. The two
 * functions share no state, and utcTimeText works from any time_t, not only from those fileTimes
 * returns.
 */
#include "platform/file_times.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>

namespace corvan {

std::optional<FileTimes> fileTimes(const std::filesystem::path& path) {
    struct statx status {};
    // stx_mask tells which of the requested fields the kernel filled in. Any failure, a missing
    // file included, gives nothing.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_CTIME | STATX_BTIME, &status) != 0) {
        return std::nullopt;
    }
    FileTimes times;
    times.modified = static_cast<std::time_t>(status.stx_mtime.tv_sec);
    times.created = (status.stx_mask & STATX_BTIME) != 0
                        ? static_cast<std::time_t>(status.stx_btime.tv_sec)
                        : static_cast<std::time_t>(status.stx_ctime.tv_sec);
    return times;
}

std::string utcTimeText(std::time_t time) {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    // gmtime_r returns null when the time cannot be broken into calendar parts, and the text is
    // then just question marks.
    if (::gmtime_r(&time, &parts) == nullptr) {
        return "???";
    }
    char text[64];
    // The modulo keeps each index inside its table. Example: time 0 gives tm_wday 4, tm_mon 0 and
    // tm_year 70, so "Thu Jan  1 00:00:00 1970", with the day padded to two places as %c pads it.
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d",
                  days[static_cast<std::size_t>(parts.tm_wday % 7)],
                  months[static_cast<std::size_t>(parts.tm_mon % 12)], parts.tm_mday, parts.tm_hour,
                  parts.tm_min, parts.tm_sec, parts.tm_year + 1900);
    return text;
}

}  // namespace corvan
