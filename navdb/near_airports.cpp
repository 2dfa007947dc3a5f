/*
 * Wraps airports in NearAirportEntry links so that NearList can group them by distance from
 * reference. Each airport's groupEntry points back at its entry. Both release and the destructor
 * clear that pointer before deleting the entry, so no airport is left pointing at a freed entry.
 */
#include "navdb/near_airports.hpp"

#include "navdb/airport.hpp"
#include "navdb/messages.hpp"

namespace corvan {

NearAirports::~NearAirports() {
    ring::forEach(takeAll(), [](RingLink* e) {
        auto* entry = static_cast<NearAirportEntry*>(e);
        if (entry->airport != nullptr) {
            entry->airport->groupEntry = nullptr;
        }
        delete entry;
    });
}

double NearAirports::proximity(RingLink* entry) {
    const Airport* a = static_cast<NearAirportEntry*>(entry)->airport;
    GeoPoint p = a->pos;
    // Offsets up to 0.0001 are ignored, so an airport is measured from its own position.
    if (a->offset.dist > 0.0001f) {
        move(p, a->offset);
    }
    return distance(reference, p);
}

NearAirportEntry* NearAirports::addairport(Airport* airport) {
    auto* entry = new NearAirportEntry;
    entry->airport = airport;
    airport->groupEntry = entry;
    addEntry(entry);
    return entry;
}

void NearAirports::release(NearAirportEntry* entry) {
    if (entry->airport != nullptr) {
        entry->airport->groupEntry = nullptr;
    }
    // A false return means the entry's group flag was not one of the three groups. The message is
    // shown, but the entry is still deleted, since removeEntry has already unlinked it from
    // whichever group held it.
    if (!removeEntry(entry)) {
        databaseMessage("Release1");
    }
    delete entry;
}

Airport* NearAirports::nearestAirport() const {
    return nearest_ != nullptr ? static_cast<NearAirportEntry*>(nearest_)->airport : nullptr;
}

}  // namespace corvan
