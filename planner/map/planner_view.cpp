/*
 * PlannerView holds the planner window's state: centre, scale, type mask, pointed type, click
 * action and toggles, together with the databases, the search, the map, the path and a recorded
 * track. Every change of centre, scale, mask or size goes through recompute. recompute clamps
 * scale and latitude and builds the projection. It then reruns the nearest-first search over a
 * radius covering the window, and lets the map rebuild when the projection or mask changed.
 * Commands, keys, clicks and drags set state before that call, and paint draws the map, the track,
 * the path and a centre cross.
 */
#include "planner/map/planner_view.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "navdb/nav_texts.hpp"
#include "navdb/ring.hpp"
#include "navdb/units.hpp"
#include "planner/map/desktop_text.hpp"

namespace corvan::planner {

namespace {

// Centre latitudes are held within 89 degrees north or south.
const int32_t kMaxCentreLat = static_cast<int32_t>(89 * kUnitsPerDegree);
// A step skips at most this many further entries that repeat the identifier shown.
constexpr int kMaxRepeatSkips = 5;
// What is shown whole keeps this far from the edges of the map.
constexpr int kFitMarginDots = 20;

// PointedType numbers match the mask bits: airport 0 gives 1, NDB 1 gives 2, VOR 2 gives 4, fix 3
// gives 8 and ILS 4 gives 16.
int maskBit(PointedType type) {
    return 1 << static_cast<int>(type);
}

// At most nine characters of the identifier, so stepping compares entries by that prefix.
std::string identOf(const NavRecord& record) {
    return std::string(record.ident).substr(0, 9);
}

// Kind names for the database listing's four-column field; any other value gives an empty name.
const char* kindName(PointedType type) {
    switch (type) {
        case PointedType::airport:
            return "APT";
        case PointedType::ndb:
            return "NDB";
        case PointedType::vor:
            return "VOR";
        case PointedType::fix:
            return "FIX";
        case PointedType::ils:
            return "ILS";
    }
    return "";
}

}  // namespace

PlannerView::PlannerView(PlannerDatabases databases, const std::filesystem::path& notesFile)
    : databases_(std::move(databases)), notes_(notesFile, std::ios::out | std::ios::trunc) {
    // Listed in PointedType order, so database(type) and found(type) index the same slot.
    sources_.databases = {databases_.airports.get(), databases_.ndbs.get(), databases_.vors.get(),
                          databases_.fixes.get(), databases_.ils.get()};
    sources_.airways = databases_.airways.get();
    // The path gets its databases before any waypoint can be added.
    path_.setDatabases(sources_);
    // Reads the settings of the default database folder's parent, which also sets the path's
    // cruise speed.
    setCorvanFolder(defaultDatabaseFolder().parent_path());
}

PlannerView::~PlannerView() {
    notes_.close();
}

void PlannerView::start() {
    orderNearestFirst(kStartRadiusNm);
}

void PlannerView::orderNearestFirst(double radiusNm) {
    search_.run(sources_, centre_, radiusNm);
}

void PlannerView::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // reset makes the recompute below rebuild the map, however the new projection compares with
    // the old.
    map_.reset();
    recompute();
    // A showWhole asked for while the window had no size runs now; exchange empties the stored
    // points first, so they are not stored again.
    if (!shownWhole_.empty() && width_ > 0 && height_ > 0) {
        showWhole(std::exchange(shownWhole_, {}));
    }
}

void PlannerView::recompute() {
    // Keys and commands double or halve the scale freely, and the limits are applied here.
    scale_ = std::clamp(scale_, kMinimumScale, kMaximumScale);
    // Near or past a pole the longitude scale would vanish or turn negative.
    centre_.lat = std::clamp(centre_.lat, -kMaxCentreLat, kMaxCentreLat);
    const double lonScale = scale_ * std::cos(centre_.lat / kUnitsPerRadian);
    // Two dots are taken off each size before it is halved; the bottom and left edges lie these
    // half sizes from the centre.
    const int halfHeight = (height_ - 2) / 2;
    const int halfWidth = (width_ - 2) / 2;
    projection_.latScale = scale_;
    projection_.lonScale = lonScale;
    projection_.height = height_;
    projection_.bottomLat = signedAngleFromReal(centre_.lat - halfHeight / scale_);
    projection_.leftLon = signedAngleFromReal(centre_.lon - halfWidth / lonScale);
    // The corners are the farthest points of the map. Measuring the east side in longitude
    // units keeps the radius generous where the meridians converge.
    radiusNm_ = std::hypot(halfWidth / lonScale, halfHeight / scale_) * kNmPerUnit + 10;
    // Example: half sizes of 3 and 4 angle units give a hypot of 5 units, which is turned into
    // nautical miles and given 10 NM more.
    orderNearestFirst(radiusNm_);
    // The search runs on every recompute, but the map rebuilds only when the projection or the
    // mask changed.
    map_.rebuildIfChanged(projection_, sources_, mask_);
}

void PlannerView::paint(MapPainter& painter) const {
    map_.paint(painter);
    // A track of one point draws nothing; the track pen is set only for the track's line, and the
    // map pen is restored after it.
    if (track_.size() > 1) {
        std::vector<MapPoint> points;
        points.reserve(track_.size());
        for (const GeoPoint& p : track_) {
            points.push_back(projection_.windowPoint(p));
        }
        painter.pen(MapPen::track);
        painter.polyline(points);
        painter.pen(MapPen::map);
    }
    path_.paint(painter, projection_);
    // A cross of two 20-dot lines marks the window centre, drawn last of all.
    const int cx = width_ / 2;
    const int cy = height_ / 2;
    const std::array<MapPoint, 2> across{MapPoint{cx - 10, cy}, MapPoint{cx + 10, cy}};
    const std::array<MapPoint, 2> down{MapPoint{cx, cy - 10}, MapPoint{cx, cy + 10}};
    painter.polyline(across);
    painter.polyline(down);
}

// Toggles flip a mask bit and recompute, range commands halve or double the scale, and the rest
// only set state or step; any command not listed, kAbout among them, returns false.
bool PlannerView::execute(int command) {
    const auto toggle = [&](int bit) {
        mask_ ^= bit;
        recompute();
    };
    switch (command) {
        case kToggleAirports:
            toggle(kShowAirports);
            break;
        case kToggleVors:
            toggle(kShowVors);
            break;
        case kToggleNdbs:
            toggle(kShowNdbs);
            break;
        case kToggleFixes:
            toggle(kShowFixes);
            break;
        case kToggleIls:
            toggle(kShowIls);
            break;
        case kVictorAirways:
            toggle(kShowVictorAirways);
            break;
        case kJetAirways:
            toggle(kShowJetAirways);
            break;
        case kReadout:
            readout_ = !readout_;
            break;
        case kRelative:
            relative_ = !relative_;
            break;
        case kSelectAirport:
            pointed_ = PointedType::airport;
            break;
        case kSelectVor:
            pointed_ = PointedType::vor;
            break;
        case kSelectNdb:
            pointed_ = PointedType::ndb;
            break;
        case kSelectFix:
            pointed_ = PointedType::fix;
            break;
        case kSelectIls:
            pointed_ = PointedType::ils;
            break;
        case kExpandRange:
            // Halving the dots per unit shows twice the distance across; contracting doubles them.
            scale_ *= 0.5;
            recompute();
            break;
        case kContractRange:
            scale_ *= 2;
            recompute();
            break;
        case kPanToCursor:
            clickAction_ = ClickAction::move;
            break;
        case kAddWaypoint:
            clickAction_ = ClickAction::add;
            break;
        case kInsertWaypoint:
            clickAction_ = ClickAction::insert;
            break;
        case kDeleteWaypoint:
            clickAction_ = ClickAction::remove;
            break;
        case kStudyLeft:
            stepSelection(-1);
            break;
        case kStudyRight:
            stepSelection(1);
            break;
        case kDataBase:
            dataBase_ = !dataBase_;
            break;
        case kQuickHelp:
            quickHelp_ = !quickHelp_;
            break;
        default:
            return false;
    }
    return true;
}

bool PlannerView::isChecked(int command) const {
    switch (command) {
        case kToggleAirports:
            return (mask_ & kShowAirports) != 0;
        case kToggleVors:
            return (mask_ & kShowVors) != 0;
        case kToggleNdbs:
            return (mask_ & kShowNdbs) != 0;
        case kToggleFixes:
            return (mask_ & kShowFixes) != 0;
        case kToggleIls:
            return (mask_ & kShowIls) != 0;
        case kVictorAirways:
            return (mask_ & kShowVictorAirways) != 0;
        case kJetAirways:
            return (mask_ & kShowJetAirways) != 0;
        case kReadout:
            return readout_;
        case kRelative:
            return relative_;
        case kSelectAirport:
            return pointed_ == PointedType::airport;
        case kSelectVor:
            return pointed_ == PointedType::vor;
        case kSelectNdb:
            return pointed_ == PointedType::ndb;
        case kSelectFix:
            return pointed_ == PointedType::fix;
        case kSelectIls:
            return pointed_ == PointedType::ils;
        case kPanToCursor:
            return clickAction_ == ClickAction::move;
        case kAddWaypoint:
            return clickAction_ == ClickAction::add;
        case kInsertWaypoint:
            return clickAction_ == ClickAction::insert;
        case kDeleteWaypoint:
            return clickAction_ == ClickAction::remove;
        case kDataBase:
            return dataBase_;
        case kQuickHelp:
            return quickHelp_;
        default:
            return false;
    }
}

// 'A' doubles the scale and 'S' halves it; any other key returns false with nothing changed.
bool PlannerView::key(int keyCode) {
    if (keyCode == 'A') {
        scale_ *= 2;
    } else if (keyCode == 'S') {
        scale_ *= 0.5;
    } else {
        return false;
    }
    recompute();
    return true;
}

GeoPoint PlannerView::pointerPosition(int x, int y) const {
    // The pointer's hot spot is the point itself; symbols are drawn centred on theirs.
    return projection_.position(MapPoint{x, y});
}

void PlannerView::pointerAt(int x, int y) {
    // The status text shows the pointer's position as the latitude and longitude texts from
    // postext.
    pointer_ = pointerPosition(x, y);
    std::string lat;
    std::string lon;
    postext(pointer_, lat, lon);
    statusText_ = desktopText(lat + " " + lon);
}

void PlannerView::leftClick(int x, int y) {
    pointerAt(x, y);
    // Edit actions leave the centre and scale alone, so no recompute follows them.
    if (clickAction_ != ClickAction::move) {
        editPath(x, y);
        return;
    }
    // In relative mode the click centres the map on the pointer itself; otherwise it centres on
    // the nearest record of the pointed type.
    if (relative_) {
        centre_ = pointer_;
    } else {
        moveToNearest();
    }
    recompute();
}

void PlannerView::moveToNearest() {
    // When nothing is found, the centre and the data text stay as they were.
    if (NavRecord* best = nearestTo(pointed_, pointer_)) {
        centre_ = best->pos;
        dataText_ = desktopText(database(pointed_)->info(best));
    }
}

NavRecord* PlannerView::nearestTo(PointedType type, const GeoPoint& position) const {
    if (database(type) == nullptr) {
        return nullptr;
    }
    NavRecord* best = nullptr;
    double bestNm = 0;
    // Pseudo records are never candidates (the search leaves them out): the nearest-airport
    // record repeats a real airport at the same position and would win the tie.
    for (NavRecord* record : sources_.found(type)) {
        // Only records found by the last search are looked at, so a record beyond the search
        // radius is never the nearest; a tie keeps the earlier record.
        const double nm = distance(record->pos, position);
        if (best == nullptr || nm < bestNm) {
            best = record;
            bestNm = nm;
        }
    }
    return best;
}

// Waypoints are objects drawn under the pointer: a click beside every symbol takes nothing.
void PlannerView::editPath(int x, int y) {
    if (clickAction_ == ClickAction::remove) {
        // Delete picks the waypoint drawn nearest the click within kPickDots; a miss changes
        // nothing.
        const int at = path_.waypointAt(projection_, MapPoint{x, y}, kPickDots);
        if (at >= 0) {
            path_.erase(at);
            pathChanged_ = true;
        }
        return;
    }
    NavRecord* record = nearestTo(pointed_, pointer_);
    if (record == nullptr) {
        return;
    }
    const MapPoint drawn = projection_.windowPoint(record->pos);
    // Example: a record drawn at (100, 100) and a click at (103, 104) are 5 dots apart, and the
    // record is taken when kPickDots is 5 or more.
    if (std::hypot(drawn.x - x, drawn.y - y) > kPickDots) {
        return;
    }
    if (clickAction_ == ClickAction::add) {
        // Add puts the record at the end of the path; insert puts it before the selected waypoint.
        path_.append(pointed_, *record);
    } else {
        path_.insertBeforeSelected(pointed_, *record);
    }
    pathChanged_ = true;
    dataText_ = desktopText(database(pointed_)->info(record));
}

void PlannerView::zoomAround(int x, int y, double steps) {
    // The position under the pointer before zooming is what the pans below bring back under it;
    // steps of 1 double the scale and -1 halve it.
    const GeoPoint fixed = pointerPosition(x, y);
    scale_ *= std::pow(2.0, steps);
    recompute();
    // A move north or south changes the longitude scale: a second look puts it right.
    for (int i = 0; i < 3; ++i) {
        const MapPoint now = projection_.windowPoint(fixed);
        if (now == MapPoint{x, y}) {
            break;
        }
        // Each pan moves by the dot difference at the new scale, for at most three rounds.
        panBy(x - now.x, y - now.y);
    }
}

void PlannerView::panBy(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    // The map follows the pointer: dragging down brings the north into view.
    centre_.lat = signedAngleFromReal(centre_.lat + dy / projection_.latScale);
    // Dragging right moves the centre west, so the map follows the pointer across as well as up
    // and down.
    centre_.lon = signedAngleFromReal(centre_.lon - dx / projection_.lonScale);
    recompute();
}

bool PlannerView::find(const std::string& ident) {
    // The match is case-blind and takes the whole identifier: "abc" finds ABC but not ABCD.
    const auto same = [&](const NavRecord& record) {
        const std::string name(record.ident, strnlen(record.ident, sizeof record.ident));
        return name.size() == ident.size() &&
               std::equal(name.begin(), name.end(), ident.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) ==
                          std::toupper(static_cast<unsigned char>(b));
               });
    };
    // Types are tried as airport, VOR, NDB, fix, then ILS; the first type with a match wins, and
    // within it the first match met.
    for (const PointedType type : {PointedType::airport, PointedType::vor, PointedType::ndb,
                                   PointedType::fix, PointedType::ils}) {
        navaid* db = database(type);
        if (db == nullptr) {
            continue;
        }
        // Records beyond the last ordering's radius are set aside; they are found as well.
        NavRecord* found = nullptr;
        for (RingLink* ring :
             {static_cast<RingLink*>(db->head()), static_cast<RingLink*>(db->aside())}) {
            ring::forEach(ring, [&](RingLink* link) {
                auto* record = static_cast<NavRecord*>(link);
                // The walk visits every record even after a match; found keeps the first.
                if (found == nullptr && !isPseudo(*record) && same(*record)) {
                    found = record;
                }
            });
        }
        if (found != nullptr) {
            centre_ = found->pos;
            dataText_ = desktopText(db->info(found));
            recompute();
            return true;
        }
    }
    return false;
}

void PlannerView::setCorvanFolder(const std::filesystem::path& folder) {
    corvanFolder_ = folder;
    // Settings are read from the folder's config folder, and the path takes their cruise speed.
    settings_ = readCorvanSettings(configFolder());
    path_.setCruiseSpeed(settings_.cruiseSpeed);
}

std::filesystem::path PlannerView::defaultPathFile() const {
    // The settings' path name with the ".pth" extension, in the config folder.
    return configFolder() / (settings_.pathName + ".pth");
}

bool PlannerView::savePath(const std::filesystem::path& file) {
    // A failed save leaves the remembered file and the changed flag as they were.
    if (!path_.save(file)) {
        return false;
    }
    pathFile_ = file;
    pathChanged_ = false;
    return true;
}

void PlannerView::openPath(const std::filesystem::path& file) {
    path_.open(file);
    pathFile_ = file;
    pathChanged_ = false;
    std::vector<GeoPoint> points;
    for (int i = 0; i < path_.count(); ++i) {
        points.push_back(path_.path().at(i).legEnd);
    }
    showWhole(points);
    // open selects the last waypoint, so it is that waypoint's data text that is shown.
    showSelectedWaypoint();
}

std::string PlannerView::pathTable() const {
    return desktopText(path_.legTable());
}

void PlannerView::showTrack(std::vector<GeoPoint> track) {
    track_ = std::move(track);
    // The view is fitted to the whole track, or the fit waits until the window has a size.
    showWhole(track_);
}

void PlannerView::showWhole(const std::vector<GeoPoint>& points) {
    if (width_ <= 0 || height_ <= 0) {
        shownWhole_ = points;  // once the map has a size
        return;
    }
    if (points.empty()) {
        return;
    }
    int32_t south = points.front().lat;
    int32_t north = south;
    int32_t west = points.front().lon;
    int32_t east = west;
    for (const GeoPoint& p : points) {
        south = std::min(south, p.lat);
        north = std::max(north, p.lat);
        west = std::min(west, p.lon);
        east = std::max(east, p.lon);
    }
    // The sums are taken in 64 bits, since two int32 values near their limit would overflow their
    // own type.
    centre_ = GeoPoint{static_cast<int32_t>((static_cast<int64_t>(south) + north) / 2),
                       static_cast<int32_t>((static_cast<int64_t>(west) + east) / 2)};
    // The largest scale of the powers of two the keys step through that shows them all.
    const double across =
        std::max(1.0, static_cast<double>(east) - west) * std::cos(centre_.lat / kUnitsPerRadian);
    const double up = std::max(1.0, static_cast<double>(north) - south);
    // Example: a 440-dot-wide window leaves 400 dots, and 2,000,000 units across give a fit of
    // 0.0002 dots per unit; the scale then halves from its maximum until it is at most that or
    // reaches the minimum.
    const double fits =
        std::min((width_ - 2 * kFitMarginDots) / across, (height_ - 2 * kFitMarginDots) / up);
    scale_ = kMaximumScale;
    while (scale_ > kMinimumScale && scale_ > fits) {
        scale_ *= 0.5;
    }
    recompute();
}

void PlannerView::selectWaypoint(int index) {
    path_.select(index);
    showSelectedWaypoint();
}

void PlannerView::showSelectedWaypoint() {
    const int selected = path_.selected();
    if (selected < 0) {
        return;
    }
    const Waypoint& w = path_.path().at(selected);
    // The data text is set only when the waypoint's kind has a database and the waypoint has a
    // record.
    if (navaid* db = path_.path().database(w.kind); db != nullptr && w.record() != nullptr) {
        dataText_ = desktopText(db->info(w.record()));
    }
}

void PlannerView::stepSelection(int n) {
    navaid* db = database(pointed_);
    if (db == nullptr) {
        return;
    }
    // Changing the pointed type forgets the last stepped entry, so stepping starts again from the
    // sort's head.
    if (static_cast<int>(pointed_) != lastStepped_) {
        lastStepped_ = static_cast<int>(pointed_);
        stepped_ = nullptr;
    }
    NavRecord* head = db->sortbyrange(kHomePosition, -kStepRangeNm, stepped_);
    // The walk goes on from the last stepped entry while that entry's flag is 1, and otherwise
    // starts at the head the sort returned.
    NavRecord* from = stepped_ != nullptr && stepped_->flag == 1 ? stepped_ : head;
    if (from == nullptr) {
        recompute();  // nothing to step to
        return;
    }
    // Every sort may reorder entries that share an identifier, so the current entry can come
    // back anywhere in its run; stepping from the run's far end keeps a long run from holding
    // the selection for ever.
    if (from == stepped_ && n != 0) {
        // The run walk stops when step returns the same entry or when the identifier changes.
        const int direction = n > 0 ? 1 : -1;
        for (NavRecord* next = db->step(direction, from);
             next != from && identOf(*next) == identOf(*from); next = db->step(direction, from)) {
            from = next;
        }
    }
    NavRecord* entry = db->step(n, from);
    // Up to kMaxRepeatSkips entries whose identifier equals the one last shown are passed over in
    // the same direction.
    for (int i = 0; i < kMaxRepeatSkips && identOf(*entry) == steppedIdent_; ++i) {
        entry = db->step(n, entry);
    }
    // Stepping back onto a pseudo record at the start shows the first real entry instead.
    while (isPseudo(*entry)) {
        NavRecord* following = db->step(1, entry);
        // Only pseudo records lie ahead, so nothing new is selected and the view just recomputes.
        if (following == entry) {
            recompute();
            return;
        }
        entry = following;
    }
    // The shown identifier and entry are kept for the next step.
    steppedIdent_ = identOf(*entry);
    stepped_ = entry;
    centre_ = entry->pos;
    dataText_ = desktopText(db->info(entry));
    recompute();
}

bool PlannerView::appendNote() {
    // Only the first line of the data text goes to the notes; with no newline, find gives npos and
    // the whole text is taken.
    std::string line = dataText_.substr(0, dataText_.find('\n'));
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    notes_ << line << '\n';
    notes_.flush();
    // The flush sends each note to the file at once, and false reports a stream error.
    return notes_.good();
}

std::string PlannerView::databaseListing() const {
    std::string listing;
    for (int i = 0; i < kPointedTypes; ++i) {
        const auto type = static_cast<PointedType>(i);
        navaid* db = database(type);
        // Kinds hidden by the mask are skipped, through the bit that maskBit gives.
        if (db == nullptr || (mask_ & maskBit(type)) == 0) {
            continue;
        }
        for (const NavRecord* found : sources_.found(type)) {
            const NavRecord& record = *found;
            const MapPoint at = projection_.windowPoint(record.pos);
            // Found records outside the window are left out, since the search radius reaches past
            // the window's corners.
            if (at.x < 0 || at.y < 0 || at.x >= width_ || at.y >= height_) {
                continue;
            }
            Angle bearing = 0;
            // Distance and bearing are measured from the map centre, not from the pointer.
            const double nm = rangebearing(centre_, record.pos, bearing);
            char line[80];
            // Each line is the kind in 4 columns, the identifier in 8 and the distance in 7 with
            // one decimal, then the bearing text; snprintf cuts anything past the buffer's 79
            // characters.
            std::snprintf(line, sizeof line, "%-4s%-8s%7.1f NM  %s\r\n", kindName(type),
                          record.ident, nm, headtext(bearing, kUnknownVariation).c_str());
            listing += desktopText(line);
        }
    }
    return listing;
}

}  // namespace corvan::planner
