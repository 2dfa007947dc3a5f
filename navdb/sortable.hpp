#pragma once

#include "navdb/ring.hpp"

namespace corvan {

// Owner of sorted rings: says which elements to set aside and which order to keep.
class Sortable {
  public:
    Sortable() = default;
    Sortable(const Sortable&) = default;
    Sortable& operator=(const Sortable&) = default;
    virtual ~Sortable() = default;

    // True when the element is to be set aside by a sort.
    virtual bool weedtest(RingLink* element);
    // True when a may stand before b.
    virtual bool sortcompare(RingLink* a, RingLink* b);

    // Natural merge sort of a ring; returns the new head (null for an empty ring).
    RingLink* sortRing(RingLink* head);
};

}  // namespace corvan
