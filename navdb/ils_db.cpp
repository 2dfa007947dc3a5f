/*
 * Loads ilsfile.lst into the navaid ring, one Ils per line, then adds a runway approach record
 * whose identifier starts with "*". The glide-slope fields appear in a line only when its glide
 * angle is nonzero, and they shift the name, city and state words. setapproach points the approach
 * record at a runway and computes its glide-slope point and three marker positions along the
 * runway heading; approachmarkers tests a position against those markers. drop never frees the
 * approach record, and weedtest keeps it while giving it a distance just below zero.
 */
#include "navdb/ils_db.hpp"

#include <cmath>

#include "navdb/airport.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/morse.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"
#include "navdb/state_names.hpp"

namespace corvan {

namespace {

// Position of the approach record until setapproach moves it, and the glide-slope position carried
// into the lines before the first glide slope.
const GeoPoint kApproachStart = pointFromDegrees(0.1, 0);

}  // namespace

IlsDb::IlsDb(const std::filesystem::path& folder) {
    DatabaseFile in;
    if (!in.open(folder / "ilsfile.lst")) {
        failDatabase("Ils.lst wrong version");
        return;
    }
    // count comes from the trailer; reading stops at that many records, at the end of the file, or
    // at the first line that does not parse.
    const long count = readRecordTrailer(in.trailer(), "ILS%10d RECORDS %s - %s", header_);
    Ils values;  // the last line's values; the glide-slope position carries over
    values.gspos = kApproachStart;
    std::string_view line;
    for (long i = 0; i < count && in.readLine(line, 256); ++i) {
        if (!readLine(line, values)) {
            break;
        }
        linkRead(new Ils(values));
    }
    // The approach record starts as a pseudo record so that no search finds it by name.
    approach_ = new Ils(values);
    approach_->setIdent("*");
    approach_->pos = kApproachStart;
    linkRead(approach_);
}

bool IlsDb::readLine(std::string_view line, Ils& values) {
    std::string_view w[14];
    const size_t count = splitWords(line, w);
    // Eight words reach the glide angle; the full check against next + 3 follows once the layout
    // is known.
    if (count < 8) {
        return false;
    }
    double course = 0;
    double variation = 0;
    long glideDegrees = 0;
    if (!parseReal(w[2], course) || !parseReal(w[3], variation) || !parseInt(w[7], glideDegrees)) {
        return false;
    }
    size_t next = 8;
    GeoPoint gspos = values.gspos;
    long gsvalue = 0;
    if (glideDegrees != 0) {
        // With a glide slope, words 8 to 10 are its position and elevation, the name moves to word
        // 11, and fourteen words are required.
        if (count < 14 || !parseInt(w[10], gsvalue)) {
            return false;
        }
        gspos = parsepos(w[8], w[9]);
        next = 11;
    }
    if (count < next + 3) {
        return false;
    }
    values.setIdent(w[0]);
    values.airport = w[1].substr(0, 3);
    ShortAngle v = shortAngleFromReal(variation * kShortUnitsPerDegree);
    // Variation is kept west positive, so east is negated, and the true course is the given course
    // minus v: 240 with 10E gives 250.
    if (w[3].back() == 'E') {
        v = static_cast<ShortAngle>(-v);
    }
    values.variation = v;
    values.course = shortAngleFromReal(course * kShortUnitsPerDegree - v);
    values.frequency = w[4].substr(0, 7);
    values.pos = parsepos(w[5], w[6]);
    values.glide = shortAngleFromReal(static_cast<double>(glideDegrees) * kShortUnitsPerDegree);
    values.gspos = gspos;
    values.gsvalue = clampShort(gsvalue);
    values.name = w[next].substr(0, 42);
    // A city of "*" repeats the name.
    values.city = (w[next + 1] == "*" ? w[next] : w[next + 1]).substr(0, 42);
    values.state = w[next + 2].substr(0, 23);
    return true;
}

bool IlsDb::weedtest(RingLink* element) {
    auto* r = downcast<NavRecord>(element);
    // Records beyond range_ are weeded; the approach record, when kept, gets a distance just below
    // zero.
    if (static_cast<double>(r->dist) > range_) {
        return true;
    }
    if (r->ident[0] == '*') {
        r->dist = -0.00001f;
    }
    return false;
}

void IlsDb::drop(NavRecord* record) {
    if (record == approach_) {
        return;  // lives as long as the database
    }
    unlinkRecord(record);
    delete record;
}

NavRecord* IlsDb::dup(NavRecord* record) {
    auto* copy = new Ils(*static_cast<Ils*>(record));
    // The copy is marked with flag 1 and linked into the ring just before head_.
    copy->flag = 1;
    ring::linkBefore(copy, head_);
    return copy;
}

std::string IlsDb::info(NavRecord* record) {
    auto* ils = static_cast<Ils*>(record);
    // For the approach record, the text describes the airport of the runway it last pointed at,
    // when a current airport database exists.
    if (ils == approach_) {
        std::string airportInfo;
        AirportDb* airports = currentAirportDb();
        if (airports != nullptr && ils->runwayAirport != nullptr) {
            airportInfo = airports->info(ils->runwayAirport);
        }
        return "Nearest Runway:\n" + airportInfo;
    }
    // statename is applied to the state text only on the record's first info call.
    if (!ils->stateNamed) {
        statename(ils->state);
        ils->stateNamed = true;
    }
    return formatText("ILS - %s  %s\r\nARPT: %s\r\n%s Mhz\r\nNAME:  %s\r\nCITY:  %s\r\nSTATE: %s",
                      ils->ident, morsetext(ils->ident).c_str(), ils->airport.c_str(),
                      ils->frequency.c_str(), ils->name.c_str(), ils->city.c_str(),
                      ils->state.c_str());
}

void IlsDb::setapproach(const Runway& runway, double glideslopeDegrees, int thresholdFeet) {
    Ils* a = approach_;
    if (a == nullptr) {
        return;
    }
    a->setIdent(std::string("*") + runway.name);
    a->pos = runway.pos;
    // The top 16 bits of the full heading give the short course, the reverse of approachCourse.
    a->course = static_cast<ShortAngle>(runway.heading >> 16);
    a->gsvalue = runway.e1;
    a->glide = shortAngleFromReal(glideslopeDegrees * kShortUnitsPerDegree);
    a->runwayAirport = runway.airport;
    // NM along the ground per foot of height on the glide path.
    const double e = 1.0 / std::tan(a->glide / kShortUnitsPerRadian) / 6076.1155;
    GeoPoint p = runway.pos;
    move(p, {runway.heading, static_cast<float>(thresholdFeet * e)});
    a->gspos = p;
    const double heights[3] = {125, 350, 1000};
    for (int i = 0; i < 3; ++i) {
        markers_[i] = p;
        // Negative lengths move against the heading, back from gspos to where the glide path is
        // that high: 1000 ft at 3 degrees is about 3.14 NM back.
        move(markers_[i], {runway.heading, static_cast<float>(-heights[i] * e)});
    }
}

int IlsDb::approachmarkers(const GeoPoint& position) const {
    int bits = 0;
    // Before setapproach runs, all three markers lie at latitude and longitude zero.
    for (int i = 0; i < 3; ++i) {
        if (distance(position, markers_[i]) < 0.3) {
            bits |= 1 << i;
        }
    }
    return bits;
}

}  // namespace corvan
