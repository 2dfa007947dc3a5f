/*
 * Loads airports from the list file and remark keys from the key file, then serves the records
 * built from them. Each airport line becomes a record with its runways in a name-ordered ring. One
 * further record takes the place of the nearest airport and borrows that airport's runways. The
 * constructor registers the instance and reads airports before keys. nearestrunway refills the
 * borrowed record and picks the closest runway end. aptimport and learn add user airports.
 */
#include "navdb/airport_db.hpp"

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/nav_texts.hpp"

namespace corvan {

namespace {

AirportDb* theAirportDb = nullptr;

constexpr size_t kAirportLineBound = 256;

}  // namespace

AirportDb* currentAirportDb() {
    return theAirportDb;
}

AirportDb::AirportDb(const std::filesystem::path& folder) {
    theAirportDb = this;
    readAirports(folder / "aptfile.lst");
    readKeys(folder / "aptkey.lst");
}

AirportDb::~AirportDb() {
    // Destroying an older instance leaves the newest one registered.
    if (theAirportDb == this) {
        theAirportDb = nullptr;
    }
}

void AirportDb::readAirports(const std::filesystem::path& file) {
    DatabaseFile in;
    if (!in.open(file)) {
        failDatabase("Apt.lst wrong version");
        return;
    }
    long number = 0;
    long airportCount = 0;
    long runwayTotal = 0;
    std::string w1;
    std::string w2;
    std::string w3;
    // The trailer's runway count bounds the read loop below. Only the counts and the first and
    // third words reach the header.
    in.trailer() >> number >> airportCount >> runwayTotal >> w1 >> w2 >> w3;
    header_ = formatText("APT%10d, %6d %s - %s", static_cast<int>(airportCount),
                         static_cast<int>(runwayTotal), w1.c_str(), w3.c_str());
    std::string_view line;
    Airport* last = nullptr;
    // Reading stops at that count, at the end of the file, or at the first line that fails to
    // parse. Lines of only spaces are skipped.
    while (runwayCount_ < runwayTotal && in.readLine(line, kAirportLineBound)) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            continue;
        }
        // An airport line starts with a lone star as its own word. A star joined to text is read
        // as a runway line.
        if (line[first] == '*' && (first + 1 == line.size() || line[first + 1] == ' ')) {
            if (!readAirportLine(line.substr(first + 1))) {
                break;
            }
            last = current_;
        } else {
            if (current_ == nullptr || !readRunwayLine(line, current_)) {
                break;
            }
            ++runwayCount_;
        }
    }
    current_ = nullptr;
    if (last != nullptr) {
        // The nearest record is made once, from the last airport read, with an ident of "*-" plus
        // that airport's ident. It owns no runways and gets them in nearestrunway.
        auto* nearest = new Airport;
        nearest->setIdent(std::string("*-") + last->ident);
        nearest->pos = last->pos;
        nearest->name = last->name;
        nearest->ownsRunways = false;
        linkRead(nearest);
        nearestRecord_ = nearest;
    }
}

bool AirportDb::readAirportLine(std::string_view line) {
    // Identifier, name and position are the first four words; the remarks start at the
    // first "%" of what follows.
    std::string_view words[4];
    if (splitWords(line, words) < 4) {
        return false;
    }
    const std::string_view lon = words[3];
    // The words are views into line, so the offset of the longitude word's end marks where the
    // rest begins.
    std::string_view rest = line.substr(static_cast<size_t>(lon.data() + lon.size() - line.data()));
    if (rest.size() > 1998) {
        rest = rest.substr(0, 1998);
    }
    auto* airport = new Airport;
    airport->setIdent(words[0]);
    airport->name = words[1];
    airport->pos = parsepos(words[2], lon);
    if (const size_t percent = rest.find('%'); percent != std::string_view::npos) {
        airport->remarks = rest.substr(percent);
    }
    linkRead(airport);
    groups_.addairport(airport);
    current_ = airport;
    return true;
}

bool AirportDb::readRunwayLine(std::string_view line, Airport* airport) {
    std::string_view words[11];
    const size_t count = splitWords(line, words);
    // Eight words are needed: name, heading, length, width, code, latitude, longitude and
    // elevation. Optional fields that are missing or fail to parse stay 0.
    if (count < 8) {
        return false;
    }
    long heading = 0;
    long length = 0;
    long width = 0;
    long e1 = 0;
    if (!parseInt(words[1], heading) || !parseInt(words[2], length) || !parseInt(words[3], width) ||
        !parseInt(words[7], e1)) {
        return false;
    }
    const GeoPoint pos = parsepos(words[5], words[6]);
    auto* runway = new Runway;
    setField(runway->name, words[0]);
    runway->heading = angleFromReal(static_cast<double>(heading) * kUnitsPerDegree);
    runway->length = clampShort(length);
    runway->width = clampShort(width);
    runway->code = words[4][0];
    runway->pos = pos;
    runway->e1 = clampShort(e1);
    long value = 0;
    if (count > 8 && parseInt(words[8], value)) {
        runway->e2 = clampShort(value);
    }
    value = 0;
    if (count > 9 && parseInt(words[9], value)) {
        runway->e3 = clampShort(value);
    }
    value = 0;
    if (count > 10 && parseInt(words[10], value)) {
        runway->cls = clampShort(value);
    }
    runway->airport = airport;
    runway->flag = 1;
    // The ring is kept in name order, each runway after those of its name read before it,
    // where a stable sort of the ring would place it.
    RingLink*& head = airport->runways;
    // sortcompare is true when the first name is not after the second. A new runway therefore
    // becomes the head only if its name sorts strictly first. Otherwise it goes after the last
    // runway not named after it: a ring of 09 and 27 with a new 27 becomes 09, 27, then the new
    // 27.
    if (head == nullptr || !runwayOrder_.sortcompare(head, runway)) {
        ring::linkBefore(runway, head);
        head = runway;
    } else {
        RingLink* following = head->next;
        while (following != head && runwayOrder_.sortcompare(following, runway)) {
            following = following->next;
        }
        ring::linkBefore(runway, following);
    }
    return true;
}

void AirportDb::readKeys(const std::filesystem::path& file) {
    std::ifstream in(file);
    char c = 0;
    char key = 0;
    // The >> skips whitespace, so reading stops at the first line not starting with "%" or at the
    // end of the file.
    while (in >> c && c == '%' && in.get(key)) {
        std::string text;
        std::getline(in, text);
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        const size_t first = text.find_first_not_of(' ');
        text = first == std::string::npos ? std::string() : text.substr(first, 58);
        keys_.emplace_back(key, text);
    }
}

const std::string* AirportDb::keyText(char key) const {
    // Searching from the back means a key listed twice answers its last text.
    for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) {
        if (it->first == key) {
            return &it->second;
        }
    }
    return nullptr;
}

bool AirportDb::weedtest(RingLink* element) {
    auto* r = downcast<NavRecord>(element);
    if (static_cast<double>(r->dist) > range_) {
        return true;
    }
    if (r->ident[0] == '*') {
        r->dist = -0.00001f;  // pseudo records sort before every real one
    }
    return false;
}

void AirportDb::drop(NavRecord* record) {
    auto* airport = static_cast<Airport*>(record);
    if (airport == nearestRecord_) {
        return;  // the nearest-airport record lives as long as the database
    }
    if (airport->groupEntry != nullptr) {
        groups_.release(static_cast<NearAirportEntry*>(airport->groupEntry));
    }
    // The dropped airport's runways go with it, so the borrowed ring is cleared, and the next
    // nearestrunway copies afresh.
    if (nearestRecord_ != nullptr && nearestSource_ == airport) {
        nearestRecord_->runways = nullptr;
        nearestSource_ = nullptr;
    }
    unlinkRecord(airport);
    delete airport;
}

// The copy takes only ident, position and name: no runways, remarks or text.
NavRecord* AirportDb::dup(NavRecord* record) {
    const auto* source = static_cast<Airport*>(record);
    auto* copy = new Airport;
    copy->setIdent(source->ident);
    copy->pos = source->pos;
    copy->name = source->name;
    copy->flag = 1;
    ring::linkBefore(copy, head_);
    return copy;
}

std::string AirportDb::runwayline(const Runway& r, bool plannerForm) {
    // A class below 4 marks "~", exactly 8 marks "*", and any other class a space. The two forms
    // differ only in their fixed word.
    const char mark = r.cls < 4 ? '~' : r.cls == 8 ? '*' : ' ';
    return formatText(
        plannerForm ? "%-3s %c %5d %5d %5d %c PATN %c" : "%-3s %c %5d %5d %5d %c ANY  %c", r.name,
        r.code, static_cast<int>(r.e1), static_cast<int>(r.length), static_cast<int>(r.width),
        r.code, mark);
}

std::string AirportDb::info(NavRecord* record) {
    const auto* airport = static_cast<Airport*>(record);
    // "P1,P2,P3"; a name without commas is shown whole as the second part.
    std::string p1;
    std::string p2 = airport->name;
    std::string p3;
    // A name of "A,B,C_D" gives p1 "A", p2 "B" and p3 "C D", and shows as "B, A ~ C D" after the
    // ident.
    if (const size_t c1 = airport->name.find(','); c1 != std::string::npos) {
        p1 = airport->name.substr(0, c1);
        p2 = airport->name.substr(c1 + 1);
        if (const size_t c2 = p2.find(','); c2 != std::string::npos) {
            p3 = p2.substr(c2 + 1);
            p2.resize(c2);
        }
    }
    for (char& c : p3) {
        if (c == '_') {
            c = ' ';
        }
    }
    std::string line =
        airport->text.empty()
            ? formatText("%s ~ %s, %s ~ %s", airport->ident, p2.c_str(), p1.c_str(), p3.c_str())
            : formatText("%s\r\n%s ~ %s, %s ~ %s", airport->text.c_str(), airport->ident,
                         p2.c_str(), p1.c_str(), p3.c_str());
    std::string result = airport->offset.dist > 0.001f ? "RNAV:\n" + line : line;
    ring::forEach(airport->runways,
                  [&](RingLink* e) { result += "\r\n" + runwayline(*static_cast<Runway*>(e)); });
    const std::string& remarks = airport->remarks;
    for (size_t at = remarks.find('%'); at != std::string::npos;) {
        const size_t next = remarks.find('%', at + 1);
        const std::string part =
            remarks.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        const char key = part.empty() ? '\0' : part[0];
        const std::string rest = part.empty() ? std::string() : part.substr(1);
        if (const std::string* keyed = key != '\0' ? keyText(key) : nullptr) {
            result += "\r\n" + *keyed + " " + rest;
        } else {
            result += "\r\n??? : " + rest;
        }
        at = next;
    }
    return result;
}

NavRecord* AirportDb::aptimport(const std::string& text, const std::string& ident, uint16_t flags,
                                float offsetDistance, Angle offsetRadial, double) {
    Airport* same = nullptr;
    // A text already held answers its record unchanged; an empty text never matches.
    forEachRecord([&](NavRecord* r) {
        if (same == nullptr && !text.empty() && r->text == text) {
            same = static_cast<Airport*>(r);
        }
    });
    if (same != nullptr) {
        return same;
    }
    std::istringstream words(text);
    double elevation = 0;
    double lat = 0;
    double lon = 0;
    double heading = 0;
    // A text without elevation, position and heading is no user point, not one at 0 N 0 E.
    if (!(words >> elevation >> lat >> lon >> heading)) {
        return nullptr;
    }
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90 || std::fabs(lon) > 180 ||
        !std::isfinite(heading) || !std::isfinite(elevation)) {
        return nullptr;
    }
    const GeoPoint point = pointFromDegrees(lat, lon);
    Airport* nearest = nullptr;
    double best = 10000;
    // Only idents starting with a letter or digit count, which leaves out the "*" records. A
    // record within 0.0005 of the point answers as the same place.
    forEachRecord([&](NavRecord* r) {
        if (std::isalnum(static_cast<unsigned char>(r->ident[0]))) {
            const double d = distance(point, r->pos);
            if (d < best) {
                best = d;
                nearest = static_cast<Airport*>(r);
            }
        }
    });
    if (nearest != nullptr && best <= 0.0005) {
        return nearest;
    }
    // A new airport: never take over an existing record of the same name.
    const int before = size();
    NavRecord* made = lookup(ident, offsetDistance, offsetRadial);
    // An unchanged size means lookup found an existing record rather than making one.
    if (made != nullptr && size() == before) {
        made = makeDerived(made);
    }
    if (made == nullptr) {
        return nullptr;
    }
    auto* airport = static_cast<Airport*>(made);
    if ((flags & (kImportBit1 | kUserPoint)) == (kImportBit1 | kUserPoint) &&
        offsetDistance < 0.0005f && airport->groupEntry == nullptr) {
        groups_.addairport(airport);
    }
    airport->setIdent(ident);
    airport->pos = point;
    airport->offset = {offsetRadial, offsetDistance};
    airport->text = text;
    airport->flags = static_cast<uint16_t>(flags & 7);
    // The airport gets one runway line built from the import. A heading of 273 gives the name "27"
    // and heading 273, the runway is 1000 by 50 with code L, the position is in arc-seconds, and
    // the elevation is e1.
    const std::string runway =
        formatText("%02.0f %03.0f 1000 50 L %0.3f%c %0.3f%c %0.0f 0", heading / 10, heading,
                   std::fabs(lat) * 3600, lat > 0 ? 'N' : 'S', std::fabs(lon) * 3600,
                   lon > 0 ? 'E' : 'W', elevation);
    readRunwayLine(runway, airport);
    return airport;
}

Airport* AirportDb::learn(const std::string& name, double value, bool flag,
                          const std::string& text) {
    std::ostringstream line;
    // For example, learn("X", 5, true, "t") reads the line "0 X 0 0 5 3 t".
    line << "0 " << name << " 0 0 " << value << ' ' << (flag ? 3 : 7) << ' ' << text;
    double readValue = 0;
    return static_cast<Airport*>(readselection(line.str(), readValue));
}

Runway* AirportDb::nearestrunway(const GeoPoint& position, double warmLimit, double hotMargin) {
    // The groups are sorted around the new position, not the last one.
    groups_.reference = position;
    groups_.regroup(warmLimit, hotMargin);
    return nearestrunway(position);
}

Runway* AirportDb::nearestrunway(const GeoPoint& position) {
    groups_.reference = position;
    groups_.update();
    if (nearestRecord_ == nullptr) {
        return nullptr;
    }
    Airport* n = groups_.nearestAirport();
    // The nearest record is refilled only when the nearest airport changes. It then shares that
    // airport's ring, and its distance of -0.1 puts it ahead of real records.
    if (n != nullptr && n != nearestSource_) {
        Airport* h = nearestRecord_;
        h->setIdent(std::string("*-") + n->ident);
        h->flags = n->flags;
        h->pos = n->pos;
        h->name = n->name;
        h->text = n->text;
        h->remarks = n->remarks;
        h->runways = n->runways;
        h->offset = {};
        h->dist = -0.1f;
        nearestSource_ = n;
    }
    if (nearestRecord_->runways == nullptr) {
        databaseMessage("NULL runway in update");
        return nullptr;
    }
    Runway* best = nullptr;
    // Only runway ends closer than 1000 count, and ties keep the first in name order.
    double bestDistance = 1000;
    ring::forEach(nearestRecord_->runways, [&](RingLink* e) {
        auto* r = static_cast<Runway*>(e);
        const double d = distance(groups_.reference, r->pos);
        if (d < bestDistance) {
            bestDistance = d;
            best = r;
        }
    });
    return best;
}

}  // namespace corvan
