/*
 * Picks the next numbered file name for a prefix and extension. It scans the prefix's folder for
 * names made of the stem, any text, a dot and the extension, and reads the five characters before
 * the extension as a number. The result is the prefix followed by one more than the highest
 * number, zero-padded to five digits. Nothing is created; the name is only checked to be free.
 */
#include "platform/next_file_name.hpp"

#include <fnmatch.h>

#include <cstdio>
#include <filesystem>

namespace corvan {

namespace {

constexpr std::size_t digitCount = 5;
constexpr int highestNumber = 99999;

// The number in the five characters before ".extension" at the end of a name, read like
// atoi: leading digits only.
int numberBeforeExtension(const std::string& name, const std::string& extension) {
    // Example: "log00042.nmea" with extension "nmea" has a tail of 10, so "00042" is read as 42.
    // "log12ab3.nmea" reads 12, stopping at the first non-digit.
    const std::size_t tail = digitCount + 1 + extension.size();
    if (name.size() < tail) {
        return 0;
    }
    int number = 0;
    for (std::size_t i = name.size() - tail; i < name.size() - tail + digitCount; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            break;
        }
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

}  // namespace

std::optional<std::string> nextFileName(const std::string& prefix, const std::string& extension) {
    const std::size_t slash = prefix.rfind('/');
    // The folder keeps its trailing slash, so "logs/trip" scans "logs/" for "trip*.ext".
    const std::string folder = slash == std::string::npos ? "." : prefix.substr(0, slash + 1);
    const std::string stem = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
    const std::string pattern = stem + "*." + extension;

    int next = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // FNM_PERIOD stops a leading "*" from matching hidden names when the stem is empty. The
        // suffix test checks the extension literally, because "*", "?" or "[" in the stem or
        // extension act as pattern characters.
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) != 0 ||
            name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
            continue;
        }
        const int number = numberBeforeExtension(name, extension);
        // With no matching file the result is 00000. A highest number of 99999 leaves no number
        // free, and the call gives nothing.
        if (number + 1 > next) {
            next = number + 1;
        }
    }
    if (next > highestNumber) {
        return std::nullopt;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", next);
    std::string name = prefix + digits + "." + extension;
    std::error_code ignored;
    // symlink_status does not follow links, so even a dangling link under that name makes the call
    // give nothing.
    if (std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) {
        return std::nullopt;
    }
    return name;
}

}  // namespace corvan
