/*
 * Base of every database. It keeps its records in two rings: head_ holds the visible records, with
 * flag 1, and aside_ holds those a sort set aside, with flag 0. sortbyrange merges both rings,
 * measures every record, moves those beyond the range aside and sorts what is left. Selection
 * slots hold records with a count in holders. setoffset and the nudges give a slot a derived ">"
 * copy through dup when the record is shared, and lookup finds or creates the record a saved
 * selection line names. revision_ counts every change to the set of records or to their offsets.
 */
#include "navdb/navaid.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "navdb/messages.hpp"

namespace corvan {

std::filesystem::path defaultDatabaseFolder() {
    return "../Corvan/faadata";
}

navaid::~navaid() {
    // The set-aside ring is joined to the visible one so that one pass deletes every record.
    ring::append(head_, aside_);
    ring::forEach(head_, [](RingLink* e) { delete downcast<NavRecord>(e); });
    head_ = nullptr;
}

bool navaid::weedtest(RingLink* element) {
    return static_cast<double>(downcast<NavRecord>(element)->dist) > range_;
}

bool navaid::sortcompare(RingLink* a, RingLink* b) {
    const auto* ra = downcast<NavRecord>(a);
    const auto* rb = downcast<NavRecord>(b);
    if (byname_) {
        // Compares by identifier for a sort by name, otherwise by the distance measured in the
        // last sortbyrange.
        return std::strcmp(ra->ident, rb->ident) <= 0;  // strcmp compares as unsigned char
    }
    return ra->dist <= rb->dist;
}

void navaid::drop(NavRecord*) {
    static bool shown = false;
    showMessageOnce(shown, "virtual drop");
}

NavRecord* navaid::aptimport(const std::string&, const std::string&, uint16_t, float, Angle,
                             double) {
    databaseMessage("aptimport in navaid");
    return nullptr;
}

NavRecord* navaid::dup(NavRecord*) {
    static bool shown = false;
    showMessageOnce(shown, "virtual dup");
    return nullptr;
}

GeoPoint navaid::measuredPosition(const NavRecord& record) {
    GeoPoint p = record.pos;
    // Offsets up to 0.05 are ignored when measuring for a sort, while derivedPosition moves by any
    // offset above 0.00001.
    if (record.offset.dist > 0.05f) {
        move(p, record.offset);
    }
    return p;
}

double navaid::measure(const NavRecord& record, const GeoPoint& reference) const {
    return distance(reference, measuredPosition(record));
}

void navaid::linkRead(NavRecord* record) {
    ++revision_;
    // The flag tells unlinkRecord and step which ring the record is in.
    record->flag = 1;
    ring::linkBefore(record, head_);
    head_ = record;
}

void navaid::unlinkRecord(NavRecord* record) {
    ++revision_;
    if (record->flag == 0) {
        ring::unlink(record, aside_);
    } else {
        ring::unlink(record, head_);
    }
}

NavRecord* navaid::sortbyrange(const GeoPoint& reference, double range, NavRecord* pin) {
    // Every record is merged back and measured again, so records set aside by an earlier sort can
    // come back.
    ring::append(head_, aside_);
    // A negative range asks for a sort by name, and its magnitude stays the limit: -20 sorts by
    // identifier and keeps records within 20.
    byname_ = range < 0;
    range_ = std::fabs(range);
    ring::forEach(head_, [&](RingLink* e) {
        auto* r = downcast<NavRecord>(e);
        r->dist = static_cast<float>(measure(*r, reference));
    });
    if (head_ == nullptr) {
        return nullptr;
    }
    RingLink* start = pin != nullptr ? pin : head_;
    RingLink* visible = start;  // the start record is tested last
    RingLink* e = start->next;
    for (;;) {
        // The next link is taken first because a weeded record is relinked into aside_, after
        // which its next points into that ring.
        RingLink* following = e->next;
        const bool last = e == start;
        if (weedtest(e)) {
            ring::unlink(e, visible);
            e->flag = 0;
            ring::linkBefore(e, aside_);
        } else {
            e->flag = 1;
        }
        if (last) {
            break;
        }
        e = following;
    }
    head_ = sortRing(visible);
    return head();
}

NavRecord* navaid::step(int n, NavRecord* record) const {
    // A null record, or one that is set aside, is returned unchanged.
    if (record == nullptr || head_ == nullptr || record->flag == 0) {
        return record;
    }
    RingLink* e = record;
    // Forward steps stop at the last record instead of wrapping; backward steps stop at the head.
    // With ring A B C: step(5, B) gives C and step(-5, B) gives A.
    for (; n > 0 && e->next != head_; --n) {
        e = e->next;
    }
    for (; n < 0 && e != head_; ++n) {
        e = e->prev;
    }
    return downcast<NavRecord>(e);
}

NavRecord* navaid::findIdent(const char* ident) const {
    NavRecord* found = nullptr;
    forEachRecord([&](NavRecord* r) {
        if (found == nullptr && std::strcmp(r->ident, ident) == 0) {
            found = r;
        }
    });
    return found;
}

NavRecord* navaid::makeDerived(NavRecord* base) {
    ++revision_;  // a new record, whose offset and position its maker sets next
    NavRecord* copy = dup(base);
    if (copy == nullptr) {
        return nullptr;
    }
    // A copy keeps only the user-point flag, and starts with no holders because no slot holds it
    // yet.
    copy->flags = static_cast<uint16_t>(base->flags & kUserPoint);
    copy->text = base->text;
    copy->holders = 0;
    if (copy->ident[0] != '>') {
        const char* name = base->ident;
        // A pseudo record's "*-" prefix is dropped, so "*-ABC" becomes ">ABC". A copy that is
        // already derived keeps its identifier. setIdent cuts the result to seven characters.
        if (name[0] == '*' && name[1] == '-') {
            name += 2;
        }
        copy->setIdent(std::string(">") + name);
    }
    return copy;
}

NavRecord* navaid::lookup(const std::string& ident, float offsetDistance, Angle offsetRadial) {
    NavRecord* found = nullptr;
    forEachRecord([&](NavRecord* r) {
        // The offset distance must match exactly; the radial counts only when the distance is not
        // zero.
        if (found == nullptr && ident == r->ident && r->offset.dist == offsetDistance &&
            (offsetDistance == 0 || r->offset.dir == offsetRadial)) {
            found = r;
        }
    });
    if (found != nullptr) {
        return found;
    }
    NavRecord* base = nullptr;
    // A ">" name looks for its base under the name after the ">"; failing that, the first visible
    // record, or the first one set aside, is copied.
    if (!ident.empty() && ident[0] == '>') {
        base = findIdent(ident.c_str() + 1);
    }
    if (base == nullptr) {
        base = head() != nullptr ? head() : aside();
    }
    if (base == nullptr) {
        return nullptr;
    }
    NavRecord* derived = makeDerived(base);
    if (derived != nullptr) {
        derived->offset = {offsetRadial, offsetDistance};
    }
    return derived;
}

void navaid::setoffset(NavRecord*& held, float offsetDistance, Angle offsetRadial) {
    if (held == nullptr) {
        return;
    }
    ++revision_;
    // The slot's hold is released here and taken again at the end, on whichever record the slot
    // ends up holding.
    --held->holders;
    if (offsetDistance > 0.00001f) {
        // A record that other slots still hold, or one without an offset, is copied first, so its
        // other holders and the base record keep their positions. A derived record held by this
        // slot alone is changed in place.
        if (held->holders > 0 || held->offset.dist == 0) {
            if (NavRecord* derived = makeDerived(held)) {
                held = derived;
            }
        }
        held->offset = {offsetRadial, offsetDistance};
    } else if (held->isDerived()) {
        // A zero offset takes the slot back to the base record by name. The derived record is
        // dropped once no slot holds it.
        const char* name = held->ident;
        if (name[0] == '*' && name[1] == '-') {
            name += 2;
        } else if (name[0] == '>') {
            name += 1;
        }
        const std::string baseName = name;
        NavRecord* old = held;
        held = lookup(baseName, 0, 0);
        if (old->holders <= 0 && old != held) {
            drop(old);
        }
        if (held == nullptr) {
            return;
        }
    }
    ++held->holders;
}

void navaid::nudgeoffset(NavRecord*& held, int steps, bool byDistance) {
    if (held == nullptr) {
        return;
    }
    // Squaring while keeping the sign lets repeated steps move faster: 3 gives 9 and -2 gives -4.
    const int s = steps * std::abs(steps);
    if (byDistance) {
        // The distance moves in tenths: 1.26 with s = 4 gives (round(12.6) + 4) * 0.1 = 1.7.
        const double d = (std::round(static_cast<double>(held->offset.dist) * 10) + s) * 0.1;
        setoffset(held, static_cast<float>(d), held->offset.dir);
    } else {
        // Adding 360.5 keeps a negative sum positive and rounds it: a radial of 10 degrees with s
        // = -25 gives 345.5, which truncates to 345.
        const long whole = static_cast<long>(held->offset.dir / kUnitsPerDegree + s + 360.5);
        const Angle radial = angleFromReal(static_cast<double>(whole % 360) * kUnitsPerDegree);
        setoffset(held, held->offset.dist, radial);
    }
}

void navaid::nudgeposition(NavRecord*& held, int steps, bool north) {
    if (held == nullptr) {
        return;
    }
    const int s = steps * std::abs(steps);
    GeoPoint p = held->derivedPosition();
    // Each unit of s is 0.6 arc-seconds, so s = 4 moves the point 2.4 arc-seconds.
    const int32_t delta = signedAngleFromReal(s * 0.6 * kUnitsPerArcSecond);
    if (north) {
        p.lat = angleSum(p.lat, delta);
    } else {
        p.lon = angleDifference(p.lon, delta);
    }
    // The moved point is stored again as an offset from the base position, so the record keeps its
    // base.
    const PolarVector v = vectorto(held->pos, p);
    setoffset(held, v.dist, v.dir);
}

std::string navaid::writeselection(const NavRecord* record, int index, double value) {
    std::ostringstream out;
    const char* first = record->text.c_str();
    while (*first == ' ') {
        ++first;
    }
    // readselection reads the fields in this same order.
    out << index << ' ' << record->ident << ' ' << record->offset.dist << ' ' << record->offset.dir
        << ' ' << value << ' ' << record->flags;
    if (*first != '\0') {
        out << ' ' << first;
    }
    std::string line = out.str();
    // The line is cut to 99 characters.
    if (line.size() > 99) {
        line.resize(99);
    }
    return line;
}

NavRecord* navaid::readselection(const std::string& line, double& value) {
    std::istringstream in(line);
    long index = 0;
    std::string ident;
    float d = 0;
    long long radial = 0;
    long flags = 0;
    // A line that does not parse, or whose distance is not finite, yields no record.
    if (!(in >> index >> ident >> d >> radial >> value >> flags) || !std::isfinite(d)) {
        return nullptr;
    }
    std::string text;
    std::getline(in, text);
    const size_t start = text.find_first_not_of(' ');
    // The text loses its leading blanks and is cut to 98 characters.
    text = start == std::string::npos ? std::string() : text.substr(start, 98);
    if (ident.compare(0, 2, "*-") == 0) {
        ident.erase(0, 2);
    }
    const auto radialAngle = static_cast<Angle>(radial);
    const auto flagBits = static_cast<uint16_t>(flags);
    // Points flagged as user points go to aptimport, which in this base class shows a message and
    // returns null. Other points are found or derived through lookup.
    NavRecord* record = (flagBits & kUserPoint) != 0
                            ? aptimport(text, ident, flagBits, d, radialAngle, value)
                            : lookup(ident, d, radialAngle);
    if (record != nullptr && !text.empty() && text != record->text) {
        record->text = text;
    }
    return record;
}

}  // namespace corvan
