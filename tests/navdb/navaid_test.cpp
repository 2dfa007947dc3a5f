/*
 * Tests the shared behaviour of navaid databases against a three-VOR fixture. It covers sorting by
 * range, which leaves records in range on the visible ring (flag 1) and sets the rest aside (flag
 * 0), and stepping along the sorted ring. Derived points are records whose ident has a ">" in
 * front and that carry a distance and radial offset from a base record. lookup, setoffset and the
 * nudge calls create, share, copy and drop derived points, following a holders count. The tests
 * also check that selection lines round-trip, and that the base class shows each message for a
 * missing override only once.
 */
#include "navdb/navaid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

using test::fixtureFolder;

// Collects the identifiers on the visible ring and checks that each record on it has flag 1.
std::vector<std::string> visibleIdents(const navaid& db) {
    std::vector<std::string> idents;
    ring::forEach(db.head(), [&](RingLink* e) {
        idents.push_back(static_cast<NavRecord*>(e)->ident);
        EXPECT_EQ(e->flag, 1);
    });
    return idents;
}

// Collects the identifiers set aside and checks that each has flag 0.
std::vector<std::string> asideIdents(const navaid& db) {
    std::vector<std::string> idents;
    ring::forEach(db.aside(), [&](RingLink* e) {
        idents.push_back(static_cast<NavRecord*>(e)->ident);
        EXPECT_EQ(e->flag, 0);
    });
    return idents;
}

const GeoPoint kHyannis = pointFromDegrees(41.67, -70.28);

class NavaidTest : public test::NavdbTest {
  protected:
    // The fixture file holds three VORs, ACK, HYA and MVY.
    VorDb vors{fixtureFolder()};
};

TEST_F(NavaidTest, ReadsInReverseFileOrderUntilTheFirstSort) {
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"MVY", "HYA", "ACK"}));
    EXPECT_EQ(vors.header(), "VOR         3 RECORDS 2013.10 - 2013.11");
}

TEST_F(NavaidTest, SortsNearestFirstWithinTheRange) {
    // With a range of 30 all three stay visible, nearest first, and the new head is returned.
    NavRecord* head = vors.sortbyrange(kHyannis, 30);
    EXPECT_STREQ(head->ident, "HYA");
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA", "MVY", "ACK"}));
    vors.sortbyrange(kHyannis, 24);
    // 24 miles leaves out ACK, which moves to the aside ring.
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA", "MVY"}));
    EXPECT_EQ(asideIdents(vors), (std::vector<std::string>{"ACK"}));
}

TEST_F(NavaidTest, NegativeRangeSortsByIdentifierWithinTheRange) {
    // A negative range sorts by identifier, and the range keeps its size without the sign.
    vors.sortbyrange(kHyannis, -24);
    EXPECT_TRUE(vors.byname());
    EXPECT_DOUBLE_EQ(vors.range(), 24);
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA", "MVY"}));
    vors.sortbyrange(kHyannis, -100);
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"ACK", "HYA", "MVY"}));
}

TEST_F(NavaidTest, ASecondSortBringsBackWhatTheFirstSetAside) {
    vors.sortbyrange(kHyannis, 1);
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA"}));
    vors.sortbyrange(kHyannis, 500);
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA", "MVY", "ACK"}));
    // Once every record is back in range, the aside ring is empty.
    EXPECT_EQ(vors.aside(), nullptr);
}

TEST_F(NavaidTest, ASortExcludingEverythingLeavesAnEmptyVisibleRing) {
    // Nothing lies within 10 miles of 0,0, so both the returned head and the visible ring are
    // null.
    EXPECT_EQ(vors.sortbyrange(pointFromDegrees(0, 0), 10), nullptr);
    EXPECT_EQ(vors.head(), nullptr);
    EXPECT_EQ(asideIdents(vors).size(), 3u);
    vors.sortbyrange(kHyannis, 500);
    EXPECT_EQ(visibleIdents(vors).size(), 3u);
}

TEST_F(NavaidTest, SortWithAPinKeepsEveryRecord) {
    vors.sortbyrange(kHyannis, 500);
    // step counts along the sorted ring: two from HYA reaches ACK.
    NavRecord* ack = vors.step(2, vors.head());
    ASSERT_STREQ(ack->ident, "ACK");
    vors.sortbyrange(kHyannis, 24, ack);  // the pin itself is set aside
    EXPECT_EQ(visibleIdents(vors), (std::vector<std::string>{"HYA", "MVY"}));
    EXPECT_EQ(asideIdents(vors), (std::vector<std::string>{"ACK"}));
}

TEST_F(NavaidTest, StepStopsAtTheEnds) {
    vors.sortbyrange(kHyannis, 500);
    NavRecord* first = vors.head();
    EXPECT_STREQ(vors.step(1, first)->ident, "MVY");
    // A step past the end stops at the last record, and a step back past the start stops at the
    // first.
    EXPECT_STREQ(vors.step(5, first)->ident, "ACK");
    EXPECT_STREQ(vors.step(-3, vors.step(2, first))->ident, "HYA");
    EXPECT_EQ(vors.step(0, first), first);
}

TEST_F(NavaidTest, LookupOfADerivedPointMakesItOnceAndFindsItAgain) {
    const Angle radial = angleFromReal(90 * kUnitsPerDegree);
    NavRecord* plain = vors.lookup("ACK", 0, 0);
    ASSERT_STREQ(plain->ident, "ACK");
    // The ">" asks for a point 5 miles out on the 090 radial of ACK, made as a new record with
    // ACK's position and frequency.
    NavRecord* derived = vors.lookup(">ACK", 5, radial);
    ASSERT_NE(derived, nullptr);
    EXPECT_NE(derived, plain);
    EXPECT_STREQ(derived->ident, ">ACK");
    EXPECT_EQ(derived->pos, plain->pos);
    EXPECT_EQ(derived->offset, (PolarVector{radial, 5}));
    EXPECT_EQ(static_cast<RadioAid*>(derived)->frequency, "116.20");
    // A second lookup with the same offset finds the same record, so the database grows only once,
    // from 3 to 4.
    EXPECT_EQ(vors.lookup(">ACK", 5, radial), derived);
    EXPECT_EQ(vors.size(), 4);
    // An unknown base gives a copy of the ring head.
    NavRecord* other = vors.lookup(">ZZZ", 2, 0);
    // The ring head in file order is MVY, so an unknown base copies MVY under the name ">MVY".
    EXPECT_STREQ(other->ident, ">MVY");
}

TEST_F(NavaidTest, OffsetsOfAHeldPoint) {
    NavRecord* held = vors.lookup("HYA", 0, 0);
    // With one holder, setoffset must swap in a derived record instead of changing the base in
    // place.
    ++held->holders;
    NavRecord* base = held;
    vors.setoffset(held, 3, angleFromReal(45 * kUnitsPerDegree));
    ASSERT_NE(held, base);
    EXPECT_STREQ(held->ident, ">HYA");
    // The hold moves to the new record: it gains the holder and the base loses it.
    EXPECT_EQ(held->holders, 1);
    EXPECT_EQ(base->holders, 0);
    NavRecord* derived = held;
    vors.nudgeoffset(held, 2, true);  // 3.0 + 2 * 2 tenths
    // A derived point that is held once is changed in place, so the pointer stays the same.
    EXPECT_EQ(held, derived);
    EXPECT_FLOAT_EQ(held->offset.dist, 3.4f);
    vors.nudgeoffset(held, -3, false);  // 45 - 9 degrees
    EXPECT_NEAR(held->offset.dir / kUnitsPerDegree, 36.0, 1e-6);
    EXPECT_EQ(vors.size(), 4);
    // A zero offset swaps back to the base, which gets the hold again, and the derived record is
    // dropped.
    vors.setoffset(held, 0, 0);  // back to the base: the derived point goes
    EXPECT_EQ(held, base);
    EXPECT_EQ(base->holders, 1);
    EXPECT_EQ(vors.size(), 3);
}

TEST_F(NavaidTest, ASharedDerivedPointIsCopiedBeforeItChanges) {
    NavRecord* first = vors.lookup(">HYA", 2, 0);
    // With two holders, a change must not reach the other holder, so setoffset gives this caller a
    // copy and leaves one holder on the original.
    first->holders = 2;
    NavRecord* held = first;
    vors.setoffset(held, 4, 0);
    EXPECT_NE(held, first);
    EXPECT_FLOAT_EQ(first->offset.dist, 2.0f);
    EXPECT_FLOAT_EQ(held->offset.dist, 4.0f);
    EXPECT_EQ(first->holders, 1);
}

TEST_F(NavaidTest, NudgePositionMovesNorthAndWest) {
    NavRecord* held = vors.lookup("HYA", 0, 0);
    ++held->holders;
    vors.nudgeposition(held, 10, true);  // 100 x 0.6 arc-seconds north
    // A northward nudge becomes an offset of one mile at 000 from the base.
    EXPECT_NEAR(held->offset.dist, 1.0, 1e-3);
    EXPECT_NEAR(static_cast<int32_t>(held->offset.dir) / kUnitsPerDegree, 0.0, 0.01);
    vors.nudgeposition(held, -10, true);
    EXPECT_NEAR(held->offset.dist, 0.0, 1e-3);
    vors.nudgeposition(held, 10, false);
    // Nudging east-west by a positive count moves west, so the offset points at 270.
    EXPECT_NEAR(held->offset.dir / kUnitsPerDegree, 270.0, 0.1);
}

TEST_F(NavaidTest, SelectionLinesRoundTrip) {
    NavRecord* derived = vors.lookup(">ACK", 2.5f, 1000);
    derived->text = "  MY POINT";
    const std::string line = navaid::writeselection(derived, 3, 1.5);
    // The line holds the leading number, the identifier, the distance, the raw radial, the value,
    // a 0, and the text, whose leading blanks do not survive the round trip.
    EXPECT_EQ(line, "3 >ACK 2.5 1000 1.5 0 MY POINT");
    double value = 0;
    EXPECT_EQ(vors.readselection(line, value), derived);
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_EQ(derived->text, "MY POINT");
    EXPECT_EQ(vors.readselection("1 ACK 0 0 0 0", value), vors.lookup("ACK", 0, 0));
    // A line with fewer than all the numeric fields gives no record.
    EXPECT_EQ(vors.readselection("1 ACK", value), nullptr);
    EXPECT_EQ(vors.readselection("", value), nullptr);
}

TEST_F(NavaidTest, AUserPointSelectionGoesToTheImportOfTheKind) {
    double value = 0;
    // A "#" user point is read by a kind-specific import, which VorDb does not override, so the
    // base shows a message and returns null.
    EXPECT_EQ(vors.readselection("0 #001 0 0 0 2 100 41.6 -70.2 60 0 0", value), nullptr);
    EXPECT_EQ(host.messages, std::vector<std::string>{"aptimport in navaid"});
}

// A kind that overrides nothing but info shows the base messages once each.
class BareKind : public navaid {
  public:
    // Only info is overridden, so dup, drop and lookup fall through to the base versions.
    std::string info(NavRecord*) override { return {}; }
    // linkRead puts the record on the ring the same way the file reader does.
    void add(NavRecord* r) { linkRead(r); }
};

TEST_F(NavaidTest, BaseOperationsShowTheirMessagesTheFirstTime) {
    BareKind bare;
    auto* record = new NavRecord;
    record->setIdent("X");
    bare.add(record);
    EXPECT_EQ(bare.dup(record), nullptr);
    EXPECT_EQ(bare.dup(record), nullptr);
    bare.drop(record);
    bare.drop(record);
    EXPECT_EQ(bare.lookup(">X", 1, 0), nullptr);
    Sortable plain;
    RingLink a;
    RingLink b;
    EXPECT_FALSE(plain.weedtest(&a));
    plain.weedtest(&a);
    // The base sortcompare orders by address, and the base weedtest keeps nothing out.
    EXPECT_EQ(plain.sortcompare(&a, &b), &a < &b);
    plain.sortcompare(&a, &b);
    // Each operation was called twice, yet each message appears only once, in the order of the
    // first calls.
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"virtual dup", "virtual drop", "virtual weedtest",
                                        "virtual sort compare"}));
}

}  // namespace
}  // namespace corvan
