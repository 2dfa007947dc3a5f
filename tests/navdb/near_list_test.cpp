/*
 * Tests NearList, which groups ring entries by their proximity into hot, warm and cold rings and
 * tracks the nearest entry. regroup(warm limit, hot limit) assigns every entry by distance, update
 * moves entries between groups as their distances change and then picks the nearest, and the
 * nearest stays null until an update has run. TestList takes its distances from fields the test
 * sets by hand, so group moves can be driven directly. The marker tests run the same machinery
 * through MarkerList, and check that a missing marker file shows a message and records exit code
 * 0.
 */
#include "navdb/near_list.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "navdb/marker_list.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

// Entries at distances the test sets by hand.
struct Entry : RingLink {
    // The distance proximity returns for this entry, set by the test.
    double miles = 0;
};

class TestList : public NearList {
  public:
    explicit TestList(std::vector<Entry>& entries) {
        for (Entry& e : entries) {
            addEntry(&e);
        }
    }
    // The entries belong to the test's vector, so takeAll runs while they still exist.
    ~TestList() override { takeAll(); }
    double proximity(RingLink* e) override { return static_cast<Entry*>(e)->miles; }
    using NearList::removeEntry;
};

int groupOf(const RingLink* head, const RingLink* e) {
    int found = 0;
    // Counts how often e appears on the ring from head; 1 means it is on that ring exactly once.
    ring::forEach(const_cast<RingLink*>(head), [&](RingLink* x) { found += x == e; });
    return found;
}

class NearListTest : public test::NavdbTest {};

TEST_F(NearListTest, RegroupPutsEveryEntryInOneGroupByDistance) {
    std::vector<Entry> entries(6);
    const double miles[] = {0.5, 9.9, 10.0, 99.9, 100.0, 500.0};
    // With regroup(100, 10), under 10 is hot, 10 up to under 100 is warm, and 100 or more is cold,
    // so 9.9 and 10.0 fall on opposite sides.
    const int groups[] = {1, 1, 2, 2, 3, 3};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].miles = miles[i];
    }
    TestList list(entries);
    list.regroup(100, 10);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].flag, groups[i]) << miles[i];
        const RingLink* head = groups[i] == 1   ? list.hot()
                               : groups[i] == 2 ? list.warm()
                                                : list.cold();
        EXPECT_EQ(groupOf(head, &entries[i]), 1) << miles[i];
    }
    // regroup alone does not choose a nearest.
    EXPECT_EQ(list.nearest(), nullptr);
    list.update();
    EXPECT_EQ(list.nearest(), &entries[0]);
}

TEST_F(NearListTest, EntriesMoveBetweenGroupsAsTheyDrift) {
    std::vector<Entry> entries(3);
    entries[0].miles = 50;   // warm
    entries[1].miles = 150;  // cold
    entries[2].miles = 5;    // hot
    TestList list(entries);
    list.regroup(100, 10);
    entries[0].miles = 120;  // drifts beyond the warm limit
    entries[1].miles = 8;    // comes near
    entries[2].miles = 20;   // leaves the hot group
    list.update();
    EXPECT_EQ(entries[0].flag, NearList::kCold);
    EXPECT_EQ(entries[2].flag, NearList::kWarm);
    // After one update the entry that came near has left the cold group but may not be hot yet;
    // the second update makes it hot.
    EXPECT_NE(entries[1].flag, NearList::kCold);
    list.update();
    EXPECT_EQ(entries[1].flag, NearList::kHot);
    EXPECT_EQ(list.nearest(), &entries[1]);
}

TEST_F(NearListTest, AnEmptyListHasNoNearest) {
    std::vector<Entry> none;
    TestList list(none);
    list.regroup(100, 10);
    list.update();
    EXPECT_EQ(list.nearest(), nullptr);
}

TEST_F(NearListTest, RemovingTheNearestLeavesNoneUntilTheNextUpdate) {
    std::vector<Entry> entries(2);
    entries[0].miles = 1;
    entries[1].miles = 2;
    TestList list(entries);
    list.regroup(100, 10);
    list.update();
    ASSERT_EQ(list.nearest(), &entries[0]);
    EXPECT_TRUE(list.removeEntry(&entries[0]));
    EXPECT_EQ(list.nearest(), nullptr);
    list.update();
    EXPECT_EQ(list.nearest(), &entries[1]);
}

TEST_F(NearListTest, AdaptiveHotLimitFollowsTheNearest) {
    std::vector<Entry> entries(2);
    entries[0].miles = 30;
    entries[1].miles = 60;
    TestList list(entries);
    list.adaptive = true;
    // Neither 30 nor 60 is under the hot limit of 10.
    list.regroup(100, 10);  // both warm, none hot
    list.update();
    EXPECT_EQ(list.nearest(), &entries[0]);
    // With adaptive on and the nearest at 30, the update raises the hot limit to 40.
    EXPECT_DOUBLE_EQ(list.hotlimit(), 40);
}

TEST_F(NearListTest, TheBaseProximityShowsItsMessageOnce) {
    NearList bare;
    RingLink e;
    // The base proximity returns 0 and shows its message only on the first call.
    EXPECT_EQ(bare.proximity(&e), 0);
    bare.proximity(&e);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Proximal distance missing"});
}

TEST_F(NearListTest, MarkerBitsOfTheNearestMarker) {
    MarkerList markers(test::fixtureFolder());
    // The fixture marker file holds three markers.
    EXPECT_EQ(markers.size(), 3);
    EXPECT_EQ(markers.header(), "MARKER      3 RECORDS 2013.10 - 2013.11");
    const GeoPoint outer = pointFromDegrees(41 + 35 / 60.0, -70 - 10 / 60.0);
    markers.reference = outer;
    markers.regroup(100, 10);
    EXPECT_EQ(markers.markerbits(outer), outerMarkerBit);
    const GeoPoint middle = pointFromDegrees(41 + 39 / 60.0, -70 - 15 / 60.0);
    EXPECT_EQ(markers.markerbits(middle), middleMarkerBit);
    const GeoPoint inner = pointFromDegrees(41 + 39.5 / 60.0, -70 - 15.5 / 60.0);
    EXPECT_EQ(markers.markerbits(inner), innerMarkerBit);
    // 0.31 NM south of the outer marker is too far; 0.29 NM is not.
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41 + 35 / 60.0 - 0.31 / 60, -70 - 10 / 60.0)), 0);
    // Together with the case above, this puts the edge of a marker's reach between 0.29 and 0.31
    // miles.
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41 + 35 / 60.0 - 0.29 / 60, -70 - 10 / 60.0)),
              outerMarkerBit);
}

TEST_F(NearListTest, MissingMarkerFileEndsTheProgram) {
    // Only the scratch copy is changed, so the shared fixtures stay whole.
    std::filesystem::remove(scratch() / "marker.lst");
    MarkerList markers(scratch());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Marker.lst wrong version"});
    // The exit code is recorded by the hook, and the program keeps running.
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    // A list that failed to load reports no marker bits.
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41, -70)), 0);
}

}  // namespace
}  // namespace corvan
