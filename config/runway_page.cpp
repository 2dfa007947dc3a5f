/*
 * Lists one airport's runway ends and ILS approaches for landing. open makes a Choice for each
 * runway end in the airport's ring, then for each approach the approaches callback gives, up to 21
 * lines in all. It preselects the runway end whose course lies closest to the wind's direction.
 * redraw puts choices_ below the airport header, so page line n shows choices_[n-1]. The knobs
 * edit the selected choice's side letter and entry. land either builds the traffic pattern and
 * hands the threshold to the flight director, or passes an approach to startIls.
 */
#include "config/runway_page.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/geodesy.hpp"
#include "navdb/ils_approaches.hpp"
#include "navdb/ring.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// The entry word is inserted between head and tail, in place of columns 25 to 30.
constexpr size_t sideAt = 24;  // the side letter of a runway line
constexpr size_t tailAt = 31;  // after the entry word
// The one cap on choices_, shared by runway ends and approaches.
constexpr int mostLines = 21;
// Indexed by Choice::entry, so it must stay within 0 to 4. knob4 clamps to that range.
const char* const entryNames[] = {"RECT", "BASE", "DOWN", "PATN", "ANY "};
const char* const approachEntry = "ILS ";
constexpr char approachCode = 'I';  // no traffic side: the knobs leave an approach line alone
// What this page leaves of a GOTO it has acted on, so that the RNAV page it returns to does
// not take it as its own GOTO (which would end the approach just begun).
constexpr int spentCode = -1;

// The comma-separated fields of an airport's name, underscores of the third as blanks.
std::string field(const std::string& name, int n) {
    // Fields 0 and 1 end at the next comma. Field 2 runs to the end, commas included: "A,B,C,D"
    // gives "A", "B", "C,D". A missing field is empty.
    size_t from = 0;
    for (int i = 0; i < n; ++i) {
        const size_t comma = name.find(',', from);
        if (comma == std::string::npos) {
            return {};
        }
        from = comma + 1;
    }
    const size_t to = n < 2 ? name.find(',', from) : std::string::npos;
    return name.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

RunwayPage& runwayPage() {
    static RunwayPage page(flightDirector(), trafficPattern());
    return page;
}

RunwayPage::RunwayPage(FlightDirector& director, TrafficPattern& pattern)
    : director_(director), pattern_(pattern) {}

RunwayPage::Choice RunwayPage::runwayChoice(const Runway& r, char code) const {
    std::string line = AirportDb::runwayline(r);
    // Padding to at least 32 characters makes sure sideAt and tailAt exist even for a short runway
    // line.
    line.resize(std::max(line.size(), tailAt + 1), ' ');
    line[sideAt] = code;
    Choice c;
    c.head = line.substr(0, sideAt + 1);
    c.tail = line.substr(tailAt);
    c.threshold.position = r.pos;
    c.threshold.course = r.heading;
    // The runway's e1 serves as the threshold altitude, and SpeedVy as the speed of every choice.
    c.threshold.altitude = r.e1;
    c.threshold.speed = theAdaptation().SpeedVy;
    return c;
}

std::string RunwayPage::lineText(const Choice& c) const {
    if (c.approach) {
        return formatText("%s %s %s", c.head.c_str(), approachEntry, c.tail.c_str());
    }
    if (c.entry == static_cast<int>(PatternEntry::direct)) {
        // "DI" plus entryNames[0] spells the direct entry as DIRECT.
        return formatText("%s DI%s %s", c.head.c_str(), entryNames[0], c.tail.c_str());
    }
    return formatText("%s %s %s", c.head.c_str(), entryNames[c.entry], c.tail.c_str());
}

void RunwayPage::redraw() {
    shown_.lines.resize(1);
    for (const Choice& c : choices_) {
        shown_.lines.push_back(lineText(c));
    }
}

// An approach line reads like the line of the runway it serves: the runway's name, length,
// width and class, code I, the glide slope's elevation.
void RunwayPage::addApproaches(const Airport& apt) {
    // Without the approaches callback no approach lines are added.
    if (!approaches) {
        return;
    }
    for (const Ils* ils : approaches(apt)) {
        if (static_cast<int>(choices_.size()) >= mostLines) {
            return;
        }
        const std::string served = approachRunway(*ils);
        const Runway* runway = servedRunway(*ils, apt);
        const std::optional<ApproachGround> ground = approachGround(*ils, runway);
        if (!ground) {
            continue;  // a localizer without glide slope nor a known runway: nothing to fly to
        }
        // Without a served runway the length, width and class keep the defaults of a fresh Runway.
        // snprintf cuts the name to fit shown.name.
        Runway shown;
        if (runway != nullptr) {
            shown.length = runway->length;
            shown.width = runway->width;
            shown.cls = runway->cls;
        }
        std::snprintf(shown.name, sizeof shown.name, "%s",
                      served.empty() ? ils->ident : served.c_str());
        shown.code = approachCode;
        // The glide slope's elevation goes in e1, so runwayChoice makes it the threshold altitude.
        // The course is then replaced by the approach course.
        shown.e1 = static_cast<int16_t>(ground->elevationFeet);
        Choice c = runwayChoice(shown, approachCode);
        c.approach = true;
        c.ground = ground->point;
        c.glide = ils->glide;
        c.threshold.course = approachCourse(*ils);
        choices_.push_back(c);
    }
}

bool RunwayPage::open(const Airport& apt, PolarVector windNow) {
    // Each open starts a new list.
    choices_.clear();
    std::string third = field(apt.name, 2);
    std::replace(third.begin(), third.end(), '_', ' ');
    shown_.title = "SELECT RUNWAY / APPROACH";
    shown_.lines.assign(1, formatText("%s ~ %s, %s ~ %s", apt.ident, field(apt.name, 1).c_str(),
                                      field(apt.name, 0).c_str(), third.c_str()));
    ring::forEach(apt.runways, [&](RingLink* e) {
        if (static_cast<int>(choices_.size()) >= mostLines) {
            return;
        }
        const Runway& r = *static_cast<Runway*>(e);
        // The database's runway code is not a traffic side; without one the pattern is
        // flown to the left, as it is at an airport that publishes none.
        const char code = r.code == 'R' ? 'R' : 'L';
        choices_.push_back(runwayChoice(r, code));
    });
    // Only the lines before this count are runway ends, and only these take part in the wind
    // choice.
    const size_t runwayLines = choices_.size();
    addApproaches(apt);
    shown_.selected = choices_.empty() ? 0 : 1;
    // The wind picks among the runway ends: an approach is chosen by the pilot.
    if (windNow.dist != 0.0f && runwayLines > 0) {
        int64_t best = -1;
        for (size_t i = 0; i < runwayLines; ++i) {
            const int64_t off = std::llabs(static_cast<int64_t>(
                angleDifference(static_cast<int32_t>(choices_[i].threshold.course),
                                static_cast<int32_t>(windNow.dir))));
            if (best < 0 || off < best) {
                best = off;
                shown_.selected = static_cast<int>(i) + 1;
            }
        }
    }
    redraw();
    return !choices_.empty();
}

void RunwayPage::select(int line) {
    if (!choices_.empty()) {
        shown_.selected = std::clamp(line, 1, static_cast<int>(choices_.size()));
    }
}

RunwayPage::Choice* RunwayPage::selectedChoice() {
    if (shown_.selected < 1 || shown_.selected > static_cast<int>(choices_.size())) {
        return nullptr;
    }
    return &choices_[static_cast<size_t>(shown_.selected) - 1];
}

void RunwayPage::setSide(bool right) {
    Choice* c = selectedChoice();
    if (c == nullptr) {
        return;
    }
    char& side = c->head[sideAt];
    // Only an L or R is changed, so an approach line's 'I' is left alone. A positive knob value
    // gives R; zero or negative gives L.
    if (side == 'L' || side == 'R') {
        side = right ? 'R' : 'L';
        redraw();
    }
}

void RunwayPage::setEntry(PatternEntry entry) {
    Choice* c = selectedChoice();
    if (c != nullptr && !c->approach) {
        c->entry = static_cast<int>(entry);
        redraw();
    }
}

void RunwayPage::land() {
    const Choice* c = selectedChoice();
    if (c == nullptr) {
        return;
    }
    if (c->approach) {
        // Without a startIls callback the approach line does nothing.
        if (startIls) {
            startIls(c->ground, c->threshold.course, static_cast<int>(c->threshold.altitude),
                     c->glide, c->threshold.speed);
        }
        return;
    }
    // The threshold is kept for chosenThreshold. The pattern is built before the flight director
    // is sent to land.
    threshold_ = c->threshold;
    pattern_.build(c->threshold, c->head[sideAt] == 'R', static_cast<PatternEntry>(c->entry),
                   director_.present());
    director_.land(c->threshold);
}

void RunwayPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::goTo:
            if (firstGoto_) {
                // If there is no airport callback, no airport, or an empty list, the page hands
                // the GOTO back to the RNAV page as spent, and the next GOTO opens again.
                const Airport* apt = airport ? airport() : nullptr;
                if (apt != nullptr && open(*apt, wind ? wind() : PolarVector{})) {
                    firstGoto_ = false;
                } else {
                    command.code = spentCode;
                    page = PageId::rnav;
                }
            } else {
                // The second GOTO lands and rearms the first-GOTO state.
                land();
                firstGoto_ = true;
                command.code = spentCode;
                page = PageId::rnav;
            }
            break;
        case command::knob2:
            setSide(command.value > 0);
            break;
        case command::knob4:
            if (const Choice* c = selectedChoice()) {
                // The entry steps against the knob's value and is clamped to 0 to 4: entry 2
                // turned by +1 gives 1. setEntry leaves approach lines alone.
                setEntry(static_cast<PatternEntry>(std::clamp(c->entry - command.value, 0, 4)));
            }
            break;
        case command::selectKnob:
        case command::knob1:
            // The select knob and knob1 both move the selection.
            select(shown_.selected + command.value);
            break;
        case command::id:
            showMessage("NO ID IN AIRPORT");
            break;
        case command::rnav:
            showMessage("NO RNAV IN AIRPORT");
            break;
        case command::data:
            firstGoto_ = true;
            page = PageId::data;
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::panic:
            break;
        default:
            firstGoto_ = true;
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
