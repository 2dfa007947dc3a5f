/*
 * Keeps the pilot's route and a list of locked records, turns switch-box commands into edits of
 * the route, file-page requests and guidance starts, and rebuilds what the page shows after each
 * handled command. `start` reads the lock list and the path file. `handle` dispatches each command
 * code to the knob, menu and file methods, which change `selected_`, `view_`, `editMode_` and
 * `prefix_`, then calls `redraw`. `startGuidance` loads the route into the guidance route for the
 * flight director. `legLabel`, called as legs are flown, also moves a pattern from armed
 * (`patternAt_`) to running (`runningAt_`) and stops the director at the path's end.
 */
#include "config/flight_path_page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/guidance_route.hpp"
#include "guidance/leg_id.hpp"
#include "navdb/leg_table.hpp"
#include "navdb/nav_texts.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// Command codes this page sends to the file pages from fileAction and receives back in handle when
// they return.
constexpr int saveCommand = 15;
constexpr int renameCommand = 16;
constexpr int loadCommand = 17;
// Handled in handle: a value of 1 tells togglePattern the command came from a started pattern.
constexpr int patternToggle = 23;
constexpr int pathKind = 5;  // the file kind of path files on the file pages
// Leg id of the aircraft's own leg in startGuidance; legLabel maps it to waypoint 0 and never
// treats it as reached.
constexpr int firstWaypointId = 1000;
// Upper bound of prefix_: how many leading ident characters stepRecord compares.
constexpr int mostPrefix = 6;
// Upper bound of the description view's scroll, which shares menu_ with the menus.
constexpr int lastScroll = 99;
// Base name of the locked records' file; pathFile adds the folder and ".pth".
const char* const lockListName = "Locklist";
const char* const defaultName = "DEFAULT";

// The order matches fileAction's cases: 0 save, 1 rename, 2 load, and any other value reverses.
const std::vector<std::string>& fileItems() {
    static const std::vector<std::string> items{"SAVE", "RENAME", "LOAD/DELETE", "REVERSE ORDER"};
    return items;
}

}  // namespace

// One page for the program, built on first call and bound to the director and guidance route those
// calls return.
FlightPathPage& flightPathPage() {
    static FlightPathPage page(flightDirector(), guidanceRoute());
    return page;
}

FlightPathPage::FlightPathPage(FlightDirector& director, GuidanceRoute& route)
    : director_(director), route_(route) {
    // Drawn at once so shown() is valid before the first command; with an empty path the table has
    // blank rows.
    redraw();
}

void FlightPathPage::setDatabases(const FlightPath::Databases& databases) {
    path_.setDatabases(databases);
    locked_.setDatabases(databases);
}

void FlightPathPage::detach() {
    path_.clear();
    locked_.clear();
    // The records are dropped before the databases are cleared, so no waypoint is left holding a
    // record from a database that is going away.
    setDatabases({});
    clearPatternIndexes();
    selected_ = 0;
    first_ = 0;
    redraw();
}

std::filesystem::path FlightPathPage::pathFile(const std::string& name) const {
    // For example, folder "config" and name "DEFAULT" give config/DEFAULT.pth.
    return folder_ / (name + ".pth");
}

void FlightPathPage::start(const GeoPoint& startPoint, const std::filesystem::path& folder) {
    start_ = startPoint;
    folder_ = folder;
    // The lock list is read before the path, and each of its records is flagged with kImportBit1.
    locked_.read(pathFile(lockListName));
    for (int i = 0; i < locked_.count(); ++i) {
        if (NavRecord* r = locked_.at(i).record()) {
            r->flags |= kImportBit1;
        }
    }
    locked_.sortByIdent();
    path_.read(pathFile(theAdaptation().PathData));
    selected_ = 0;
    first_ = 0;
    resetToTable();
    redraw();
}

// Null when the path is empty or the selection is out of range.
Waypoint* FlightPathPage::current() {
    return selected_ >= 0 && selected_ < path_.count() ? &path_.at(selected_) : nullptr;
}

void FlightPathPage::resetToTable() {
    view_ = table;
    prefix_ = 0;
    editMode_ = chooseRecord;
    menu_ = 0;
}

// The point the records are chosen around: the selected waypoint's end, or where its leg
// starts while it has no record.
GeoPoint FlightPathPage::legReference() const {
    if (selected_ >= 0 && selected_ < path_.count()) {
        const Waypoint& w = path_.at(selected_);
        return w.record() != nullptr ? w.record()->derivedPosition() : w.legStart;
    }
    // No waypoint is selected (empty path): records are chosen around the start point.
    return start_;
}

void FlightPathPage::sortAround(int kind, NavRecord* pin) {
    navaid* db = path_.database(kind);
    if (db == nullptr) {
        return;
    }
    const double range = theAdaptation().MaxRange;
    if (pin != nullptr && pin->flag == 0) {
        pin = nullptr;  // set aside by an earlier sort: not in the ring the sort starts from
    }
    // The range is passed negated while a prefix is set, so knob1 re-sorts only when the prefix
    // turns on or off.
    db->sortbyrange(legReference(), prefix_ > 0 ? -range : range, pin);
}

// The nearest real record of the kind (pseudo records, the nearest airport and the runway
// approach, are not waypoints).
NavRecord* FlightPathPage::nearest(int kind) {
    navaid* db = path_.database(kind);
    if (db == nullptr) {
        return nullptr;
    }
    const double range = theAdaptation().MaxRange;
    NavRecord* head = db->sortbyrange(legReference(), range, nullptr);
    NavRecord* r = head;
    // Walks at most 100 links from the nearest record, skipping idents that begin with '*', and
    // stops after one full turn of the ring.
    for (int i = 0; r != nullptr && i < 100; ++i) {
        if (r->ident[0] != '*') {
            return r;
        }
        r = static_cast<NavRecord*>(r->next);
        if (r == head) {
            break;
        }
    }
    return nullptr;
}

void FlightPathPage::idCommand() {
    // A waypoint is inserted only when the page is already in the table and choosing records;
    // otherwise ID just returns to that state.
    const bool inserting = editMode_ == chooseRecord && view_ == table;
    view_ = table;
    prefix_ = 0;
    editMode_ = chooseRecord;
    if (inserting) {
        // A copy of the next waypoint (of the RNAV page's point after the last one), to be
        // changed with the knobs; left unchanged, it merges away again.
        int kind = 0;
        NavRecord* record = nullptr;
        float altitude = 0;
        if (selected_ + 1 < path_.count()) {
            const Waypoint& next = path_.at(selected_ + 1);
            kind = next.kind;
            record = next.record();
            altitude = next.altitude;
        } else if (currentAid) {
            std::tie(kind, record) = currentAid();
            // Into an empty path at 0, `selected_` is 0, so `path_.at(selected_)` is only read
            // when a waypoint exists.
            altitude = path_.empty() ? 0.0f : path_.at(selected_).altitude;
        }
        if (record == nullptr) {
            showMessage("NO POINT TO ADD");
            return;
        }
        // An empty path takes the copy at index 0; otherwise it goes right after the selection and
        // becomes the selection.
        const int at = path_.empty() ? 0 : selected_ + 1;
        path_.insert(at, kind, record, altitude);
        selected_ = at;
        // Recomputed so the new waypoint's leg start is current before sortAround reads
        // legReference.
        path_.recompute(start_, theAdaptation().CruiseSpeed);
    }
    if (Waypoint* w = current()) {
        // The waypoint's record is passed as the pin of the sort.
        sortAround(w->kind, w->record());
    }
}

void FlightPathPage::rnavCommand() {
    Waypoint* w = current();
    if (w == nullptr) {
        return;
    }
    if (w->kind == waypointIls) {
        showMessage("NO RNAV FOR ILS");
        return;
    }
    // Cycles chooseRecord→editOffset→definePoint→editOffset; ID returns to chooseRecord.
    editMode_ = editMode_ == editOffset ? definePoint : editOffset;
    view_ = table;
}

void FlightPathPage::deleteSelected() {
    if (path_.count() <= 1) {
        return;  // the only waypoint stays
    }
    // A waypoint identical to a neighbour merges into it; that is its deletion.
    if (path_.identical(selected_ - 1, selected_) || path_.identical(selected_, selected_ + 1)) {
        // mergeDuplicates returns the selection's index in the merged path.
        selected_ = path_.mergeDuplicates(selected_);
    } else {
        path_.erase(selected_);
    }
    // Keeps the selection inside the shortened path, e.g. count 3 after deleting the last of 4 at
    // index 3 gives 2.
    selected_ = std::clamp(selected_, 0, std::max(path_.count() - 1, 0));
}

void FlightPathPage::moveSelection(int steps) {
    // Duplicates at the old selection merge first, so the step counts waypoints of the merged
    // path; e.g. count 5, selected 4, steps +3 clamps to 4.
    selected_ = path_.mergeDuplicates(selected_);
    selected_ = std::clamp(selected_ + steps, 0, std::max(path_.count() - 1, 0));
}

void FlightPathPage::knob1(int v) {
    Waypoint* w = current();
    if (w == nullptr) {
        return;
    }
    if (editMode_ == editOffset || editMode_ == definePoint) {
        // In the offset and point modes knob 1 sets altitude in steps of 100, never below 0: 50
        // with v = -1 gives 0.
        w->altitude = std::max(0.0f, w->altitude + 100.0f * static_cast<float>(v));
        return;
    }
    const int before = prefix_;
    prefix_ = std::clamp(prefix_ + v, 0, mostPrefix);
    // The sort direction depends only on whether prefix_ is zero, so only that change needs a new
    // sort.
    if ((before == 0) != (prefix_ == 0)) {
        sortAround(w->kind, w->record());
    }
}

void FlightPathPage::knob2(int v) {
    Waypoint* w = current();
    if (w == nullptr) {
        return;
    }
    navaid* db = path_.database(w->kind);
    if (editMode_ == chooseRecord) {
        // Any turn moves one kind at most: v = +3 from kind 2 gives kind 3.
        const int kind = std::clamp(w->kind + (v > 0 ? 1 : v < 0 ? -1 : 0), 0, waypointKinds - 1);
        if (kind == w->kind) {
            return;
        }
        NavRecord* record = nearest(kind);
        if (record == nullptr) {
            showMessage("NO POINT OF THAT KIND");
            return;
        }
        w->kind = kind;
        path_.choose(*w, record);
        sortAround(kind, record);
    } else if (db != nullptr && w->record() != nullptr) {
        if (editMode_ == editOffset) {
            // Knob 2 passes false as the last argument of the nudges, where knob4 passes true.
            db->nudgeoffset(w->held(), v, false);
        } else {
            db->nudgeposition(w->held(), v, false);
        }
    }
}

void FlightPathPage::knob4(int v) {
    Waypoint* w = current();
    if (editMode_ == chooseRecord) {
        if (w != nullptr) {
            stepRecord(*w, v);
        }
        return;
    }
    // Only reached with an edit mode outside the three the page sets.
    if (editMode_ != editOffset && editMode_ != definePoint) {
        showMessage("Unknown control in Rnav");
        return;
    }
    navaid* db = w != nullptr ? path_.database(w->kind) : nullptr;
    if (db != nullptr && w->record() != nullptr) {
        if (editMode_ == editOffset) {
            db->nudgeoffset(w->held(), v, true);
        } else {
            db->nudgeposition(w->held(), v, true);
        }
    }
}

// Steps v * |v| records on in the database's present order; with a prefix, on to the first
// record whose first characters differ.
void FlightPathPage::stepRecord(Waypoint& w, int v) {
    // Without a prefix, v = 3 steps 9 records and v = -2 steps 4 back.
    navaid* db = path_.database(w.kind);
    if (db == nullptr || v == 0) {
        return;
    }
    NavRecord* from = w.record();
    if (from == nullptr || from->flag == 0) {
        from = db->head();  // set aside by the sort: start from the nearest
    }
    if (from == nullptr) {
        return;
    }
    NavRecord* found = nullptr;
    if (prefix_ == 0) {
        found = db->step(v * std::abs(v), from);
    } else {
        // Walks forward or back until an ident differs from the start in its first n characters;
        // if every record shares them, the walk returns to `from`, which is chosen again.
        const auto n = static_cast<size_t>(prefix_);
        RingLink* e = from;
        do {
            e = v > 0 ? e->next : e->prev;
        } while (e != from && std::strncmp(static_cast<NavRecord*>(e)->ident, from->ident, n) == 0);
        found = static_cast<NavRecord*>(e);
    }
    // Pseudo records (ident beginning '*') are never chosen; without a result the waypoint is
    // unchanged.
    if (found != nullptr && found->ident[0] != '*') {
        path_.choose(w, found);
    }
}

void FlightPathPage::gotoCommand(PanelCommand& command, PageId& page) {
    // GOTO opens the action menu from the table and the file menu from the description; in a menu
    // it performs the selected item.
    switch (view_) {
        case table:
            view_ = actionMenu;
            menu_ = 0;
            break;
        case fileMenu:
            fileAction(command, page);
            break;
        case description:
            view_ = fileMenu;
            menu_ = 0;
            break;
        case actionMenu:
            action(command, page);
            break;
    }
}

void FlightPathPage::fileAction(PanelCommand& command, PageId& page) {
    Adaptation& a = theAdaptation();
    // The present path name is copied, cut to the pending name's capacity, before any item, so the
    // file pages start from it.
    a.pendingFileName = a.PathData.substr(0, Adaptation::pendingNameCapacity);
    switch (menu_) {
        case 0:
            command = {saveCommand, pathKind};
            page = PageId::savedFiles;
            break;
        case 1:
            if (a.PathData == defaultName) {
                showMessage("DEFAULT NAME PROTECTED");
                break;
            }
            command = {renameCommand, pathKind};
            page = PageId::savedFiles;
            break;
        case 2:
            command = {loadCommand, pathKind};
            page = PageId::fileList;
            break;
        default:
            path_.reverse();
            // The selection follows its waypoint through the reversal: count 5, selected 1 gives
            // 3.
            selected_ =
                std::clamp(path_.count() - 1 - selected_, 0, std::max(path_.count() - 1, 0));
            resetToTable();
            break;
    }
}

void FlightPathPage::action(PanelCommand& command, PageId& page) {
    // Items 0 to 2 restart the path from its first point; item 3 hands a point to the pattern
    // setup page.
    if (menu_ < 3) {
        // GO DIRECT, GO_NEAREST and STOP TRACK OR PATTERN all take up the path afresh.
        startGuidance();
        resetToTable();
        return;
    }
    GeoPoint point;
    if (const Waypoint* w = current()) {
        point = w->legEnd;
    } else {
        const RoutePoint& now = director_.present();
        point = now.position;
        // With no waypoint, the point is moved a distance of 1 along the aircraft's present
        // course.
        move(point, PolarVector{now.course, 1.0f});
    }
    if (patternPoint) {
        patternPoint(point);
    }
    command.value = 2;
    page = PageId::patternSetup;
}

GeoPoint FlightPathPage::legStart(int index) const {
    return index >= 0 && index < path_.count() ? path_.at(index).legStart : start_;
}

GeoPoint FlightPathPage::waypoint(int index) const {
    return index >= 0 && index < path_.count() ? path_.at(index).legEnd : start_;
}

std::string FlightPathPage::ident(int index) const {
    const NavRecord* r = index >= 0 && index < path_.count() ? path_.at(index).record() : nullptr;
    return r != nullptr ? r->ident : "???";
}

double FlightPathPage::altitude(int index) const {
    return index >= 0 && index < path_.count() ? static_cast<double>(path_.at(index).altitude)
                                               : 0.0;
}

void FlightPathPage::recomputeNow() {
    path_.recompute(start_, theAdaptation().CruiseSpeed);
}

void FlightPathPage::startGuidance() {
    // The route is: the first waypoint tagged beginRoute, the aircraft's present point as leg
    // firstWaypointId, each waypoint with leg id index + 1, then the first waypoint again tagged
    // endRoute. Three waypoints give six points: begin, present, 1, 2, 3, end.
    if (path_.empty()) {
        return;
    }
    path_.recompute(start_, theAdaptation().CruiseSpeed);
    const double speed = theAdaptation().CruiseSpeed;
    route_.setPhase(0);
    RoutePoint first;
    first.position = path_.at(0).legEnd;
    first.altitude = static_cast<double>(path_.at(0).altitude);
    first.speed = speed;
    route_.addPoint(first, LegId::beginRoute, LegId::routePhase);
    route_.addPoint(director_.present(), firstWaypointId, 0);
    // Leg ids are 1-based, which is why legLabel subtracts one.
    for (int n = 1; n <= path_.count(); ++n) {
        const Waypoint& w = path_.at(n - 1);
        RoutePoint p;
        p.position = w.legEnd;
        p.altitude = static_cast<double>(w.altitude);
        p.speed = speed;
        p.course = w.legCourse;
        route_.addPoint(p, n, 0);
    }
    route_.addPoint(first, LegId::endRoute, LegId::routePhase);
    director_.pathMode();
}

void FlightPathPage::restartGuidance() {
    // A running pattern is forgotten before the path is flown again.
    runningAt_ = -1;
    startGuidance();
}

void FlightPathPage::clearPatternIndexes() {
    patternAt_ = -1;
    runningAt_ = -1;
}

void FlightPathPage::togglePattern(bool started) {
    if (path_.empty()) {
        // No waypoint to arm it at: it would show as enabled and never start.
        if (started && pattern.startNow) {
            pattern.startNow();
        }
        return;
    }
    // Three states: an armed pattern is disarmed; with none running one is armed at the selection;
    // a running one is stopped and the path flown again.
    if (patternAt_ >= 0) {
        patternAt_ = -1;
    } else if (runningAt_ < 0) {
        patternAt_ = selected_;
        if (selected_ == 0) {
            startGuidance();
        }
    } else {
        runningAt_ = -1;
        startGuidance();
    }
}

std::string FlightPathPage::legLabel(int legId, bool approaching, bool) {
    // Leg ids come from startGuidance: 1000 is the aircraft's own leg and n is waypoint n - 1.
    const int index = legId == firstWaypointId ? 0 : legId - 1;
    // The aircraft's own leg leads to the first waypoint: it is never reached.
    const char* word = approaching || legId == firstWaypointId ? "TO" : "AT";
    if (index < 0 || index >= path_.count() || path_.at(index).record() == nullptr) {
        return formatText("%s ???", word);
    }
    const std::string text = formatText("%s %s", word, path_.at(index).record()->ident);
    if (!approaching && legId != firstWaypointId) {
        // Reaching the waypoint after the armed one starts the pattern: patternAt_ 1 and leg id 3
        // give index 2, so runningAt_ becomes 1. Reaching the last waypoint with no pattern
        // running stops the director.
        if (patternAt_ >= 0 && index == patternAt_ + 1) {
            runningAt_ = patternAt_;
            patternAt_ = -1;
            if (pattern.start) {
                pattern.start();
            }
        } else if (index == path_.count() - 1 && runningAt_ < 0) {
            director_.stop(false);
        }
    }
    return text;
}

void FlightPathPage::lockToggle(int kind, NavRecord* record, bool add) {
    // The file is rewritten only when toggleLocked reports a change.
    if (locked_.toggleLocked(kind, record, add)) {
        saveLocked();
    }
}

void FlightPathPage::saveLocked() const {
    locked_.write(pathFile(lockListName));
}

void FlightPathPage::loadPath() {
    path_.read(pathFile(theAdaptation().PathData));
    selected_ = 0;
    first_ = 0;
    // The armed pattern's index would point into the old path, so it is cleared; runningAt_ is
    // left as it is.
    patternAt_ = -1;
    resetToTable();
}

void FlightPathPage::handle(PanelCommand& command, PageId& page) {
    // Every case that ends in break is redrawn; NAV, ID-PANIC and unknown codes change page and
    // return without a redraw.
    const int v = command.value;
    switch (command.code) {
        case command::nav:
            page = PageId::leave;
            return;
        case command::id:
            idCommand();
            break;
        case command::rnav:
            rnavCommand();
            break;
        case command::data:
            view_ = view_ == description ? table : description;
            menu_ = 0;
            break;
        case command::goTo:
            gotoCommand(command, page);
            break;
        case command::idRnav:
            deleteSelected();
            break;
        case command::navData:
            // Duplicates at the selection merge before the file menu opens, so saving and
            // reversing act on the merged path.
            selected_ = path_.mergeDuplicates(selected_);
            view_ = fileMenu;
            menu_ = 0;
            break;
        case command::idPanic:
            page = PageId::intro;
            return;
        case command::navId:
            break;
        case saveCommand:
            if (!path_.write(pathFile(theAdaptation().PathData))) {
                showMessage("PATH NOT SAVED");
            }
            break;
        case renameCommand:
            break;
        case loadCommand:
            if (v != 0) {  // 0: the file list was left without a choice
                loadPath();
            }
            break;
        case patternToggle:
            togglePattern(v == 1);
            break;
        case command::selectKnob:
            if (view_ == table) {
                moveSelection(v);
            } else {
                // Menus scroll over their four items; the description view's scroll runs from 0 to
                // lastScroll.
                menu_ = std::clamp(menu_ + v, 0, view_ == description ? lastScroll : 3);
            }
            break;
        case command::knob1:
            knob1(v);
            break;
        case command::knob2:
            knob2(v);
            break;
        case command::knob4:
            knob4(v);
            break;
        case command::panic:
        case 22:
            break;
        default:
            // Any other code leaves for the RNAV page.
            page = PageId::rnav;
            return;
    }
    redraw();
}

std::string FlightPathPage::header() {
    return legTableHeader();
}

std::string FlightPathPage::rowText(int index) const {
    if (index < 0 || index >= path_.count()) {
        // Indexes beyond the path give the table's blank rows.
        return {};
    }
    const Waypoint& w = path_.at(index);
    const Angle var = variation ? variation() : kUnknownVariation;
    // The armed pattern's waypoint ends in H instead of its record's use count.
    if (index == patternAt_) {
        return legRowText(w, var) + " H";
    }
    const NavRecord* r = w.record();
    // The record's holders count is shown, 0 for a waypoint without a record.
    return legRowText(w, var) + formatText(" %d", r != nullptr ? static_cast<int>(r->holders) : 0);
}

std::string FlightPathPage::totalText() const {
    return legTotalText(path_);
}

void FlightPathPage::drawTable() {
    // Ten lines in all: seven rows, the total line and two detail lines for the selected waypoint,
    // which stay empty when it has no record.
    shown_.title = header();
    // The selection stays between the second and the second-last visible row.
    first_ = std::clamp(first_, selected_ - (visibleRows - 2), selected_ - 1);
    first_ = std::clamp(first_, 0, std::max(path_.count() - visibleRows, 0));
    for (int row = 0; row < visibleRows; ++row) {
        shown_.lines.push_back(rowText(first_ + row));
    }
    shown_.lines.push_back(totalText());
    // The selected line counts from the first visible row.
    shown_.selected = path_.empty() ? -1 : selected_ - first_;
    const Waypoint* w = selected_ < path_.count() ? &path_.at(selected_) : nullptr;
    if (w == nullptr || w->record() == nullptr) {
        shown_.lines.emplace_back();
        shown_.lines.emplace_back();
        return;
    }
    const NavRecord& r = *w->record();
    const Angle var = variation ? variation() : kUnknownVariation;
    std::string offsetDist;
    std::string offsetHead;
    vectext(r.offset, var, offsetDist, offsetHead);
    std::string lat;
    std::string lon;
    postext(w->legEnd, lat, lon);
    const std::string id = formatText(" %-7s", r.ident);
    const std::string offset = formatText("%5s %s", offsetDist.c_str(), offsetHead.c_str());
    const std::string leg =
        formatText("%4.1f %s", w->legDistance, headtext(w->legCourse, var).c_str());
    shown_.lines.push_back(id + " OFS " + offset + " LEG " + leg);
    const std::string position = formatText(" %s %s", lat.c_str(), lon.c_str());
    shown_.lines.push_back(position + formatText(" %5.0fFT", static_cast<double>(w->altitude)));
    // The field the knobs change stands out.
    const int detail = visibleRows + 1;
    switch (editMode_) {
        case chooseRecord:
            shown_.markedLine = detail;
            shown_.markStart = 1;
            shown_.markEnd = 1 + static_cast<int>(std::strlen(r.ident));
            break;
        case editOffset:
            shown_.markedLine = detail;
            // Past the padded ident and " OFS ": an ident "ABC" pads to " ABC    " (8 characters),
            // so the mark starts at 13.
            shown_.markStart = static_cast<int>(id.size()) + 5;
            shown_.markEnd = shown_.markStart + static_cast<int>(offset.size());
            break;
        default:
            shown_.markedLine = detail + 1;
            shown_.markStart = 1;
            shown_.markEnd = static_cast<int>(position.size());
            break;
    }
}

void FlightPathPage::drawMenu(const char* title, const std::vector<std::string>& items) {
    // The title format takes the path name as its one %s.
    shown_.title = formatText(title, theAdaptation().PathData.c_str());
    shown_.lines = items;
    shown_.selected = menu_;
}

void FlightPathPage::drawDescription() {
    const Waypoint* w = current();
    navaid* db = w != nullptr ? path_.database(w->kind) : nullptr;
    if (w == nullptr || w->record() == nullptr || db == nullptr) {
        shown_.title = "NO WAYPOINT";
        return;
    }
    shown_.title = w->record()->ident;
    shown_.description = db->info(w->record());
    if (shown_.description.empty()) {
        // A waypoint with a record never gets an empty description.
        shown_.description = " ";
    }
    // The select knob's menu_ value doubles as the first wrapped line shown.
    shown_.scroll = menu_;
}

void FlightPathPage::redraw() {
    // Leg values are recomputed and the selection clamped before drawing, since the handled
    // command may have changed the path; shown_ is rebuilt from empty each time.
    path_.recompute(start_, theAdaptation().CruiseSpeed);
    selected_ = std::clamp(selected_, 0, std::max(path_.count() - 1, 0));
    shown_ = PathPageLines{};
    switch (view_) {
        case table:
            drawTable();
            break;
        case fileMenu:
            drawMenu("PATH %s", fileItems());
            break;
        case description:
            drawDescription();
            break;
        case actionMenu: {
            std::vector<std::string> items{"GO DIRECT", "GO_NEAREST", "STOP TRACK OR PATTERN",
                                           "HOLD/SEARCH PATTERN"};
            // The last item names the setup page's chosen pattern, or keeps its own text without
            // one, and is marked ENABLED while armed and RUNNING while running.
            const std::string name = pattern.name ? pattern.name() : items.back();
            if (patternAt_ >= 0) {
                items.back() = formatText("%s ENABLED", name.c_str());
            } else if (runningAt_ >= 0) {
                items.back() = formatText("%s RUNNING", name.c_str());
            }
            drawMenu("FLY PATH %s", items);
            break;
        }
    }
}

}  // namespace corvan
