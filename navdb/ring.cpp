/*
 * Operations on circular doubly linked rings of RingLink. Each ring is named by a head pointer
 * passed by reference, so linking into an empty ring or unlinking the last element updates the
 * caller's head. An unlinked element is left as a one-element ring pointing to itself, the same
 * state a new or copied RingLink starts in, so it can be linked again at once.
 */
#include "navdb/ring.hpp"

namespace corvan::ring {

void linkBefore(RingLink* e, RingLink*& head) {
    if (head == nullptr) {
        e->next = e;
        e->prev = e;
        head = e;
        return;
    }
    e->next = head;
    e->prev = head->prev;
    head->prev->next = e;
    head->prev = e;
}

void unlink(RingLink* e, RingLink*& head) {
    // When e is alone, head is cleared only if it is e; a detached e is not in this ring at all.
    if (e->next == e) {
        if (head == e) {
            head = nullptr;
        }
    } else {
        if (head == e) {
            head = e->next;
        }
        e->prev->next = e->next;
        e->next->prev = e->prev;
    }
    e->next = e;
    e->prev = e;
}

// Example: rings a1,a2 and b1,b2; splice(a1, b1) gives the one ring a1,a2,b1,b2, which is why
// append passes the head of to first.
void splice(RingLink* a, RingLink* b) {
    RingLink* aPrev = a->prev;
    RingLink* bPrev = b->prev;
    aPrev->next = b;
    b->prev = aPrev;
    bPrev->next = a;
    a->prev = bPrev;
}

void moveTo(RingLink* e, RingLink*& from, RingLink*& to, int flag) {
    unlink(e, from);
    e->flag = flag;
    linkBefore(e, to);
}

void append(RingLink*& to, RingLink*& from) {
    if (from == nullptr) {
        return;
    }
    if (to == nullptr) {
        to = from;
    } else {
        splice(to, from);
    }
    from = nullptr;
}

int count(const RingLink* head) {
    if (head == nullptr) {
        return 0;
    }
    int n = 1;
    for (const RingLink* e = head->next; e != head; e = e->next) {
        ++n;
    }
    return n;
}

}  // namespace corvan::ring
