/*
 * Loads every reader against the demo database under resources/faadata and checks its record
 * counts, header lines and some Barnstable data. The fixture from the support header catches any
 * message or program exit, so the empty checks on host.messages and exitCodes show that each file
 * read cleanly. The second test goes from a position to the nearest runway, then to the airport's
 * runway ring, then to two ILS records by identifier. It then regroups a marker list around the
 * field and asks which marker bits light at two points.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

// The demo database shipped in resources/faadata loads cleanly with the readers.
class DemoDatabaseTest : public test::NavdbTest {
  protected:
    static std::filesystem::path folder() {
        // CORVAN_SOURCE_DIR makes the path independent of the folder the test binary runs from.
        return std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata";
    }
};

TEST_F(DemoDatabaseTest, EveryFileLoadsWithItsFullCount) {
    AirportDb airports(folder());
    VorDb vors(folder());
    NdbDb ndbs(folder());
    IlsDb ils(folder());
    FixDb fixes(folder());
    MarkerList markers(folder());
    AirwayDb airways(folder());
    // Any failed read shows a message or calls the database exit hook, and the fixture records
    // both, so these must stay empty.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(exitCodes.empty());
    // The header line is kept exactly as it is in the file, counts and validity dates included.
    EXPECT_EQ(airports.header(), "APT       121,    254 19-SEP-2013 - 17-OCT-2013");
    // 121 airports come from the file, and the database adds one more record.
    EXPECT_EQ(airports.size(), 121 + 1);  // and the nearest-airport record
    // The runway count matches the 254 given in the header.
    EXPECT_EQ(airports.runwayCount(), 254);
    EXPECT_EQ(vors.size(), 5);
    EXPECT_EQ(vors.header(), "VOR         5 RECORDS 19-SEP-2013 - 17-OCT-2013");
    EXPECT_EQ(ndbs.size(), 17);
    EXPECT_EQ(ils.size(), 21 + 1);  // and the approach record
    EXPECT_EQ(fixes.size(), 576);
    EXPECT_EQ(markers.size(), 22);
    EXPECT_EQ(airways.size(), 148);
}

TEST_F(DemoDatabaseTest, BarnstableWithItsRunwaysAndIls) {
    AirportDb airports(folder());
    IlsDb ils(folder());
    const GeoPoint field = pointFromDegrees(41.669, -70.280);
    // With nothing nearer, the runway found from a point by the field belongs to Barnstable.
    Runway* runway = airports.nearestrunway(field, 100, 10);
    ASSERT_NE(runway, nullptr);
    Airport* hya = runway->airport;
    EXPECT_STREQ(hya->ident, "KHYA");
    std::vector<std::string> names;
    // The runways hang on a ring owned by the airport, and forEach visits them in ring order.
    ring::forEach(hya->runways,
                  [&](RingLink* e) { names.push_back(static_cast<Runway*>(e)->name); });
    EXPECT_EQ(names, (std::vector<std::string>{"06", "15", "24", "33"}));
    // The ring head is the first runway in that order, "06".
    const auto* r06 = static_cast<Runway*>(hya->runways);
    EXPECT_EQ(r06->e3, 407);  // displaced threshold, feet
    EXPECT_EQ(r06->e1, 55);
    // lookup with a zero distance and radial finds the record itself and derives no point from it.
    auto* ibcu = static_cast<Ils*>(ils.lookup("IBCU", 0, 0));
    ASSERT_STREQ(ibcu->ident, "IBCU");
    EXPECT_EQ(ibcu->airport, "HYA");
    EXPECT_NEAR(ibcu->course / kShortUnitsPerDegree, 139.9, 0.05);
    EXPECT_EQ(ibcu->glide, static_cast<ShortAngle>(3 * kShortUnitsPerDegree));
    auto* ihya = static_cast<Ils*>(ils.lookup("IHYA", 0, 0));
    // The course is read unsigned so that a course past 180 degrees, such as 229.7, is not read as
    // negative.
    EXPECT_NEAR(static_cast<uint16_t>(ihya->course) / kShortUnitsPerDegree, 229.7, 0.05);
    // Following the pattern round runway 24, the markers of its ILS light.
    MarkerList markers(folder());
    // markerbits measures against the groups that regroup built around this reference, so both
    // steps must come before it.
    markers.reference = field;
    markers.regroup(100, 10);
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41.68052500, -70.25763100)), 2);  // MM 24
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41.71593300, -70.20282200)), 4);  // OM 24
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace corvan
