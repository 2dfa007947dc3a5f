/*
 * Loads the marker beacons of marker.lst into the near groups that NearList keeps, and tells which
 * marker lamp to light at a position. The constructor packs each record's type and second number
 * into one code byte. markerbits sets reference and lets update pick nearest_ before it reads that
 * code.
 */
#include "navdb/marker_list.hpp"

#include "navdb/database_file.hpp"
#include "navdb/messages.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"

namespace corvan {

MarkerList::MarkerList(const std::filesystem::path& folder) {
    DatabaseFile in;
    if (!in.open(folder / "marker.lst")) {
        failDatabase("Marker.lst wrong version");
        return;
    }
    const long count = readRecordTrailer(in.trailer(), "MARKER%7d RECORDS %s - %s", header_);
    std::string_view words[4];
    // A short or unparsable record ends reading early; the markers read before it stay in the
    // list.
    for (long i = 0; i < count; ++i) {
        if (!in.readWord(words[0]) || !in.readWord(words[1]) || !in.readWord(words[2]) ||
            !in.readWord(words[3])) {
            break;
        }
        long type = 0;
        long second = 0;
        if (!parseInt(words[0], type) || !parseInt(words[1], second)) {
            break;
        }
        auto* marker = new Marker;
        // Type in bits 0-1, second number in bits 2-7: type 3 with second 5 gives 3 | (5 << 2) =
        // 23, and markerBitOf(23) sees 23 & 3 = 3, the outer marker, bit 4.
        marker->code = static_cast<uint8_t>((type & 3) | ((second & 0x3F) << 2));
        marker->pos = parsepos(words[2], words[3]);
        addEntry(marker);
    }
}

MarkerList::~MarkerList() {
    // takeAll gathers all three groups into one ring and clears nearest_, so no group is left
    // pointing at a deleted marker.
    ring::forEach(takeAll(), [](RingLink* e) { delete static_cast<Marker*>(e); });
}

double MarkerList::proximity(RingLink* entry) {
    return distance(reference, static_cast<Marker*>(entry)->pos);
}

int MarkerList::markerbits(const GeoPoint& position) {
    reference = position;
    update();
    // proximity measures from the reference just set, so the limit applies to the new position.
    if (nearest_ == nullptr || proximity(nearest_) >= 0.3) {
        return 0;
    }
    return markerBitOf(static_cast<Marker*>(nearest_)->code);
}

int MarkerList::size() const {
    return ring::count(hot_) + ring::count(warm_) + ring::count(cold_);
}

}  // namespace corvan
