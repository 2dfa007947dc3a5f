/*
 * Reads fixes from fixfile.lst into the record ring, one line of ident, latitude, longitude and
 * state each, capped by the trailer's record count. It copies a fix to the ring's end and builds
 * its information text.
 */
#include "navdb/fix_db.hpp"

#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"
#include "navdb/state_names.hpp"

namespace corvan {

FixDb::FixDb(const std::filesystem::path& folder) {
    DatabaseFile in;
    if (!in.open(folder / "fixfile.lst")) {
        failDatabase("Fix.lst wrong version");
        return;
    }
    const long count = readRecordTrailer(in.trailer(), "FIX%10d RECORDS %s - %s", header_);
    std::string_view line;
    std::string_view w[4];
    for (long i = 0; i < count && in.readLine(line, 128); ++i) {
        // A line of fewer than four words ends the reading.
        if (splitWords(line, w) < 4) {
            break;
        }
        auto* fix = new Fix;
        fix->setIdent(w[0]);
        // identCopy keeps at most five characters of the ident, and state at most 21.
        fix->identCopy = w[0].substr(0, 5);
        fix->pos = parsepos(w[1], w[2]);
        fix->state = w[3].substr(0, 21);
        linkRead(fix);
    }
}

void FixDb::drop(NavRecord* record) {
    unlinkRecord(record);
    delete record;
}

NavRecord* FixDb::dup(NavRecord* record) {
    auto* copy = new Fix(*static_cast<Fix*>(record));
    copy->flag = 1;
    ring::linkBefore(copy, head_);
    return copy;
}

std::string FixDb::info(NavRecord* record) {
    auto* fix = static_cast<Fix*>(record);
    // statename is applied to the state only on the first info call; stateNamed stops later calls
    // from applying it again.
    if (!fix->stateNamed) {
        statename(fix->state);
        fix->stateNamed = true;
    }
    return formatText("Fix - %s\r\n%s\r\n%s Mhz\r\nSTATE: %s", fix->ident, fix->identCopy.c_str(),
                      fix->frequency.c_str(), fix->state.c_str());
}

}  // namespace corvan
