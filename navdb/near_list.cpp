/*
 * Keeps entries in three rings, hot, warm and cold, by their proximity to a reference; subclasses
 * supply that distance. Each entry's flag records its group. regroup rebuilds all three groups
 * from fresh limits. update does a small amount of work per call: it advances each ring by one
 * entry for four rounds, moving those entries between groups, then scans the whole hot ring for
 * the nearest. When adaptive is set, the hot limit follows the best distance plus the margin.
 */
#include "navdb/near_list.hpp"

#include "navdb/messages.hpp"

namespace corvan {

double NearList::proximity(RingLink*) {
    static bool shown = false;
    showMessageOnce(shown, "Proximal distance missing");
    return 0;
}

void NearList::addEntry(RingLink* entry) {
    // New entries start hot, so the full hot scan in update measures them on the next call.
    entry->flag = kHot;
    ring::linkBefore(entry, hot_);
}

bool NearList::removeEntry(RingLink* entry) {
    // nearest_ is cleared so it cannot point at a removed entry.
    if (nearest_ == entry) {
        nearest_ = nullptr;
    }
    switch (entry->flag) {
        case kHot:
            ring::unlink(entry, hot_);
            return true;
        case kWarm:
            ring::unlink(entry, warm_);
            return true;
        case kCold:
            ring::unlink(entry, cold_);
            return true;
        default:
            break;
    }
    // A stray flag: find the entry anyway so that no ring keeps pointing at it.
    for (RingLink** group : {&hot_, &warm_, &cold_}) {
        bool found = false;
        ring::forEach(*group, [&](RingLink* e) { found = found || e == entry; });
        if (found) {
            ring::unlink(entry, *group);
        }
    }
    return false;
}

RingLink* NearList::takeAll() {
    // hot is joined onto warm and warm onto cold, so cold_ ends up holding every entry.
    ring::append(warm_, hot_);
    ring::append(cold_, warm_);
    RingLink* all = cold_;
    cold_ = nullptr;
    nearest_ = nullptr;
    return all;
}

void NearList::regroup(double warmLimit, double hotMargin) {
    ring::append(warm_, hot_);
    ring::append(cold_, warm_);
    warmlimit_ = warmLimit;
    // The hot limit starts at the margin and, when adaptive is set, update later moves it to the
    // best distance plus the margin.
    hotmargin_ = hotlimit_ = hotMargin;
    nearest_ = nullptr;
    // With warmLimit 20 and hotMargin 2, an entry at 1.5 goes hot, one at 10 goes warm and one at
    // 25 stays cold.
    ring::forEach(cold_, [&](RingLink* e) {
        const double d = proximity(e);
        if (d < hotlimit_) {
            ring::moveTo(e, cold_, hot_, kHot);
        } else if (d >= warmlimit_) {
            e->flag = kCold;
        } else {
            ring::moveTo(e, cold_, warm_, kWarm);
        }
    });
}

void NearList::update() {
    // The search starts from the current nearest's distance, or 1000 with none, so nearest_
    // changes only to a closer entry.
    double best = nearest_ != nullptr ? proximity(nearest_) : 1000.0;
    for (int round = 0; round < 4; ++round) {
        for (RingLink** group : {&cold_, &warm_, &hot_}) {
            // Each round advances every ring by one entry, so each call examines four entries per
            // ring; a cold ring of 400 entries is fully revisited once every 100 calls.
            if (*group != nullptr) {
                *group = (*group)->next;
            }
        }
        if (RingLink* c = cold_) {
            // A cold entry inside the warm limit moves only to warm, even when it is within the
            // hot limit.
            if (proximity(c) < warmlimit_) {
                ring::moveTo(c, cold_, warm_, kWarm);
            }
        }
        if (RingLink* w = warm_) {
            const double d = proximity(w);
            if (d >= warmlimit_) {
                ring::moveTo(w, warm_, cold_, kCold);
            } else if (d < hotlimit_) {
                ring::moveTo(w, warm_, hot_, kHot);
            }
            // A warm entry can become the nearest even while it is being moved to another group.
            if (d < best) {
                nearest_ = w;
                best = d;
            }
        }
        if (RingLink* h = hot_) {
            const double d = proximity(h);
            if (d >= hotlimit_) {
                ring::moveTo(h, hot_, warm_, kWarm);
            } else if (d < best) {
                nearest_ = h;
                best = d;
            }
        }
    }
    // When nothing is hot, every warm entry is checked. Each closer find tightens hotlimit_ to its
    // distance plus the margin, and later entries are tested against that tighter limit.
    if (adaptive && hot_ == nullptr && warm_ != nullptr) {
        ring::forEach(warm_, [&](RingLink* e) {
            const double d = proximity(e);
            if (d < hotlimit_) {
                ring::moveTo(e, warm_, hot_, kHot);
                if (d < best) {
                    nearest_ = e;
                    best = d;
                    hotlimit_ = d + hotmargin_;
                }
            }
        });
    }
    // This full scan only looks for the nearest; it leaves demotions to the rotating rounds.
    ring::forEach(hot_, [&](RingLink* e) {
        const double d = proximity(e);
        if (d < best) {
            nearest_ = e;
            best = d;
        }
    });
    if (adaptive) {
        // With a best distance of 3.2 and a margin of 0.5, the hot limit becomes 3.7.
        hotlimit_ = best + hotmargin_;
    }
}

}  // namespace corvan
