#include "config/file_listing.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "config/file_kind.hpp"
#include "platform/file_times.hpp"
#include "platform/next_file_name.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace fs = std::filesystem;

namespace {

constexpr int secondsPerDay = 86400;
// The last line of a flight is looked for this far before the end of the file.
constexpr std::streamoff tailBytes = 98;

// The number that starts at the third character of a flight line, read like atoi.
int timeOfDay(std::string_view line) {
    if (line.size() < 3) {
        return 0;
    }
    line.remove_prefix(2);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    int seconds = 0;
    std::from_chars(line.data(), line.data() + line.size(), seconds);
    return seconds;
}

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    return line;
}

// The stem of a file of the kind, or nothing when the name is no such file.
std::optional<std::string> stemOf(const std::string& name, FileKind kind) {
    const FileKindInfo& info = fileKindInfo(kind);
    const std::string pattern = "*." + std::string(info.extension);
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD | FNM_CASEFOLD) != 0) {
        return std::nullopt;
    }
    std::string stem = name.substr(0, name.size() - info.extension.size() - 1);
    if (!isSafeStem(stem) || stem.size() > fileItemCapacity(kind)) {
        return std::nullopt;
    }
    return stem;
}

}  // namespace

int flightDuration(std::string_view firstLine, std::string_view lastLine) {
    int seconds = timeOfDay(lastLine) - timeOfDay(firstLine);
    if (seconds < 0) {
        seconds += secondsPerDay;
    }
    return seconds;
}

std::optional<int> recordedDuration(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::string first;
    if (!stream || !std::getline(stream, first)) {
        return std::nullopt;
    }
    stream.clear();
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(std::max<std::streamoff>(size - tailBytes, 0));
    std::string tail(static_cast<std::size_t>(std::min(size, tailBytes)), '\0');
    stream.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    std::string_view last = withoutLineEnd(tail);
    last = last.substr(
        last.find_last_of('\n') == std::string_view::npos ? 0 : last.find_last_of('\n') + 1);
    return flightDuration(withoutLineEnd(first), last);
}

std::vector<ListedFile> listFiles(FileKind kind) {
    std::vector<ListedFile> files;
    if (kind == FileKind::None) {
        return files;
    }
    const std::string folder(fileKindInfo(kind).folder);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto stem = stemOf(entry->path().filename().string(), kind);
        if (!stem || !entry->is_regular_file(error)) {
            continue;
        }
        const auto times = fileTimes(entry->path());
        ListedFile file{*stem, 0, std::nullopt};
        if (kind == FileKind::Playback) {
            file.time = times ? times->created : 0;
            file.durationSeconds = recordedDuration(entry->path().string()).value_or(0);
        } else {
            file.time = times ? times->modified : 0;
        }
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    return files;
}

std::string listingLine(const ListedFile& file) {
    const std::string time = utcTimeText(file.time);
    if (file.durationSeconds) {
        // The name column is two narrower than for the other kinds so that the year still
        // fits on the page's 45 characters.
        return formatText("%-13s %3i:%02i %s", file.name.c_str(), *file.durationSeconds / 60,
                          *file.durationSeconds % 60, time.c_str());
    }
    return formatText("%-15s %s", file.name.c_str(), time.c_str());
}

std::string newFileName(FileKind kind) {
    if (kind == FileKind::None) {
        return {};
    }
    const FileKindInfo& info = fileKindInfo(kind);
    const std::string folder = std::string(info.folder) + "/";
    // None when the numbers are used up: the pilot then enters a name of his own.
    const std::optional<std::string> path =
        nextFileName(folder + std::string(info.newNamePrefix), std::string(info.extension));
    if (!path || path->empty()) {
        return {};
    }
    std::string name = path->substr(std::min(folder.size(), path->size()));
    const std::size_t point = name.rfind('.');
    return point == std::string::npos ? name : name.substr(0, point);
}

}  // namespace corvan
