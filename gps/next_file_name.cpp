/*
 * Scans the prefix's folder once, keeps the highest number found in the matching names and formats
 * the next number with five digits. A missing or unreadable folder leaves the highest at -1 and
 * gives number 0.
 */
#include "gps/next_file_name.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "gps/nmea_number.hpp"
#include "platform/text_format.hpp"

namespace corvan {

std::string nextFreeFileName(const std::string& prefix, const std::string& extension) {
    const std::filesystem::path prefixPath(prefix);
    std::filesystem::path folder = prefixPath.parent_path();
    const std::string stem = prefixPath.filename().string();
    if (folder.empty()) {
        folder = ".";
    }
    int highest = -1;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // prefix*.extension, the extension compared exactly on the last characters
        if (name.size() < stem.size() + 1 + extension.size() ||
            name.compare(0, stem.size(), stem) != 0 ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0 ||
            name[name.size() - extension.size() - 1] != '.') {
            continue;
        }
        // the number in the last characters: five digits, the point and the extension
        const std::size_t tail = std::min<std::size_t>(name.size(), 6 + extension.size());
        highest = std::max(highest, fieldInt(std::string_view(name).substr(name.size() - tail)));
    }
    // A number above 99999 still formats, only wider than five digits.
    const int next = highest < 0 ? 0 : highest + 1;
    return formatText("%s%05d.%s", prefix.c_str(), next, extension.c_str());
}

}  // namespace corvan
