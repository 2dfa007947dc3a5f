/*
 * Reads and writes the adaptation tables as text. A file starts with a version line, and each
 * later line holds a key, a value and the item's description. LineReader splits each line, and
 * readValue stores the value, clamping it into the allowed range. readTableText tells loadTable
 * whether anything was outdated, unknown, damaged, mended or missing, and loadTable then writes
 * the whole table back through tableText and saveTable. loadAtStartup loads the four tables in
 * order, and a missing file goes through the replaceable end hook.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

#include "config/adaptation.hpp"
#include "config/adaptation_value.hpp"
#include "config/file_kind.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

constexpr double fileVersion = 1.001;
// Longer lines are cut to this many characters before they are parsed.
constexpr std::size_t maxLineLength = 98;
// Headings and descriptions are kept or compared only up to this many characters.
constexpr std::size_t maxRestLength = 59;
constexpr std::size_t maxHardwareName = 59;
// Real files are a few kilobytes; anything past this is not an adaptation file.
constexpr std::size_t maxFileBytes = 1 << 20;
// Reals never grow past what a line of the file can carry.
constexpr double realLimit = 1e9;

// A function-local static, so the hook exists before its first use and setProgramEndHook can
// replace it.
ProgramEndHook& endHook() {
    static ProgramEndHook hook = [](int exitCode) { std::exit(exitCode); };
    return hook;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A line taken apart word by word, as stream extraction would.
class LineReader {
  public:
    // The reader only views the line, so the line's text must outlive it.
    explicit LineReader(std::string_view line) : rest_(line) {}

    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front())) {
            rest_.remove_prefix(1);
        }
    }
    // Returns the next run of non-blank characters, or an empty view at the end: "a  b" gives "a",
    // then "b", then "".
    std::string_view word() {
        skipBlanks();
        std::size_t length = 0;
        while (length < rest_.size() && !isBlank(rest_[length])) {
            ++length;
        }
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }
    // One character after the blanks; 0 at the end of the line.
    char character() {
        skipBlanks();
        if (rest_.empty()) {
            return '\0';
        }
        const char taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }
    // Skips the blanks but leaves the rest in place, and returns at most 59 characters of it.
    std::string_view rest() {
        skipBlanks();
        return rest_.substr(0, maxRestLength);
    }

  private:
    std::string_view rest_;
};

template <typename Number>
bool parseWhole(std::string_view word, Number& number) {
    if (word.empty()) {
        return false;
    }
    const char* first = word.data();
    if (word.front() == '+') {
        ++first;  // stream extraction takes a leading plus
    }
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}

bool parseReal(std::string_view word, double& number) {
    // Rejects inf, nan and magnitudes above 1e9, so "2e9" counts as unparsed, which resets the
    // item to its default instead of clamping it.
    return parseWhole(word, number) && std::isfinite(number) && std::abs(number) <= realLimit;
}

// Values outside what the knobs allow are brought back into range (and the file rewritten).
bool clampInt(int& value, int low, int high) {
    const int clamped = std::clamp(value, low, high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

// Reads an item's value from the line; false when it does not parse or had to be mended,
// which marks the file for rewriting.
bool readValue(Adaptation& adaptation, const AdaptItem& item, LineReader& line, bool& parsed) {
    // The return value and parsed separate two outcomes. A false return with parsed still true
    // means the value was stored but clamped or cut, so only the file is rewritten. parsed false
    // means the caller puts the item back to its default.
    parsed = true;
    const auto readInt = [&](int low, int high) {
        int value = 0;
        if (!parseWhole(line.word(), value)) {
            parsed = false;
            return false;
        }
        // The clamped value is still stored: "12" for a Digit item stores 9 and asks for a
        // rewrite.
        const bool inRange = !clampInt(value, low, high);
        adaptation.*std::get<int Adaptation::*>(item.value) = value;
        return inRange;
    };
    const auto readReal = [&](double low, double high) {
        double value = 0;
        if (!parseReal(line.word(), value)) {
            parsed = false;
            return false;
        }
        const double clamped = std::clamp(value, low, high);
        adaptation.*std::get<double Adaptation::*>(item.value) = clamped;
        // Out-of-range reals are stored clamped and ask for a rewrite: a brightness of 1.5 stores
        // 1.0.
        return clamped == value;
    };
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    switch (item.kind) {
        case ItemKind::Int:
            return readInt(intMin, intMax);
        case ItemKind::Digit:
            return readInt(1, 9);
        case ItemKind::Digit0:
            return readInt(0, 9);
        case ItemKind::Count99:
            return readInt(0, 99);
        case ItemKind::Percent:
            return readInt(1, 100);
        case ItemKind::Real0:
        case ItemKind::Real1:
        case ItemKind::Real2:
            return readReal(-realLimit, realLimit);
        case ItemKind::Brightness:
            return readReal(0.1, 1.0);
        case ItemKind::Long: {
            int64_t value = 0;
            parsed = parseWhole(line.word(), value);
            if (parsed) {
                adaptation.*std::get<int64_t Adaptation::*>(item.value) = value;
            }
            return parsed;
        }
        case ItemKind::Word: {
            const std::string_view word = line.word();
            // A file name from a file never leads out of its folder.
            const bool namesFile = fileKindOfItem(item.key) != FileKind::None;
            // Only the first capacity characters are checked and kept. A longer word is stored
            // cut, and the file is rewritten.
            if (word.empty() || (namesFile && !isSafeStem(word.substr(0, item.capacity)))) {
                parsed = false;
                return false;
            }
            adaptation.*std::get<std::string Adaptation::*>(item.value) =
                std::string(word.substr(0, item.capacity));
            return word.size() <= item.capacity;
        }
        case ItemKind::Flag: {
            const char flag = line.character();
            parsed = flag != '\0';
            // Any character other than 'T', including a lower-case 't', reads as false. Only a
            // line with nothing after the key counts as unparsed.
            adaptation.*std::get<bool Adaptation::*>(item.value) = flag == 'T';
            return parsed;
        }
        case ItemKind::Colour: {
            int channels[3] = {0, 0, 0};
            bool inRange = true;
            for (int& channel : channels) {
                if (!parseWhole(line.word(), channel)) {
                    parsed = false;
                    return false;
                }
                // clampInt is written first so that it still runs on every channel after an
                // earlier channel was out of range.
                inRange = !clampInt(channel, 0, 255) && inRange;
            }
            adaptation.*std::get<Colour Adaptation::*>(item.value) =
                rgb(static_cast<unsigned>(channels[0]), static_cast<unsigned>(channels[1]),
                    static_cast<unsigned>(channels[2]));
            return inRange;
        }
        case ItemKind::End:
        case ItemKind::Heading:
            break;
    }
    // End and Heading items carry no value here; headings are handled by readTableText.
    return true;
}

// The next line of the text, without its line end (CR LF or LF) and cut to the longest
// line a file may carry.
std::string_view nextLine(std::string_view& text) {
    // Without a newline, the rest of the text is the line and text becomes empty, which ends the
    // caller's loop.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line.substr(0, maxLineLength);
}

void showFatal(const std::string& text) {
    if (Host* host = currentHost()) {
        host->messageBox(text);  // the host logs it too
    } else {
        std::cerr << text << '\n';
    }
}

}  // namespace

void setProgramEndHook(ProgramEndHook hook) {
    // An empty hook brings back the default exit, so there is always something to call.
    endHook() = hook ? std::move(hook) : [](int exitCode) { std::exit(exitCode); };
}

std::string adaptationPath(std::string_view stem, std::string_view extension) {
    return "config/" + std::string(stem) + "." + std::string(extension);
}

bool Adaptation::readTableText(std::string_view text, AdaptTable table) {
    const std::span<const AdaptItem> items = adaptTable(table);
    // found marks each item seen. Items missing from the text get their default and force a
    // rewrite, and a key given twice keeps its last value.
    std::vector<bool> found(items.size(), false);
    std::string& heading = headings.at(static_cast<std::size_t>(table));
    bool rewrite = false;

    double version = 0;
    LineReader first(nextLine(text));
    // A version other than exactly 1.001 only asks for a rewrite; the items are still read.
    if (!parseWhole(first.word(), version) || version != fileVersion) {
        rewrite = true;
    }

    while (!text.empty()) {
        const std::string_view raw = nextLine(text);
        LineReader line(raw);
        std::string_view key = line.word();
        // Blank lines are skipped and do not cause a rewrite.
        if (key.empty()) {
            continue;
        }
        const bool isHeading = key.front() == '#';
        // Any word starting with '#' is the heading line, so "#note" and "# note" both reach the
        // heading item.
        if (isHeading) {
            key = "heading";
        }
        const auto entry = std::find_if(items.begin(), items.end(),
                                        [&](const AdaptItem& item) { return item.key == key; });
        // Unknown keys are dropped, and the rewrite leaves them out.
        if (entry == items.end()) {
            rewrite = true;
            continue;
        }
        const auto index = static_cast<std::size_t>(entry - items.begin());
        found[index] = true;
        if (entry->kind == ItemKind::Heading) {
            // Everything after the "#", however it is spaced, so "#note" keeps its word.
            LineReader afterMark(isHeading ? raw.substr(raw.find('#') + 1) : raw);
            if (!isHeading) {
                afterMark.word();  // the key "heading" written out
            }
            // Only the last heading line read is kept, cut to 59 characters.
            heading = std::string(afterMark.rest());
            continue;
        }
        bool parsed = true;
        if (!readValue(*this, *entry, line, parsed)) {
            rewrite = true;
        }
        if (!parsed) {
            setDefault(*this, *entry);  // the rest of such a line means nothing
            continue;
        }
        // A value that read correctly still causes a rewrite when the text after it differs from
        // the item's description.
        if (line.rest() != entry->description) {
            rewrite = true;
        }
    }

    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!found[index]) {
            setDefault(*this, items[index]);
            rewrite = true;
        }
    }
    // Rebuilt after reading, so the colour bases are the values just read and not older scaled
    // ones.
    if (table == AdaptTable::Display) {
        rebuildColourNodes();
    }
    return rewrite;
}

std::string Adaptation::tableText(std::string_view stem, AdaptTable table) const {
    char first[96];
    // "%0.3f" writes 1.001, which is exactly the version readTableText accepts. Lines end in CR
    // LF, and nextLine strips the CR when reading.
    const int length = std::snprintf(first, sizeof first, "%0.3f ", fileVersion);
    std::string text(first, static_cast<std::size_t>(length));
    text.append(stem);
    text += "\r\n";
    for (const AdaptItem& item : adaptTable(table)) {
        if (item.kind == ItemKind::Heading) {
            const std::string& heading = headings.at(static_cast<std::size_t>(table));
            // An empty heading writes no line, so a table whose heading was never read has none.
            if (!heading.empty()) {
                text += "# " + heading + "\r\n";
            }
            continue;
        }
        text += itemFileLine(*this, item) + "\r\n";
    }
    return text;
}

bool Adaptation::loadTable(std::string_view stem, std::string_view extension, AdaptTable table) {
    const std::string path = adaptationPath(stem, extension);
    const std::optional<std::string> text = readExistingFile(path, maxFileBytes);
    // Without text, the failure is shown and the end hook runs. false comes back only when a
    // replaced hook returns.
    if (!text) {
        showFatal("Could not open " + path);
        endHook()(0);
        return false;
    }
    // The file is written back only when reading found something to mend, and the result of
    // saveTable is not checked here.
    if (readTableText(*text, table)) {
        saveTable(stem, extension, table);
    }
    return true;
}

bool Adaptation::saveTable(std::string_view stem, std::string_view extension,
                           AdaptTable table) const {
    return replaceFile(pathForReplacing(adaptationPath(stem, extension)), tableText(stem, table));
}

bool Adaptation::loadAtStartup(std::string_view hardwareName) {
    const std::string_view hardware =
        hardwareName.empty() ? std::string_view("form1") : hardwareName.substr(0, maxHardwareName);
    // The && chain stops at the first table that fails. The aircraft and display stems are read
    // from the general table loaded just before them.
    return loadTable(hardware, tableExtension(AdaptTable::Hardware), AdaptTable::Hardware) &&
           loadTable("config", tableExtension(AdaptTable::General), AdaptTable::General) &&
           loadTable(Aircraft, tableExtension(AdaptTable::Aircraft), AdaptTable::Aircraft) &&
           loadTable(Display, tableExtension(AdaptTable::Display), AdaptTable::Display);
}

void Adaptation::storeFileName(FileKind kind, std::string_view name) {
    if (!isSafeStem(name)) {
        return;  // an empty word would not read back, a path would leave the folder
    }
    // The item that names files of the kind, and the table written under the name (none
    // for flights and paths: their own pages write them).
    const auto store = [&](std::string_view key, std::optional<AdaptTable> table) {
        // The key names a Word item, so its string member is set to the name, cut to the item's
        // capacity.
        const AdaptItem* item = findAdaptItem(key);
        std::string& value = this->*std::get<std::string Adaptation::*>(item->value);
        value = std::string(name.substr(0, item->capacity));
        if (table) {
            // The table is saved under the stored name, which may be cut, so the file matches what
            // the item will load later.
            saveTable(value, tableExtension(*table), *table);
        }
    };
    switch (kind) {
        case FileKind::General:
            store("Config", AdaptTable::General);
            break;
        case FileKind::Aircraft:
            store("Aircraft", AdaptTable::Aircraft);
            break;
        case FileKind::Display:
            store("Display", AdaptTable::Display);
            break;
        case FileKind::Playback:
            store("SimData", std::nullopt);
            break;
        case FileKind::Path:
            store("PathData", std::nullopt);
            break;
        case FileKind::None:
            break;
    }
}

}  // namespace corvan
