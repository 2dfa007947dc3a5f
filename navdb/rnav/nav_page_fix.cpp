/*
 * Carries each GPS fix into the page and turns the current line's held point into actions for
 * other pages. fixPosition stores position, altitude and variation, sorts the near lists again on
 * the first fix or after a jump, and, when the nearest runway changes, rebuilds the ILS approach
 * record and moves every derived ILS slot onto it. It then advances the needles and redraws all
 * rows. tickLine fills the per-line NavPoint that the situation display reads. The goto, mark and
 * learn handlers act through the links, and any link left unset is skipped.
 */
#include <cctype>
#include <cmath>
#include <optional>

#include "config/adaptation.hpp"
#include "display/path_source.hpp"
#include "navdb/ils_approaches.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// Needle value at which the deviation bar reaches its stop; the scaling in tickLine is linear, so
// a needle of half this value gives a bar of 68.
constexpr double fullScaleNeedle = 0x7FFFFFFF / 3.0;
// The port's deviation bar reaches its stop (0.8 of the radius) at full scale.
constexpr double barAtFullScale = 136.0;

}  // namespace

// Situation display entry; it returns the marker bits of fixPosition.
int NavPage::fix(const GeoPoint& position, double altitudeFeet, double variation) {
    return fixPosition(position, altitudeFeet, variation);
}

int NavPage::fixPosition(const GeoPoint& position, double altitudeFeet, double variationDegrees) {
    // The near lists measure only a few far entries per fix: on the first fix, and after a
    // jump (a replay started elsewhere, a receiver that comes up far from the saved
    // position), they are sorted again around the aircraft, or the nearest airport and
    // marker would be wrong for many minutes.
    const bool jumped = !hadFix_ || distance(position_, position) > nearListJumpMiles;
    // hadFix_ is set only after jumped is worked out, so the first fix always counts as a jump,
    // even when position_ still holds the loaded position.
    hadFix_ = true;
    position_ = position;
    altitude_ = altitudeFeet;
    variationDegrees_ = variationDegrees;
    // The variation is kept both as an Angle for the rows and in degrees for situResume.
    variation_ = angleFromReal(variationDegrees * kUnitsPerDegree);
    // Between jumps the markers keep their order, and only the airport list is asked for the
    // nearest runway.
    Runway* runway = jumped ? regroupnear() : airports_.nearestrunway(position);
    // When no runway is found, setapproach is skipped, so approachrecord() returns whatever
    // approach ils_ already holds.
    if (runway != lastrunway_) {
        const Adaptation& a = theAdaptation();
        if (runway != nullptr) {
            ils_.setapproach(*runway, a.Glideslope, a.Threshold);
        }
        lastrunway_ = runway;
        Ils* approach = ils_.approachrecord();
        for (int line = 0; line < navLineCount; ++line) {
            NavLine& s = slot(line, kindIls);
            NavRecord* old = s.held();
            // Only ILS slots that hold a derived record follow the new approach; a slot holding a
            // database ILS keeps it. The old record is dropped from ils_ only when its holders
            // count is at or below zero after the hold.
            if (old != nullptr && old->isDerived()) {
                s.hold(approach);
                if (old->holders <= 0) {
                    ils_.drop(old);
                }
            }
            // A slot on the approach takes the approach course as its OBS: the 16-bit course goes
            // into the upper half of the Angle, and setobs is cleared.
            if (approach != nullptr && s.held() == approach) {
                s.obs = static_cast<Angle>(static_cast<uint16_t>(approach->course)) << 16;
                s.setobs = false;
            }
        }
    }
    updateNeedles(altitudeFeet);
    redrawAll();
    // Marker bits come back only when a line shows the ILS kind and holds the current approach
    // record; otherwise the result is 0.
    for (int line = 0; line < navLineCount; ++line) {
        if (shownkind(line) == kindIls && slot(line, kindIls).held() == ils_.approachrecord()) {
            return ils_.approachmarkers(position);
        }
    }
    return 0;
}

// Only each line's shown slot is updated, so the slots of the other four kinds are not touched
// here.
void NavPage::updateNeedles(double altitudeFeet) {
    for (int line = 0; line < navLineCount; ++line) {
        shownSlot(line).update(position_, altitudeFeet, obsmode(line));
    }
}

// Sorts only the airport near list around position_, using the adaptation's warm and hot sizes;
// the runway it returns is discarded.
void NavPage::regroupairports() {
    const Adaptation& a = theAdaptation();
    airports_.nearestrunway(position_, a.AptWarm, a.AptHot);
}

// The marker reference is set before regroup so the markers are ordered from the present position.
Runway* NavPage::regroupnear() {
    const Adaptation& a = theAdaptation();
    markers_.reference = position_;
    markers_.regroup(a.MarkWarm, a.MarkHot);
    return airports_.nearestrunway(position_, a.AptWarm, a.AptHot);
}

// Returns null for a line out of range, an OBS that is off, or an empty shown slot. With advance
// set, the slot ticks once before it is returned.
NavLine* NavPage::tickLine(int line, bool advance) {
    if (line < 0 || line >= navLineCount || obsmode(line) == obsOff) {
        return nullptr;
    }
    NavLine& s = shownSlot(line);
    if (s.held() == nullptr) {
        return nullptr;
    }
    if (advance) {
        s.tick();
    }
    return &s;
}

// Fills the line's reusable NavPoint, so the pointer is overwritten by the next call for the same
// line.
const NavPoint* NavPage::tickLine(int line) {
    NavLine* s = tickLine(line, true);
    if (s == nullptr) {
        return nullptr;
    }
    NavPoint& p = points_[static_cast<size_t>(line)];
    // slot uses selection numbering, where line A is 2, so p.slot equals selection_ for the
    // selected line.
    p.slot = line + selectLineA;
    p.active = selection_ == line + selectLineA;
    p.kind = s->kind();
    p.courseFlag = s->obsstate;
    p.bearing = s->bearing;
    p.distance = s->distance;
    p.courseOffset = s->obs - s->bearing;
    p.toFlag = !s->fromflag;
    // Only the selected line's bar is drawn, and none while behind an ILS.
    p.deviationFlag = p.active;
    p.secondFlag = s->behind;
    p.deviation = s->needle / fullScaleNeedle * barAtFullScale;
    // A route is shown only for airport points whose route is not empty.
    p.routeShown = s->kind() == kindApt && !s->route.empty();
    p.route = s->route;
    return &p;
}

int NavPage::markerBits(const GeoPoint& position) {
    return markers_.markerbits(position);
}

double NavPage::currentElevation() const {
    // const_cast is needed only to call the non-const current(). The result is the ILS gsvalue, or
    // the e1 of the airport's first runway, or 0 otherwise.
    auto* self = const_cast<NavPage*>(this);
    NavLine* s = self->current();
    if (s == nullptr || s->held() == nullptr) {
        return 0;
    }
    if (s->kind() == kindIls) {
        return static_cast<Ils*>(s->held())->gsvalue;
    }
    if (s->kind() == kindApt) {
        if (const Runway* r = static_cast<Airport*>(s->held())->firstRunway()) {
            return r->e1;
        }
    }
    return 0;
}

// While an approach is active, the key ends it and resumes the situation display instead of
// changing page. Otherwise an airport with no offset (under 0.0005), or one flagged as a user
// point or with import bit 4, opens the runway page. Any other airport, and every other kind
// except ILS, opens the goto menu.
void NavPage::gotoCommand(PageId& page) {
    if (pathSource().approachActive()) {
        pathSource().endApproach();
        if (links.situResume) {
            links.situResume(altitude_, variationDegrees_);
        }
        return;
    }
    NavLine* s = current();
    if (s == nullptr || s->held() == nullptr) {
        return;
    }
    NavRecord* held = s->held();
    switch (s->kind()) {
        case kindApt:
            if (held->offset.dist < 0.0005f || (held->flags & (kUserPoint | kImportBit4)) != 0) {
                page = PageId::pathPanic;  // the runway page
            } else {
                page = PageId::gotoMenu;
            }
            break;
        case kindIls: {
            const auto* ils = static_cast<Ils*>(held);
            // An ILS whose glide is 0 is paired with the runway it serves; an ILS with a glide of
            // its own passes null instead.
            const std::optional<ApproachGround> ground =
                approachGround(*ils, ils->glide != 0 ? nullptr : servedRunway(*ils, airports_));
            if (!ground) {
                showMessage("NO RUNWAY FOR ILS");
            } else if (links.startIlsApproach) {
                links.startIlsApproach(ground->point, approachCourse(*ils), ground->elevationFeet,
                                       ils->glide, theAdaptation().SpeedVy);
            }
            break;
        }
        default:
            page = PageId::gotoMenu;
            break;
    }
}

void NavPage::toggleMark() {
    NavLine* s = current();
    if (s == nullptr || s->held() == nullptr) {
        return;
    }
    NavRecord* held = s->held();
    // Only offset or user points can be marked: a plain database point, and every ILS, gets the
    // message and keeps its flags.
    const bool ordinary = held->offset.dist == 0 && (held->flags & kUserPoint) == 0;
    if (ordinary || s->kind() == kindIls) {
        showMessage("PERMANENT DATA");
        return;
    }
    held->flags ^= kImportBit1;
    const bool marked = (held->flags & kImportBit1) != 0;
    // follow keeps the airport group in step with the mark: the airport is added when marked and
    // not yet grouped, released when unmarked and grouped, and left alone otherwise.
    auto follow = [&](Airport* airport) {
        if (marked && airport->groupEntry == nullptr) {
            airports_.groups().addairport(airport);
        } else if (!marked && airport->groupEntry != nullptr) {
            airports_.groups().release(static_cast<NearAirportEntry*>(airport->groupEntry));
        }
    };
    if (s->kind() == kindApt) {
        // The held nearest-airport record carries "*-" in front of the ident of the group's
        // nearest airport. The mark is copied to that airport only when the idents match this way.
        if (held == airports_.nearestRecord()) {
            Airport* copied = airports_.groups().nearestAirport();
            if (copied != nullptr && std::string("*-") + copied->ident == held->ident) {
                copied->flags ^= kImportBit1;
                follow(copied);
            }
        } else if ((held->flags & kUserPoint) != 0 && held->offset.dist < 0.0005f) {
            follow(static_cast<Airport*>(held));
        }
    }
    // pathPoint hears of every flip, whether it marks or unmarks.
    if (links.pathPoint) {
        links.pathPoint(held);
    }
}

// The position is unused; the proposal is whatever registerName leaves in the empty name.
std::string NavPage::proposeRunwayName(const GeoPoint&) {
    std::string name;
    airports_.userPoints().registerName(name);
    return name;
}

void NavPage::learnRunway(const GeoPoint& first, const GeoPoint& second, double altitudeFeet,
                          const std::string& mark, const std::string& name) {
    // Only a mark of exactly "+" marks the learned runway.
    learnrunway(first, second, altitudeFeet, mark == "+", name);
}

void NavPage::learnrunway(const GeoPoint& first, const GeoPoint& second, double altitudeFeet,
                          bool mark, const std::string& name) {
    // Airports are sorted by range from the first point. At most 100 records are walked, stopping
    // at the list head, to find the nearest whose ident starts with a letter; that airport becomes
    // the reference.
    NavRecord* r = airports_.sortbyrange(first, theAdaptation().MaxRange);
    NavRecord* near = nullptr;
    for (int i = 0; r != nullptr && i < 100; ++i) {
        if (std::isalpha(static_cast<unsigned char>(r->ident[0]))) {
            near = r;
            break;
        }
        if (r->next == airports_.head()) {
            break;
        }
        r = static_cast<NavRecord*>(r->next);
    }
    Angle heading = 0;
    rangebearing(first, second, heading);
    Angle fromAirport = 0;
    // With no reference, the distance is 0, the bearing stays 0 and the ident is written as ----.
    const double away = near != nullptr ? rangebearing(near->pos, first, fromAirport) : 0;
    // Fields in order: altitude, lat and lon in degrees, heading of first to second, two zeros,
    // reference ident, distance and bearing from it, then LEARNED.
    const std::string text = formatText(
        "%0.0f %0.5f %0.5f %0.1f 0 0 %s %0.1f %0.0f LEARNED", altitudeFeet,
        first.lat / kUnitsPerDegree, first.lon / kUnitsPerDegree, heading / kUnitsPerDegree,
        near != nullptr ? near->ident : "----", away, fromAirport / kUnitsPerDegree);
    Airport* learned = airports_.learn(name, 0, mark, text);
    // pathPoint is told only when learn returns a record.
    if (learned != nullptr && links.pathPoint) {
        links.pathPoint(learned);
    }
}

void NavPage::gotopoint() {
    NavLine* s = current();
    if (s != nullptr && s->held() != nullptr && links.goDirect) {
        links.goDirect(s->held()->pos);
    }
}

void NavPage::gotoderived(bool selectHeight) {
    NavLine* s = current();
    if (s == nullptr || s->held() == nullptr) {
        return;
    }
    if (links.patternPoint) {
        links.patternPoint(s->held()->derivedPosition());
    }
    if (selectHeight && links.situResume) {
        links.situResume(altitude_, variationDegrees_);
    }
}

// Returns empty when no line is current or the line holds nothing; otherwise the line's own
// database describes the record.
std::string NavPage::info() {
    NavLine* s = current();
    if (s == nullptr || s->held() == nullptr) {
        return {};
    }
    return s->database()->info(s->held());
}

}  // namespace corvan
