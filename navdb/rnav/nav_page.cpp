/*
 * The navigation page: owns six databases and the grid of three lines by five kinds of slot, and
 * turns panel commands into changes of selection, knob mode and slots. handle acts on a command by
 * its code and the current knob mode, then redraws the selected line. The constructor registers
 * the page as the current page and as the nav source; the destructor clears each only if it still
 * points at this page. Name mode sorts the shown database around position_ so stepping walks its
 * order; leaving name mode sorts it by range again.
 */
#include "navdb/rnav/nav_page.hpp"

#include <algorithm>
#include <cstring>

#include "config/adaptation.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

NavPage* thePage = nullptr;

int sign(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

NavPage* currentNavPage() {
    return thePage;
}

NavPage::NavPage(const std::filesystem::path& folder)
    : airports_(folder),
      ils_(folder),
      vors_(folder),
      ndbs_(folder),
      fixes_(folder),
      markers_(folder) {
    // Each slot is bound to its line, its kind and that kind's database; database() maps kindVor
    // and any unknown kind to the VOR database.
    for (int line = 0; line < navLineCount; ++line) {
        for (int kind = 0; kind < navKindCount; ++kind) {
            slot(line, kind).place(line, kind, &database(kind));
        }
    }
    thePage = this;
    setNavSource(this);
}

NavPage::~NavPage() {
    // A page made after this one has replaced it as source and must not be cleared.
    if (&navSource() == this) {
        setNavSource(nullptr);
    }
    if (thePage == this) {
        thePage = nullptr;
    }
}

navaid& NavPage::database(int kind) {
    switch (kind) {
        case kindApt:
            return airports_;
        case kindNdb:
            return ndbs_;
        case kindFix:
            return fixes_;
        case kindIls:
            return ils_;
        default:
            return vors_;
    }
}

NavLine* NavPage::current() {
    // The selections below selectLineA, "Bug" and "Wind" in statusText, have no slot, so current
    // is null for them.
    if (selection_ < selectLineA || selection_ > selectLast) {
        return nullptr;
    }
    return &shownSlot(selection_ - selectLineA);
}

Angle NavPage::variationfor() const {
    // With magnetic display off the variation reads as unknown.
    return theAdaptation().Magnetic ? variation_ : kUnknownVariation;
}

std::vector<std::string> NavPage::headerLines() const {
    return {airports_.header(), ndbs_.header(), vors_.header(),
            fixes_.header(),    ils_.header(),  markers_.header()};
}

std::string NavPage::statusText() const {
    static const char* const selections[] = {"Bug", "Wind", "A", "B", "C"};
    static const char* const modes[] = {"OBS", "NAME", "RNAV", "DEFINE"};
    static const char* const obsNames[] = {"%s OBS off", "%s OBS dir", "%s OBS on"};
    // "Bug" and "Wind" show only their names; a line shows its OBS mode up to knobObs and its knob
    // mode beyond: line B in OBS knob mode with OBS mode 1 gives "B OBS dir".
    const int s = std::clamp(selection_, 0, selectLast);
    if (s < selectLineA) {
        return selections[s];
    }
    if (knobmode_ <= knobObs) {
        const int mode = std::clamp(obsmode_[static_cast<size_t>(s - selectLineA)], 0, 2);
        return formatText(obsNames[mode], selections[s]);
    }
    return formatText("%s %s", selections[s], modes[std::min(knobmode_, 3)]);
}

void NavPage::handle(PanelCommand& command, PageId& page) {
    const int v = command.value;
    // A select-knob step that changed the page reaches this page once more: the dispatch
    // hands the same command to the new page, and the situation display hands it back here.
    const bool echo = echoPending_ && command.code == command::selectKnob;
    // Cleared before any return, so any other command cancels a pending echo.
    echoPending_ = false;
    if (echo) {
        // The echo only sets the page from the selection again; the selection does not move twice.
        page = selection_ < selectLineA ? PageId::situ : PageId::rnav;
        return;
    }
    NavLine* slot = current();
    switch (command.code) {
        case command::nav:
            moveSelection(0, page);
            // The knob mode saved on leaving for the data page is restored once, on the next nav
            // command; -1 means none saved.
            if (resumemode_ >= 0) {
                setKnobMode(resumemode_);
                resumemode_ = -1;
            }
            break;
        case command::id:
            setKnobMode(knobName);
            break;
        case command::rnav:
            // RNAV toggles between RNAV and DEFINE knob modes, except on an ILS slot, which is
            // refused with a message.
            if (slot != nullptr && slot->kind() == kindIls) {
                showMessage("NO RNAV FOR ILS");
            } else if (slot != nullptr) {
                setKnobMode(knobmode_ == knobRnav ? knobDefine : knobRnav);
            }
            break;
        case command::data:
            resumemode_ = knobmode_;
            page = PageId::data;
            break;
        case command::goTo:
            gotoCommand(page);
            break;
        case command::idRnav:
            toggleMark();
            break;
        case command::navData:
            page = PageId::options;
            break;
        case command::snapshot:
            page = PageId::snapshot;
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::navId:
            page = PageId::flightPath;
            break;
        case command::selectKnob: {
            const PageId before = page;
            // Only the sign of the value counts, so one command moves the selection by at most
            // one; echoPending_ is set only when the page changed.
            moveSelection(sign(v), page);
            echoPending_ = page != before;
            break;
        }
        case command::knob1:
            if (knobmode_ == knobName && slot != nullptr) {
                changePrefix(*slot, v);
            } else if (knobmode_ == knobObs) {
                Adaptation& a = theAdaptation();
                // The port range stays within 0 to 99 and is shown through the links callback when
                // one is set.
                a.PortRange = std::clamp(a.PortRange + v, 0, 99);
                if (links.showRange) {
                    links.showRange(a.PortRange);
                }
            } else if (links.situCommand) {
                links.situCommand(command);
            }
            break;
        case command::knob2:
            if (slot == nullptr) {
                break;
            }
            if (knobmode_ == knobObs) {
                if (slot->kind() != kindIls) {
                    slot->turnObs(v);
                    // Turning the OBS course of a non-ILS slot puts its line into OBS on mode.
                    obsmode_[static_cast<size_t>(slot->line())] = obsOn;
                }
            } else if (knobmode_ == knobName) {
                changeKind(*slot, v);
            } else if (knobmode_ == knobRnav) {
                slot->database()->nudgeoffset(slot->held(), v, false);
            } else if (knobmode_ == knobDefine) {
                slot->database()->nudgeposition(slot->held(), v, false);
            }
            break;
        case command::knob4:
            if (slot == nullptr) {
                break;
            }
            if (knobmode_ == knobObs) {
                changeObsMode(*slot, v);
            } else if (knobmode_ == knobName) {
                stepName(*slot, v);
            } else if (knobmode_ == knobRnav) {
                slot->database()->nudgeoffset(slot->held(), v, true);
            } else if (knobmode_ == knobDefine) {
                slot->database()->nudgeposition(slot->held(), v, true);
            } else {
                showMessage("Unknown control in Rnav");
            }
            break;
        default:
            break;
    }
    // Every command that gets past the echo check ends with a redraw of the selected line.
    if (NavLine* shown = current()) {
        redraw(shown->line());
    }
}

void NavPage::button(int code, int value, int& page) {
    // Adapts the integer page of the button interface to handle's PageId.
    PanelCommand command{code, value};
    auto id = static_cast<PageId>(page);
    handle(command, id);
    page = static_cast<int>(id);
}

void NavPage::moveSelection(int steps, PageId& page) {
    if (knobmode_ == knobName) {
        // leaveName works on current(), so it must run before the selection moves to another slot.
        leaveName();
    }
    knobmode_ = knobSwitching;
    selection_ = std::clamp(selection_ + steps, 0, selectLast);
    knobmode_ = knobObs;
    page = selection_ < selectLineA ? PageId::situ : PageId::rnav;
    redrawAll();
}

void NavPage::setKnobMode(int mode) {
    NavLine* slot = current();
    if (slot == nullptr) {
        return;
    }
    // Leaving name mode comes before entering it, so a switch restores range order first.
    if (knobmode_ == knobName && mode != knobName) {
        leaveName();
    }
    if (mode == knobName && knobmode_ != knobName) {
        enterName(*slot);
    }
    knobmode_ = mode;
}

void NavPage::sortAround(navaid& db, NavRecord* pin, bool byName) {
    const double range = theAdaptation().MaxRange;
    // A pin set aside by an earlier sort is not in the ring the sort starts from.
    if (pin != nullptr && pin->flag == 0) {
        pin = nullptr;
    }
    // The byName choice reaches sortbyrange as the sign of the range.
    db.sortbyrange(position_, byName ? -range : range, pin);
}

void NavPage::enterName(NavLine& slot) {
    sortAround(*slot.database(), slot.held(), slot.prefixlen > 0);
}

void NavPage::leaveName() {
    NavLine* slot = current();
    if (slot != nullptr && slot->prefixlen > 0) {
        slot->prefixlen = 0;
        sortAround(*slot->database(), slot->held(), false);
    }
}

void NavPage::changePrefix(NavLine& slot, int steps) {
    const int before = slot.prefixlen;
    // The prefix stays within 0 to 6 and the database is re-sorted only when it moves between zero
    // and non-zero: 2 to 3 keeps the order, 0 to 1 sorts by name.
    slot.prefixlen = std::clamp(before + steps, 0, 6);
    if ((before == 0) != (slot.prefixlen == 0)) {
        sortAround(*slot.database(), slot.held(), slot.prefixlen > 0);
    }
}

void NavPage::stepName(NavLine& slot, int steps) {
    navaid& db = *slot.database();
    NavRecord* start = slot.held();
    if (start == nullptr || start->flag == 0) {
        start = db.head();  // a point set aside by the sort: start from the nearest
    }
    if (start == nullptr || steps == 0) {
        return;
    }
    NavRecord* found = nullptr;
    if (slot.prefixlen == 0) {
        // The steps count cubed: 2 steps move 8 records, -3 move 27 back.
        found = db.step(steps * steps * steps, start);
    } else {
        const auto n = static_cast<size_t>(slot.prefixlen);
        RingLink* e = start;
        // Walks the ring in the direction of steps to the first record whose first n ident
        // characters differ from start's, or all the way round to start: with n 2 from "ABC",
        // "ABD" is skipped and "ACX" is taken.
        do {
            e = steps > 0 ? e->next : e->prev;
        } while (e != start &&
                 std::strncmp(static_cast<NavRecord*>(e)->ident, start->ident, n) == 0);
        found = static_cast<NavRecord*>(e);
    }
    holdStepped(slot, found);
}

void NavPage::holdStepped(NavLine& slot, NavRecord* record) {
    // A step landing on the held record does not hold it again, so its needles are not reset.
    if (record != nullptr && record != slot.held()) {
        slot.hold(record);
    }
}

void NavPage::changeKind(NavLine& slot, int steps) {
    const auto line = static_cast<size_t>(slot.line());
    // The shown kind moves by one per command within 0 to 4, and the newly shown slot's database
    // is sorted by range around its held record.
    shownkind_[line] = std::clamp(shownkind_[line] + sign(steps), 0, navKindCount - 1);
    NavLine& shown = shownSlot(slot.line());
    sortAround(*shown.database(), shown.held(), false);
}

void NavPage::changeObsMode(NavLine& slot, int steps) {
    auto& mode = obsmode_[static_cast<size_t>(slot.line())];
    if (steps > 0) {
        // The OBS mode moves by one per command within off to on, whatever the size of steps.
        mode = std::min(mode + 1, obsOn);
    } else if (steps < 0) {
        mode = std::max(mode - 1, obsOff);
    }
}

}  // namespace corvan
