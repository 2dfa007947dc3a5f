#pragma once

namespace corvan {

// Element of a circular doubly linked ring. The flag names the group the element is in
// (records: 1 visible, 0 set aside; near lists: 1 hot, 2 warm, 3 cold). A ring is named by a
// pointer to its head element; null is the empty ring.
struct RingLink {
    int flag = 0;
    RingLink* next = this;
    RingLink* prev = this;

    RingLink() = default;
    RingLink(const RingLink&) : RingLink() {}  // a copy is not in any ring
    RingLink& operator=(const RingLink&) { return *this; }
};

// The element as the record or entry it begins; e is never null here.
template <typename T>
T* downcast(RingLink* e) {
    if (e == nullptr) {
        __builtin_unreachable();
    }
    return static_cast<T*>(e);
}
template <typename T>
const T* downcast(const RingLink* e) {
    if (e == nullptr) {
        __builtin_unreachable();
    }
    return static_cast<const T*>(e);
}

namespace ring {

// Links e just before head (at the end of the ring), or makes it a one-element ring.
void linkBefore(RingLink* e, RingLink*& head);
// Unlinks e; the head moves on when it is e, and the ring empties when e was alone.
void unlink(RingLink* e, RingLink*& head);
// Exchanges the four links of a and b: joins two rings (b's ring comes before a), or splits
// one ring in two when both lie in it.
void splice(RingLink* a, RingLink* b);
// Moves e from one ring to another (at its end), with a new flag.
void moveTo(RingLink* e, RingLink*& from, RingLink*& to, int flag);
// Appends all of from at the end of to and empties from.
void append(RingLink*& to, RingLink*& from);
// Number of elements of a ring.
int count(const RingLink* head);

// Calls f for every element once, in ring order, allowing f to move the element elsewhere.
template <typename F>
void forEach(RingLink* head, F f) {
    if (head == nullptr) {
        return;
    }
    RingLink* e = head;
    const RingLink* last = head->prev;
    for (;;) {
        RingLink* following = e->next;
        const bool done = e == last;
        f(e);
        if (done) {
            break;
        }
        e = following;
    }
}

}  // namespace ring

}  // namespace corvan
