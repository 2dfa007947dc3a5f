/*
 * Reads airways from awyfile.lst into the record ring and measures a reference position to each
 * airway segment. A point that follows one of the same airway name in the file links back to it
 * and keeps the segment length. measure then gives the distance to that segment, or to the point
 * alone for an airway's first point.
 */
#include "navdb/airway_db.hpp"

#include <cmath>
#include <fstream>

#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"

namespace corvan {

AirwayDb::AirwayDb(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "awyfile.lst";
    // The file is tried first so that a missing file gets its own message, apart from one that
    // opens but does not read.
    if (!std::ifstream(file).is_open()) {
        failDatabase("Could not find awyfile.lst");
        return;
    }
    DatabaseFile in;
    if (!in.open(file)) {
        failDatabase("Fix.lst wrong version");
        return;
    }
    const long count = readRecordTrailer(in.trailer(), "FIX%10d RECORDS %s - %s", header_);
    std::string_view line;
    std::string_view w[8];
    AirwayPoint* last = nullptr;
    // The trailer's record count caps the loop. A line with fewer than eight words, or a second
    // word that is no number, ends the reading and drops every line after it.
    for (long i = 0; i < count && in.readLine(line, 128); ++i) {
        double value = 0;
        if (splitWords(line, w) < 8 || !parseReal(w[1], value)) {
            break;
        }
        auto* point = new AirwayPoint;
        point->setIdent(w[0]);
        point->value = value;
        point->code1 = w[2][0];
        point->code2 = w[3][0];
        point->code3 = w[4][0];
        point->pos = parsepos(w[5], w[6]);
        point->text = w[7];
        // Only consecutive lines chain, so the points of one airway must follow each other in the
        // file.
        if (last != nullptr && compareFields(last->ident, point->ident) == 0) {
            point->previous = last;
            point->seglength = distance(last->pos, point->pos);
            point->seglength2 = static_cast<float>(point->seglength * point->seglength);
        }
        linkRead(point);
        last = point;
    }
}

double segmentDistance(const GeoPoint& reference, const GeoPoint& point, const GeoPoint* previous,
                       double seglength) {
    const double e = distance(reference, point);
    if (previous == nullptr || seglength <= 0) {
        return e;
    }
    const double p = distance(reference, *previous);
    const double l = seglength;
    // This is flat geometry, with point at the origin and previous at distance l along the
    // segment. When e² − p² exceeds l², the foot of the reference lies beyond previous, and the
    // distance to that end is the answer.
    if (e * e - p * p > l * l) {
        return p;
    }
    if (p * p - e * e > l * l) {
        return e;
    }
    // t is how far from point along the segment the foot lies. For example, with l = 10, e = 6 and
    // p = 8, t = (36 − 64 + 100) / 20 = 3.6, across = 36 − 12.96 = 23.04, and the result is 4.8.
    const double t = (e * e - p * p + l * l) / (2 * l);
    const double across = e * e - t * t;
    return across > 0 ? std::sqrt(across) : 0.0;
}

double AirwayDb::measure(const NavRecord& record, const GeoPoint& reference) const {
    const auto& point = static_cast<const AirwayPoint&>(record);
    return segmentDistance(reference, point.pos,
                           point.previous != nullptr ? &point.previous->pos : nullptr,
                           point.seglength);
}

void AirwayDb::drop(NavRecord* record) {
    unlinkRecord(record);
    delete record;
}

NavRecord* AirwayDb::dup(NavRecord* record) {
    auto* copy = new AirwayPoint(*static_cast<AirwayPoint*>(record));
    copy->flag = 1;
    ring::linkBefore(copy, head_);
    return copy;
}

std::string AirwayDb::info(NavRecord* record) {
    const auto* point = static_cast<AirwayPoint*>(record);
    std::string latText;
    std::string lonText;
    postext(point->pos, latText, lonText);
    return formatText("AIRWAY - %s\r\n%s %s\r\n%s", point->ident, latText.c_str(), lonText.c_str(),
                      point->text.c_str());
}

}  // namespace corvan
