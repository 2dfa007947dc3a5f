/*
 * Reads two settings from the cockpit's adaptation files: the path name from config.cfg, and the
 * cruise speed from the aircraft file that config.cfg names by stem with the extension .cf2. Each
 * lookup rereads its file and takes the second word of the last line whose first word is the key.
 * A value that fails the length, stem or number checks leaves the default in place.
 */
#include "planner/map/corvan_settings.hpp"

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/files.hpp"

namespace corvan::planner {

namespace {

// Adaptation files are a few kilobytes.
constexpr std::size_t kLargestFile = 1 << 20;
// A stem longer than 29 characters is treated as absent.
constexpr std::size_t kLongestStem = 29;
constexpr int kFastestCruise = 1000;

// The value word of the last line whose first word is the key (a later line wins, as when
// the cockpit loads the file).
std::optional<std::string> valueOf(const std::filesystem::path& file, const std::string& key) {
    // When readExistingFile gives no text, the key has no value.
    const std::optional<std::string> text = readExistingFile(file, kLargestFile);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> value;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        std::string found;
        // A line that has the key but no second word leaves any earlier value in place.
        if (words >> word && word == key && words >> found) {
            value = found;
        }
    }
    return value;
}

std::optional<std::string> stemOf(const std::filesystem::path& file, const std::string& key) {
    std::optional<std::string> stem = valueOf(file, key);
    // The aircraft value becomes part of a file name below, so it has to pass isSafeStem and the
    // length limit first.
    if (stem && stem->size() <= kLongestStem && isSafeStem(*stem)) {
        return stem;
    }
    return std::nullopt;
}

}  // namespace

CorvanSettings readCorvanSettings(const std::filesystem::path& configFolder) {
    CorvanSettings settings;
    const std::filesystem::path general = configFolder / "config.cfg";
    if (const auto path = stemOf(general, "PathData")) {
        settings.pathName = *path;
    }
    // Without an aircraft name there is no aircraft file, so the cruise speed keeps its default.
    const auto aircraft = stemOf(general, "Aircraft");
    if (!aircraft) {
        return settings;
    }
    if (const auto speed = valueOf(configFolder / (*aircraft + ".cf2"), "CruiseSpeed")) {
        int knots = 0;
        const char* end = speed->data() + speed->size();
        const auto [stop, error] = std::from_chars(speed->data(), end, knots);
        // from_chars must consume the whole word, so "120kt" stops early and is refused, as are 0
        // and any value above 1000.
        if (error == std::errc() && stop == end && knots > 0 && knots <= kFastestCruise) {
            settings.cruiseSpeed = knots;
        }
    }
    return settings;
}

}  // namespace corvan::planner
