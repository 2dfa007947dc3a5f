/*
 * Orders runways by name, with equal names counting as in order, and frees runways only when the
 * airport owns them.
 */
#include "navdb/airport.hpp"

namespace corvan {

bool RunwayOrder::sortcompare(RingLink* a, RingLink* b) {
    return compareFields(static_cast<Runway*>(a)->name, static_cast<Runway*>(b)->name) <= 0;
}

Airport::~Airport() {
    if (ownsRunways) {
        ring::forEach(runways, [](RingLink* e) { delete static_cast<Runway*>(e); });
    }
}

}  // namespace corvan
