#include "config/file_references.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "config/file_kind.hpp"
#include "platform/files.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace fs = std::filesystem;

namespace {

// A general file is a few kilobytes; one larger than this is not rewritten from a part.
constexpr std::size_t maxGeneralFileBytes = 1 << 20;

// No newline: forEachLine has already cut line ends off before words are split.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The first two blank-delimited words of a line and where the description starts.
struct LineWords {
    std::string_view key;
    std::string_view value;
    std::string_view rest;
};

// Example: "Aircraft   AA_5A   my plane" gives key "Aircraft", value "AA_5A", rest "my plane"; a
// line holding only a key gives an empty value.
LineWords wordsOf(std::string_view line) {
    const auto word = [&line]() {
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        std::size_t length = 0;
        while (length < line.size() && !isBlank(line[length])) {
            ++length;
        }
        const std::string_view taken = line.substr(0, length);
        line.remove_prefix(length);
        return taken;
    };
    LineWords words;
    words.key = word();
    words.value = word();
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
    }
    words.rest = line;
    return words;
}

// Calls visit(line, lineEnd) for every line of the text.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(0, end);
        std::size_t body = line.size();
        // Example: "a b\r\n" gives body "a b" and end "\r\n"; a last line without a newline gives
        // an empty end.
        while (body > 0 && (line[body - 1] == '\n' || line[body - 1] == '\r')) {
            --body;
        }
        visit(line.substr(0, body), line.substr(body));
        text.remove_prefix(end);
    }
}

}  // namespace

GeneralFiles readGeneralFiles() {
    GeneralFiles result;
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry("config", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Matches the extension in any case; FNM_PERIOD keeps names starting with a point out, and
        // directories are skipped.
        if (fnmatch("*.cfg", name.c_str(), FNM_PERIOD | FNM_CASEFOLD) == 0 &&
            !entry->is_directory(error)) {
            paths.push_back(entry->path().string());
        }
    }
    // Sorted so the files come in the same order whatever order the directory yields.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        std::error_code sizeError;
        const auto size = fs::file_size(path, sizeError);
        auto text = readExistingFile(path, maxGeneralFileBytes);
        // A file over the size limit counts as unreadable too; the scan stops at the first such
        // file, keeping the files read so far.
        if (sizeError || !text || size > maxGeneralFileBytes) {
            result.unreadable = path;
            return result;
        }
        result.files.push_back({path, std::move(*text)});
    }
    return result;
}

std::optional<std::string> referencedName(std::string_view text, std::string_view key) {
    std::optional<std::string> name;
    forEachLine(text, [&](std::string_view line, std::string_view) {
        const LineWords words = wordsOf(line);
        // A key line without a value is skipped, so it does not undo an earlier one.
        if (words.key == key && !words.value.empty()) {
            name = std::string(words.value);
        }
    });
    return name;
}

std::optional<std::string> withReferenceRenamed(std::string_view text, std::string_view key,
                                                std::string_view oldName,
                                                std::string_view newName) {
    std::string result;
    result.reserve(text.size() + 32);
    bool changed = false;
    forEachLine(text, [&](std::string_view line, std::string_view lineEnd) {
        const LineWords words = wordsOf(line);
        // The key must match exactly; only the name is compared ignoring case.
        if (words.key == key && sameNameIgnoringCase(words.value, oldName)) {
            const std::string keyText(key);
            const std::string nameText(newName);
            const std::string description(words.rest);
            // Example: key "Aircraft", new name "C172", description "plane" gives "Aircraft" plus
            // 7 blanks, "C172" plus 8 blanks, a blank, then "plane"; a key of 15 or more
            // characters runs straight into the name.
            result +=
                formatText("%-15s%-12s %s", keyText.c_str(), nameText.c_str(), description.c_str());
            changed = true;
        } else {
            result.append(line);
        }
        result.append(lineEnd);
    });
    // Nothing when no line matched, so a file that does not refer to oldName need not be
    // rewritten.
    if (!changed) {
        return std::nullopt;
    }
    return result;
}

}  // namespace corvan
