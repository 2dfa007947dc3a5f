/*
 * Chooses, sets up and starts the guidance patterns. The constructor fills every slot but the
 * trackline, which setTrackline supplies. choose points current_ at a slot. The ILS and direct
 * modes borrow the ILS slot, and saved_ keeps the pilot's choice until startCurrent or choose
 * takes it back. handle turns panel commands into knob edits on current_ and context_, with two
 * GOTOs: the first opens the page, the second starts the pattern or returns to the calling page.
 * Most edits end in redraw, which rebuilds shown_ from shownPattern.
 */
#include "config/pattern_setup.hpp"

#include <algorithm>
#include <cstdlib>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/leg_id.hpp"
#include "guidance/sector_pattern.hpp"
#include "guidance/square_pattern.hpp"
#include "guidance/track_search_pattern.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// What this page leaves of a GOTO it has acted on, so that the page it returns to does not
// take it as its own GOTO.
constexpr int spentCode = -1;
// Value 1 is sent after the second GOTO, value 0 after a DATA cancel.
constexpr int returnToPath = 23;  // the flight path page arms or disarms the pattern
// The GOTO value that marks the flight path page as the caller; it is also cast to the PageId
// returned to.
constexpr int fromFlightPath = 2;

}  // namespace

// Built on first call with the flight director and the default route.
PatternSetup& patternSetup() {
    static PatternSetup page(flightDirector());
    return page;
}

PatternSetup::PatternSetup(FlightDirector& director, GuidanceRoute& route)
    : director_(director), route_(route) {
    // Every pattern shares context_, so any of them can end guidance through this hook.
    context_.finish = [this] { director_.stop(false); };
    auto ilsPattern = std::make_unique<IlsPattern>(context_, route_);
    // ils_ keeps the typed pointer that startIls and startDirect need, while patterns_ keeps
    // ownership. The trackline slot stays empty here.
    ils_ = ilsPattern.get();
    patterns_[ils] = std::move(ilsPattern);
    patterns_[holding] = std::make_unique<HoldingPattern>(context_, route_);
    patterns_[parallelTrack] =
        std::make_unique<TrackSearchPattern>(TrackSearchPattern::parallelTrack, context_, route_);
    patterns_[creepingLine] =
        std::make_unique<TrackSearchPattern>(TrackSearchPattern::creepingLine, context_, route_);
    patterns_[square] = std::make_unique<SquarePattern>(context_, route_);
    patterns_[sector] = std::make_unique<SectorPattern>(context_, route_);
    // current_ is still null, so the holding is shown.
    redraw();
}

void PatternSetup::setTrackline(std::unique_ptr<Pattern> pattern) {
    // Before the old trackline is freed, current_ and saved_ are moved off it so they cannot
    // dangle. A null replacement leaves them null.
    Pattern* old = patterns_[trackline].get();
    if (old != nullptr) {
        current_ = current_ == old ? pattern.get() : current_;
        saved_ = saved_ == old ? pattern.get() : saved_;
    }
    patterns_[trackline] = std::move(pattern);
}

void PatternSetup::setPoint(const GeoPoint& point) {
    context_.point = point;
    redraw();
}

void PatternSetup::choose(int index) {
    // An out-of-range index or an empty slot keeps the choice as it is, but the page is still
    // redrawn.
    if (index >= 0 && index < patternCount && patterns_[static_cast<size_t>(index)]) {
        index_ = index;
        current_ = patterns_[static_cast<size_t>(index)].get();
        // The pilot's choice replaces a slot the ILS or direct mode borrowed.
        saved_ = nullptr;
        savedIndex_ = -1;
    }
    redraw();
}

const Pattern& PatternSetup::shownPattern() const {
    // The holding slot is filled by the constructor, so this never dereferences null.
    return current_ != nullptr ? *current_ : *patterns_[holding];
}

bool PatternSetup::highlighted(int line) const {
    // Line numbers follow shown_.lines: 0 altitude, 1 length, 2 direction, 3 speed, 4 width or
    // time. These match the knob2 and knob4 cases in handle.
    switch (line) {
        case 0:
            return true;
        case 2:
        case 3:
            return fieldGroup_ == 1;
        case 1:
        case 4:
            return fieldGroup_ == 0;
        default:
            return false;
    }
}

void PatternSetup::redraw() {
    const Pattern* p = &shownPattern();
    shown_.title = formatText("%s PATTERN", p->name().c_str());
    shown_.lines = {
        formatText("   ALT: %4.0f FT", context_.altitude),
        "LENGTH: " + p->lengthText(),
        "   DIR: " + p->directionText(context_.direction),
        formatText(" SPEED: %4.0f KTS", p->speed()),
        std::string(index_ == holding ? "  TIME: " : " WIDTH: ") + p->widthText(),
        p->turnText(),
    };
    // -1 leaves no line selected.
    shown_.selected = -1;
}

void PatternSetup::startCurrent() {
    // The borrowed slot is handed back first, so the pilot's pattern starts, not the ILS.
    if (saved_ != nullptr) {
        current_ = saved_;
        index_ = savedIndex_;
        saved_ = nullptr;
        savedIndex_ = -1;
    }
    if (current_ == nullptr) {
        showMessage("DEFAULT PATTERN NOT SET");
        return;
    }
    current_->start();
}

void PatternSetup::startNow() {
    if (!presentKnown()) {
        return;  // an entry chosen from 0 N 0 E would lead anywhere
    }
    // The leg is set before the pattern starts. PATH mode follows only if a pattern was there to
    // start.
    director_.setPresentLeg(LegId::auxiliary);
    startCurrent();
    if (current_ != nullptr) {
        director_.pathMode();
    }
}

void PatternSetup::borrowForIls() {
    // Only a real choice other than the ILS is saved, so a second ILS or direct start keeps the
    // first saved choice.
    if (current_ != nullptr && index_ >= 0 && current_ != ils_) {
        saved_ = current_;
        savedIndex_ = index_;
    }
    current_ = ils_;
    index_ = ils;
}

// Before the GPS gives a present position the route would start at 0 N 0 E.
bool PatternSetup::presentKnown() {
    if (!route_.presentKnown()) {
        showMessage("NO POSITION YET");
        return false;
    }
    return true;
}

void PatternSetup::startIls(const GeoPoint& groundPoint, Angle course, double elevationFeet,
                            double glideDegrees, double speed) {
    if (!presentKnown()) {
        return;
    }
    borrowForIls();
    // The threshold and glide angle come from ilsThreshold, computed from the values the RNAV page
    // handed over.
    const IlsThreshold t = ilsThreshold(groundPoint, course, elevationFeet, glideDegrees, speed);
    ils_->startIls(t.threshold, t.glideDegrees);
    director_.pathMode();
}

void PatternSetup::startDirect(const GeoPoint& point) {
    if (!presentKnown()) {
        return;
    }
    borrowForIls();
    ils_->startDirect(point);
    director_.pathMode();
    showMessage("GO DIRECT");
}

// The pattern the page opens with: the one chosen before (given back by a borrowing ILS
// or direct mode), but never the ILS, nor the trackline unless the flight path page calls.
int PatternSetup::firstChoice() const {
    // Example: the pilot chose square (5) and the ILS then borrowed the slot, so index_ is 0 and
    // savedIndex_ is 5, giving 5. An index of -1 or 0 gives the holding.
    const int chosen = saved_ != nullptr ? savedIndex_ : index_;
    if (chosen <= ils || (chosen == trackline && callingPage_ != fromFlightPath)) {
        return holding;
    }
    return chosen;
}

std::string PatternSetup::legLabel(int legId, bool approaching, bool inPhase) {
    return current_ != nullptr ? current_->legLabel(legId, approaching, inPhase) : std::string();
}

void PatternSetup::handle(PanelCommand& command, PageId& page) {
    const int v = command.value;
    switch (command.code) {
        case command::nav:
            page = PageId::rnav;
            // Resetting firstGoto_ makes the next visit open the page afresh.
            firstGoto_ = true;
            return;
        case command::id:
            fieldGroup_ = 1;
            break;
        case command::rnav:
            fieldGroup_ = 0;
            break;
        case command::data:
            // DATA cancels: the calling page gets returnToPath with value 0.
            command.code = returnToPath;
            command.value = 0;
            page = static_cast<PageId>(callingPage_);
            firstGoto_ = true;
            return;
        case command::panic:
            return;
        case command::goTo:
            // The first GOTO only opens the page. Its value tells who called, and the knobs start
            // in the direction-and-speed group.
            if (firstGoto_) {
                firstGoto_ = false;
                callingPage_ = v == fromFlightPath ? fromFlightPath : 0;
                fieldGroup_ = 1;
                choose(firstChoice());
                return;
            }
            firstGoto_ = true;
            // The second GOTO resets the route phase, then either hands the pattern to the flight
            // path page to arm, or starts it at once.
            route_.setPhase(0);
            if (callingPage_ != 0) {
                command.code = returnToPath;
                command.value = 1;
                page = static_cast<PageId>(callingPage_);
                return;
            }
            // spentCode keeps the RNAV page from acting on this GOTO again.
            command.code = spentCode;
            page = PageId::rnav;
            startNow();
            return;
        case command::idRnav:
            if (current_ == nullptr) {
                return;  // nothing chosen yet: nothing to reset
            }
            // Resets the speed to 1.2 times SpeedVy (80 gives 96) and puts the point and direction
            // at the present position and course.
            current_->setSpeed(theAdaptation().SpeedVy * 1.2);
            context_.point = director_.present().position;
            context_.direction = director_.present().course;
            break;
        case command::idPanic:
            page = PageId::intro;
            firstGoto_ = true;  // or the GOTO that brings the page back would start a pattern
            return;
        case command::selectKnob: {
            // The range 1 to 6 leaves out the ILS. Without the flight path page as caller the
            // trackline is passed over: turning down lands on the holding, turning up lands on
            // parallelTrack.
            int next = std::clamp(index_ + v, 1, patternCount - 1);
            if (next == trackline && callingPage_ != fromFlightPath) {
                next = v < 1 ? holding : parallelTrack;
            }
            // Patterns still to come are passed over towards the holding.
            while (next > holding && !patterns_[static_cast<size_t>(next)]) {
                // This walks down to the holding at the lowest, which the constructor always
                // fills.
                --next;
            }
            choose(next);
            return;
        }
        case command::knob1:
            // 100 ft per step, never below 0: from 300 ft, -5 gives 0.
            context_.altitude = std::max(0.0, context_.altitude + 100.0 * v);
            break;
        case command::knob2:
            if (current_ == nullptr) {
                break;
            }
            if (fieldGroup_ == 0) {
                current_->changeWidth(v);
            } else if (index_ == trackline) {
                current_->changeSpeed(v);
            } else {
                // The turn grows with the square of the knob value and keeps its sign: 3 gives 9
                // degrees, -2 gives -4, scaled by kGuidanceUnitsPerDegree.
                context_.direction += angleFromReal(v * std::abs(v) * kGuidanceUnitsPerDegree);
            }
            break;
        case command::knob4:
            if (current_ == nullptr) {
                break;
            }
            if (fieldGroup_ == 1) {
                current_->changeSpeed(v);
            } else {
                current_->changeLength(v);
            }
            break;
        default:
            // Any other command leaves for the RNAV page and resets the GOTO pair.
            page = PageId::rnav;
            firstGoto_ = true;
            return;
    }
    redraw();
}

}  // namespace corvan
