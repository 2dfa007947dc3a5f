/*
 * Sorts a circular doubly linked ring by natural merge sort. The ring is opened into a chain and
 * cut into runs wherever sortcompare fails between neighbours. The runs are then merged in pairs
 * until one remains, and finally the prev links are rebuilt and the ring is closed again. The
 * default weedtest and sortcompare each report once through showMessageOnce, and the fallback
 * comparison orders elements by address.
 */
#include "navdb/sortable.hpp"

#include <functional>
#include <vector>

#include "navdb/messages.hpp"

namespace corvan {

bool Sortable::weedtest(RingLink*) {
    static bool shown = false;
    showMessageOnce(shown, "virtual weedtest");
    return false;
}

bool Sortable::sortcompare(RingLink* a, RingLink* b) {
    static bool shown = false;
    showMessageOnce(shown, "virtual sort compare");
    // std::less gives a total order even on unrelated pointers, so this fallback sorts by address.
    return std::less<RingLink*>()(a, b);
}

RingLink* Sortable::sortRing(RingLink* head) {
    if (head == nullptr) {
        return nullptr;
    }
    // Work on a null-terminated chain, cut into its ascending runs.
    head->prev->next = nullptr;
    std::vector<RingLink*> runs;
    for (RingLink* start = head; start != nullptr;) {
        RingLink* end = start;
        // A run grows while sortcompare(end, end->next) holds; the first pair where it fails
        // starts a new run.
        while (end->next != nullptr && sortcompare(end, end->next)) {
            end = end->next;
        }
        RingLink* following = end->next;
        end->next = nullptr;
        runs.push_back(start);
        start = following;
    }
    while (runs.size() > 1) {
        std::vector<RingLink*> merged;
        for (size_t i = 0; i + 1 < runs.size(); i += 2) {
            RingLink* a = runs[i];
            RingLink* b = runs[i + 1];
            RingLink* first = nullptr;
            RingLink** tail = &first;
            while (a != nullptr && b != nullptr) {
                // taken binds to the cursor a or b itself, so advancing it moves that run forward;
                // a is taken whenever sortcompare(a, b) holds.
                RingLink*& taken = sortcompare(a, b) ? a : b;
                *tail = taken;
                tail = &taken->next;
                taken = taken->next;
            }
            *tail = a != nullptr ? a : b;
            merged.push_back(first);
        }
        // An odd run is carried to the next round unmerged; for example, 5 runs become 3, then 2,
        // then 1.
        if (runs.size() % 2 == 1) {
            merged.push_back(runs.back());
        }
        runs.swap(merged);
    }
    // Close the chain into a ring again.
    RingLink* first = runs.front();
    RingLink* last = first;
    while (last->next != nullptr) {
        // Merging relinked only next, so prev is rebuilt here in one pass.
        last->next->prev = last;
        last = last->next;
    }
    first->prev = last;
    last->next = first;
    return first;
}

}  // namespace corvan
