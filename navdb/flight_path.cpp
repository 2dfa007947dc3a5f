/*
 * Keeps a flight path as a vector of waypoints and counts each record pointer they hold in that
 * record's holders. A derived record is dropped through its database once the last waypoint lets
 * go of it. insert takes a waypoint from the free list, and erase releases its records and returns
 * the emptied waypoint there; clear, mergeDuplicates and toggleLocked all remove through erase, so
 * the holder counts stay balanced. recompute fills the leg values from a start point, and write
 * and read save and load one selection line per waypoint through the databases' writeselection and
 * readselection.
 */
#include "navdb/flight_path.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "navdb/airport_db.hpp"
#include "platform/files.hpp"

namespace corvan {

namespace {

// A path file is a few lines a waypoint; anything much longer is not one.
constexpr size_t largestPathFile = 1 << 20;
// Reading stops at this many waypoints, whatever the file still holds.
constexpr int mostWaypoints = 1000;

}  // namespace

const char* waypointKindName(int kind) {
    static const char* const names[waypointKinds] = {"APT", "VOR", "NDB", "FIX", "ILS"};
    return kind >= 0 && kind < waypointKinds ? names[kind] : "???";
}

// Destroying the path erases every waypoint, so each of its holds on records is given back.
FlightPath::~FlightPath() {
    clear();
}

navaid* FlightPath::database(int kind) const {
    return kind >= 0 && kind < waypointKinds ? databases_[static_cast<size_t>(kind)] : nullptr;
}

Waypoint FlightPath::take() {
    // An empty free list gives a fresh default waypoint; a reused one was reset by release, so
    // both start with no records.
    if (free_.empty()) {
        return {};
    }
    Waypoint w = free_.back();
    free_.pop_back();
    return w;
}

// The waypoint lets go of its records; a derived point nobody holds any more is dropped.
void FlightPath::release(Waypoint& w) {
    // Every kind's slot is released, not only the current kind's, because a waypoint that chose
    // records in several kinds holds each of them.
    for (int kind = 0; kind < waypointKinds; ++kind) {
        NavRecord*& r = w.records[static_cast<size_t>(kind)];
        if (r != nullptr) {
            --r->holders;
            navaid* db = database(kind);
            // A record is dropped only when it is derived, no longer held and its database is
            // known; other records stay in their database whatever the count.
            if (r->holders <= 0 && r->isDerived() && db != nullptr) {
                db->drop(r);
            }
            r = nullptr;
        }
    }
    // The waypoint is reset before it goes on the free list, so take never hands out old record
    // pointers.
    w = Waypoint{};
    free_.push_back(w);
}

void FlightPath::insert(int index, int kind, NavRecord* record, float altitude) {
    Waypoint w = take();
    // Kind is clamped into 0..4, so held() never indexes past the records array; an index below 0
    // or past count() puts the waypoint first or last.
    w.kind = std::clamp(kind, 0, waypointKinds - 1);
    w.altitude = altitude;
    w.held() = record;
    if (record != nullptr) {
        ++record->holders;
    }
    nodes_.insert(nodes_.begin() + std::clamp(index, 0, count()), w);
}

void FlightPath::erase(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    // Release must come before the vector erase, which would otherwise destroy the pointers
    // without lowering their holder counts.
    release(nodes_[static_cast<size_t>(index)]);
    nodes_.erase(nodes_.begin() + index);
}

void FlightPath::clear() {
    while (!nodes_.empty()) {
        erase(count() - 1);
    }
}

// Only the order changes; leg values keep their old figures until the next recompute.
void FlightPath::reverse() {
    std::reverse(nodes_.begin(), nodes_.end());
}

void FlightPath::choose(Waypoint& w, NavRecord* record) {
    NavRecord*& held = w.held();
    if (record == held) {
        return;
    }
    // The new record is counted before the old one is let go, so with the early return for the
    // same record, a record is never dropped while this waypoint still chooses it.
    if (record != nullptr) {
        ++record->holders;
    }
    if (held != nullptr) {
        --held->holders;
        navaid* db = database(w.kind);
        if (held->holders <= 0 && held->isDerived() && db != nullptr) {
            db->drop(held);
        }
    }
    held = record;
}

bool FlightPath::identical(int a, int b) const {
    if (a < 0 || b < 0 || a >= count() || b >= count()) {
        return false;
    }
    // Records of equal identifier but different kinds are not identical; kind and pointer must
    // both match.
    return at(a).kind == at(b).kind && at(a).record() == at(b).record();
}

int FlightPath::mergeDuplicates(int index) {
    for (int i = 1; i < count();) {
        if (identical(i - 1, i)) {
            erase(i);
            // Example: index 3 with waypoints 1 and 2 identical; erasing 2 moves the old waypoint
            // 3 to position 2, so index becomes 2. If the erased one is index itself, index moves
            // to the identical waypoint kept before it.
            if (index >= i) {
                --index;
            }
        } else {
            ++i;
        }
    }
    // An empty path answers 0, and no answer lies past the last waypoint.
    return std::clamp(index, 0, std::max(count() - 1, 0));
}

void FlightPath::recompute(const GeoPoint& start, double cruiseSpeed) {
    GeoPoint from = start;
    double elapsed = 0;
    totalDistance_ = 0;
    for (Waypoint& w : nodes_) {
        const NavRecord* r = w.record();
        w.legStart = from;
        // A waypoint without a record gives a zero-length leg ending where the previous one ended.
        w.legEnd = r != nullptr ? r->derivedPosition() : from;
        w.legDistance = rangebearing(w.legStart, w.legEnd, w.legCourse);
        // A speed of zero or less gives legs of zero seconds. Example: 60 NM at 120 knots gives
        // 1800 seconds.
        w.legSeconds = cruiseSpeed > 0 ? w.legDistance * 3600 / cruiseSpeed : 0;
        elapsed += w.legSeconds;
        w.cumulativeSeconds = elapsed;
        totalDistance_ += w.legDistance;
        from = w.legEnd;
    }
    totalSeconds_ = elapsed;
}

bool FlightPath::write(const std::filesystem::path& file) const {
    std::string text;
    for (const Waypoint& w : nodes_) {
        // A waypoint without a record writes no line, so it is gone after the next read.
        if (w.record() != nullptr) {
            text += navaid::writeselection(w.record(), w.kind, static_cast<double>(w.altitude));
            text += '\n';
        }
    }
    std::error_code ignored;
    // The folder's creation error is not checked; only replaceFile's result is returned.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return replaceFile(pathForReplacing(file), text);
}

void FlightPath::read(const std::filesystem::path& file) {
    // The old path is cleared first, so a failure below leaves only the waypoints read before it.
    clear();
    const std::optional<std::string> text = readExistingFile(file, largestPathFile);
    if (!text) {
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    while (count() < mostWaypoints && std::getline(lines, line)) {
        // CR LF line endings read the same as LF ones.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        long kind = -1;
        // The kind is the line's first word; a missing or out-of-range kind ends the read, keeping
        // the waypoints gathered so far.
        if (!(words >> kind) || kind < 0 || kind >= waypointKinds) {
            return;
        }
        navaid* db = database(static_cast<int>(kind));
        double altitude = 0;
        NavRecord* record = db != nullptr ? db->readselection(line, altitude) : nullptr;
        if (record == nullptr || !std::isfinite(altitude) || std::fabs(altitude) > 1e6) {
            return;
        }
        // A marked airport takes its place among the near airports as the RNAV page's are.
        if (kind == 0 && (record->flags & kImportBit1) != 0) {
            // Both casts are checked, so this is skipped for databases or records of other types;
            // an airport that already has a group entry is not added again.
            auto* airports = dynamic_cast<AirportDb*>(db);
            auto* airport = dynamic_cast<Airport*>(record);
            if (airports != nullptr && airport != nullptr && airport->groupEntry == nullptr) {
                airports->groups().addairport(airport);
            }
        }
        insert(count(), static_cast<int>(kind), record, static_cast<float>(altitude));
    }
}

int FlightPath::find(int kind, const NavRecord* record) const {
    for (int i = 0; i < count(); ++i) {
        if (at(i).kind == kind && at(i).record() == record) {
            return i;
        }
    }
    return -1;
}

namespace {

// Records sort before empty slots; records compare by identifier over the whole field, then by
// ascending dist.
bool lockedBefore(const Waypoint& a, const Waypoint& b) {
    const NavRecord* ra = a.record();
    const NavRecord* rb = b.record();
    if (ra == nullptr || rb == nullptr) {
        return ra != nullptr;
    }
    const int byName = std::strncmp(ra->ident, rb->ident, sizeof ra->ident);
    return byName != 0 ? byName < 0 : ra->dist < rb->dist;
}

}  // namespace

void FlightPath::sortByIdent() {
    // Stable, so waypoints equal by identifier and dist keep their order.
    std::stable_sort(nodes_.begin(), nodes_.end(), lockedBefore);
}

bool FlightPath::toggleLocked(int kind, NavRecord* record, bool add) {
    if (record == nullptr || kind < 0 || kind >= waypointKinds) {
        return false;
    }
    // Adding a record already present, or removing one that is absent, changes nothing and returns
    // false.
    const int at = find(kind, record);
    if (at >= 0) {
        if (add) {
            return false;
        }
        erase(at);
        return true;
    }
    if (!add) {
        return false;
    }
    // A newly locked record goes in at altitude 0, and then the list is sorted again.
    insert(count(), kind, record, 0);
    sortByIdent();
    return true;
}

}  // namespace corvan
