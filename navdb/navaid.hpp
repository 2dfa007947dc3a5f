#pragma once

#include <filesystem>
#include <string>

#include "navdb/nav_record.hpp"
#include "navdb/sortable.hpp"

namespace corvan {

// The folder the databases are read from, relative to the working directory.
std::filesystem::path defaultDatabaseFolder();

// Base of every database: a ring of records that a sort splits into the visible ring, in
// order, and the records set aside.
class navaid : public Sortable {
  public:
    navaid() = default;
    navaid(const navaid&) = delete;
    navaid& operator=(const navaid&) = delete;
    ~navaid() override;

    bool weedtest(RingLink* element) override;
    bool sortcompare(RingLink* a, RingLink* b) override;
    virtual void drop(NavRecord* record);
    virtual std::string info(NavRecord* record) = 0;
    virtual NavRecord* aptimport(const std::string& text, const std::string& ident, uint16_t flags,
                                 float offsetDistance, Angle offsetRadial, double value);
    virtual NavRecord* dup(NavRecord* record);

    // Sorts by distance from reference (by identifier when range < 0), keeping only records
    // within abs(range); returns the new head.
    NavRecord* sortbyrange(const GeoPoint& reference, double range, NavRecord* pin = nullptr);
    NavRecord* step(int n, NavRecord* record) const;
    NavRecord* lookup(const std::string& ident, float offsetDistance, Angle offsetRadial);

    // Offsets of a point held by a selection slot (the slot counts in its holders).
    void setoffset(NavRecord*& held, float offsetDistance, Angle offsetRadial);
    void nudgeoffset(NavRecord*& held, int steps, bool byDistance);
    void nudgeposition(NavRecord*& held, int steps, bool north);

    // One-line text form of a held point.
    NavRecord* readselection(const std::string& line, double& value);
    static std::string writeselection(const NavRecord* record, int index, double value);

    NavRecord* head() const { return static_cast<NavRecord*>(head_); }
    NavRecord* aside() const { return static_cast<NavRecord*>(aside_); }
    bool byname() const { return byname_; }
    double range() const { return range_; }
    const std::string& header() const { return header_; }
    // Every record, visible and set aside.
    int size() const { return ring::count(head_) + ring::count(aside_); }
    // Counts the changes to the set of records and to their offsets, so that whoever keeps
    // records in an index of its own knows when to read them again.
    uint64_t revision() const { return revision_; }

    // Distance used by a sort; the airways measure to a segment instead.
    virtual double measure(const NavRecord& record, const GeoPoint& reference) const;
    // Where a sort measures a record from: its position, moved by an offset that is not
    // negligible.
    static GeoPoint measuredPosition(const NavRecord& record);

  protected:
    // Links a record read from the file before the one read before it; it becomes the head.
    void linkRead(NavRecord* record);
    // Unlinks a record from whichever ring holds it.
    void unlinkRecord(NavRecord* record);
    // Visible and set-aside records, in ring order.
    template <typename F>
    void forEachRecord(F f) const {
        ring::forEach(head_, [&](RingLink* e) { f(downcast<NavRecord>(e)); });
        ring::forEach(aside_, [&](RingLink* e) { f(downcast<NavRecord>(e)); });
    }
    NavRecord* findIdent(const char* ident) const;
    NavRecord* makeDerived(NavRecord* base);

    RingLink* head_ = nullptr;
    RingLink* aside_ = nullptr;
    bool byname_ = false;
    double range_ = 0;
    std::string header_;
    uint64_t revision_ = 0;
};

}  // namespace corvan
