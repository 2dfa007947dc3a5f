/*
 * Reads and writes the selection file: a position line, the shown kind and the OBS mode of each
 * line, then one line per kind and line, kind first (APT A, B, C, then VOR and so on). load starts
 * from defaults and keeps only lines that parse and lie in range. It then sorts the near lists and
 * every database around the loaded position and fills all fifteen slots. save writes the same
 * order back, and shutdown saves at most once.
 */
#include <algorithm>
#include <sstream>

#include "config/adaptation.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "platform/files.hpp"

namespace corvan {

namespace {

// Saved selection lines are cut to this many characters before readselection sees them.
constexpr size_t selectionLineBound = 499;
constexpr size_t maxSelectionFileBytes = 64 * 1024;
// Off Cape Cod, where the program starts without a selection file.
constexpr GeoPoint defaultPosition{0x1DA4AE1D, static_cast<int32_t>(0xCE3A324Fu)};

// Three integers of one line; a line that is damaged or out of range keeps the defaults.
void readThree(const std::string& line, std::array<int, 3>& values, int low, int high) {
    // All three values must parse and lie within low..high inclusive, or none is stored: "1 2 9"
    // with high 4 leaves values unchanged.
    std::istringstream in(line);
    std::array<long, 3> read{};
    if (!(in >> read[0] >> read[1] >> read[2])) {
        return;
    }
    for (const long v : read) {
        if (v < low || v > high) {
            return;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        values[i] = static_cast<int>(read[i]);
    }
}

}  // namespace

void NavPage::load(const std::filesystem::path& file) {
    std::array<std::string, 15> selections;
    // Defaults come first, so a missing file leaves every line showing VOR with its OBS off at the
    // default position.
    position_ = defaultPosition;
    shownkind_ = {kindVor, kindVor, kindVor};
    obsmode_ = {obsOff, obsOff, obsOff};
    // Eighteen short lines; anything far beyond that is not a selection file.
    if (const auto contents = readExistingFile(file, maxSelectionFileBytes)) {
        std::istringstream in(*contents);
        std::string line;
        if (std::getline(in, line)) {
            std::istringstream words(line);
            // Read as long long and clamped, so an out-of-range value becomes INT32_MIN or
            // INT32_MAX instead of overflowing.
            long long lat = 0;
            long long lon = 0;
            if (words >> lat >> lon) {
                position_ = {
                    static_cast<int32_t>(std::clamp<long long>(lat, INT32_MIN, INT32_MAX)),
                    static_cast<int32_t>(std::clamp<long long>(lon, INT32_MIN, INT32_MAX))};
            }
        }
        if (std::getline(in, line)) {
            readThree(line, shownkind_, kindApt, kindIls);
        }
        if (std::getline(in, line)) {
            readThree(line, obsmode_, obsOff, obsOn);
        }
        // Up to fifteen lines are read; any that are missing stay empty and fall back to the
        // nearest record.
        for (std::string& selection : selections) {
            if (!std::getline(in, selection)) {
                break;
            }
            if (selection.size() > selectionLineBound) {
                selection.resize(selectionLineBound);
            }
        }
    }
    // The approach record takes the nearest runway first, so that the sort finds it there.
    const Adaptation& a = theAdaptation();
    // regroupnear works from position_, so it must come after the file is read.
    Runway* runway = regroupnear();
    if (runway != nullptr) {
        ils_.setapproach(*runway, a.Glideslope, a.Threshold);
    }
    lastrunway_ = runway;
    // Every database is sorted from position_ before selections are read, so head() below gives
    // the nearest record.
    for (int kind = 0; kind < navKindCount; ++kind) {
        database(kind).sortbyrange(position_, a.MaxRange);
    }
    for (int kind = 0; kind < navKindCount; ++kind) {
        navaid& db = database(kind);
        for (int line = 0; line < navLineCount; ++line) {
            const std::string& text = selections[static_cast<size_t>(kind * 3 + line)];
            double value = 0;
            NavRecord* record = text.empty() ? nullptr : db.readselection(text, value);
            if (record == nullptr) {
                record = db.head();  // nothing saved: the nearest point of the kind
            }
            if (record != nullptr && (record->flags & kUserPoint) != 0) {
                std::string name = record->ident;
                airports_.userPoints().registerName(name);
            }
            slot(line, kind).hold(record);
        }
    }
    selection_ = selectLineA;
    knobmode_ = knobObs;
    updateNeedles(altitude_);
    redrawAll();
}

bool NavPage::save(const std::filesystem::path& file) const {
    std::ostringstream out;
    out << position_.lat << ' ' << position_.lon << '\n';
    out << shownkind_[0] << ' ' << shownkind_[1] << ' ' << shownkind_[2] << '\n';
    out << obsmode_[0] << ' ' << obsmode_[1] << ' ' << obsmode_[2] << '\n';
    for (int kind = 0; kind < navKindCount; ++kind) {
        for (int line = 0; line < navLineCount; ++line) {
            // Indexes as line*5+kind, the same layout as slot(), which this const method cannot
            // call.
            const NavRecord* held = slots_[static_cast<size_t>(line * 5 + kind)].held();
            if (held != nullptr) {
                out << navaid::writeselection(held, kind, 0);
            }
            out << '\n';
        }
    }
    return replaceFile(pathForReplacing(file), out.str());
}

void NavPage::shutdown() {
    // A page that never had a position has nothing worth keeping.
    if (!saved_ && position_.lat != 0 && position_.lon != 0) {
        saved_ = true;
        save();
    }
}

}  // namespace corvan
