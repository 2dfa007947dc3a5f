/*
 * Loads the VOR or NDB listing file into records and serves the per-record calls of the navaid
 * base: drop, duplicate and describe. The constructor reads the trailer first to learn the record
 * count and the header text, then reads at most that many lines of eight words each. A duplicate
 * joins the visible group at the end of the ring. The state field is passed to statename only on
 * the first info of a record, and stateNamed keeps it from being passed again.
 */
#include "navdb/radio_aid_db.hpp"

#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/morse.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/state_names.hpp"

namespace corvan {

long readRecordTrailer(std::istream& trailer, const char* headerFormat, std::string& header) {
    long number = 0;
    long count = 0;
    std::string w1;
    std::string w2;
    std::string w3;
    std::string w4;
    // Number, W1 and W3 are read only to step past them. If the stream fails, count stays 0 and
    // the constructor reads no records.
    trailer >> number >> count >> w1 >> w2 >> w3 >> w4;
    header = formatText(headerFormat, static_cast<int>(count), w2.c_str(), w4.c_str());
    return count;
}

RadioAidDb::RadioAidDb(Kind kind, const std::filesystem::path& folder) : kind_(kind) {
    const bool vor = kind == Kind::vor;
    DatabaseFile in;
    if (!in.open(folder / (vor ? "vorfile.lst" : "ndbfile.lst"))) {
        failDatabase(vor ? "Vor.lst wrong version" : "Ndb.lst wrong version");
        return;
    }
    const long count = readRecordTrailer(
        in.trailer(), vor ? "VOR%10d RECORDS %s - %s" : "NDB%10d RECORDS %s - %s", header_);
    // Name and city are cut to 26 characters for a VOR and 42 for an NDB, the lengths kept in
    // RadioAid.
    const size_t nameLength = vor ? 26 : 42;
    std::string_view line;
    std::string_view w[8];
    // The loop ends after count records or as soon as readLine fails, whichever comes first.
    for (long i = 0; i < count && in.readLine(line, 128); ++i) {
        // A line with fewer than eight words ends the whole read, not just that line; the records
        // read before it stay.
        if (splitWords(line, w) < 8) {
            break;
        }
        auto* aid = new RadioAid;
        aid->setIdent(w[0]);
        aid->type = w[1].substr(0, 5);
        aid->frequency = w[2].substr(0, 7);
        aid->pos = parsepos(w[3], w[4]);
        aid->name = w[5].substr(0, nameLength);
        // A city of "*" takes the name's text, so name "X" with city "*" gives city "X".
        aid->city = (w[6] == "*" ? w[5] : w[6]).substr(0, nameLength);
        aid->state = w[7].substr(0, 23);
        linkRead(aid);
    }
}

void RadioAidDb::drop(NavRecord* record) {
    // The record leaves the ring before it is deleted, so the ring never points at freed memory.
    unlinkRecord(record);
    delete record;
}

NavRecord* RadioAidDb::dup(NavRecord* record) {
    auto* copy = new RadioAid(*static_cast<RadioAid*>(record));
    // The copied RingLink starts in no ring, so the copy can be linked at once; flag 1 puts it in
    // the visible group.
    copy->flag = 1;
    ring::linkBefore(copy, head_);
    return copy;
}

std::string RadioAidDb::info(NavRecord* record) {
    auto* aid = static_cast<RadioAid*>(record);
    if (!aid->stateNamed) {
        statename(aid->state);
        aid->stateNamed = true;
    }
    return formatText(
        kind_ == Kind::vor ? "VOR - %s  %s\r\n%s\r\n%s Mhz\r\nNAME:  %s\r\nCITY:  %s\r\nSTATE: %s"
                           : "NDB - %s  %s\r\n%s\r\n%s Khz\r\nNAME:  %s\r\nCITY:  %s\r\nSTATE: %s",
        aid->ident, morsetext(aid->ident).c_str(), aid->type.c_str(), aid->frequency.c_str(),
        aid->name.c_str(), aid->city.c_str(), aid->state.c_str());
}

}  // namespace corvan
