/*
 * Checks AirwayDb against the fixture airway file and against scratch files: how each point links
 * to the point before it on the same airway, how a range sort measures a point's segment, and the
 * messages for a missing file or a missing trailer. point() walks the ring from the head and
 * returns the first record whose text matches. When nothing matches, it records a failure and
 * returns the absent member, so the test can go on without a null.
 */
#include "navdb/airway_db.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

class AirwayDbTest : public test::NavdbTest {
  protected:
    AirwayPoint* point(const char* text) {
        AirwayPoint* found = nullptr;
        ring::forEach(airways.head(), [&](RingLink* e) {
            auto* p = static_cast<AirwayPoint*>(e);
            if (p->text == text && found == nullptr) {
                found = p;
            }
        });
        if (found == nullptr) {
            ADD_FAILURE() << "no airway point " << text;
            return &absent;
        }
        return found;
    }
    AirwayPoint absent;
    AirwayDb airways{test::fixtureFolder()};
};

TEST_F(AirwayDbTest, PointsChainPerAirwayInFileOrder) {
    EXPECT_EQ(airways.size(), 5);
    EXPECT_EQ(airways.header(), "FIX         5 RECORDS 2013.10 - 2013.11");
    AirwayPoint* grogg = point("GROGG");
    ASSERT_NE(grogg, nullptr);
    EXPECT_STREQ(grogg->ident, "V141");
    ASSERT_NE(grogg->previous, nullptr);
    EXPECT_EQ(grogg->previous->text, "ACK");
    EXPECT_EQ(point("ACK")->previous, nullptr);
    EXPECT_EQ(point("MVY")->previous, nullptr);  // a new name starts a new airway
    // seglength is the distance back to the previous point, and seglength2 is its square as a
    // float.
    EXPECT_NEAR(grogg->seglength, distance(grogg->pos, point("ACK")->pos), 1e-9);
    EXPECT_FLOAT_EQ(grogg->seglength2, static_cast<float>(grogg->seglength * grogg->seglength));
    EXPECT_EQ(grogg->code1, 'L');
    EXPECT_DOUBLE_EQ(grogg->value, 2);
}

TEST_F(AirwayDbTest, SortMeasuresToTheSegment) {
    AirwayPoint* grogg = point("GROGG");
    const GeoPoint ack = point("ACK")->pos;
    const GeoPoint g = grogg->pos;
    // Beyond either end: the distance to that end.
    GeoPoint beyond = g;
    move(beyond, {vectorto(ack, g).dir, 5});
    GeoPoint before = ack;
    move(before, {vectorto(g, ack).dir, 5});
    // Beside the middle: the perpendicular distance.
    GeoPoint middle = ack;
    move(middle, {vectorto(ack, g).dir, static_cast<float>(grogg->seglength / 2)});
    move(middle, {vectorto(ack, g).dir + 0x40000000u, 3});
    struct Case {
        GeoPoint where;
        double expected;
    };
    const Case cases[] = {{beyond, 5}, {before, 5}, {middle, 3}};
    for (const Case& c : cases) {
        airways.sortbyrange(c.where, 1000);
        EXPECT_NEAR(grogg->dist, c.expected, 0.05);
    }
    // The first point of an airway measures to itself only.
    airways.sortbyrange(middle, 1000);
    EXPECT_NEAR(point("ACK")->dist, distance(middle, ack), 1e-4);
}

TEST_F(AirwayDbTest, MissingFileAndMissingTrailerHaveTheirMessages) {
    // The first load finds no file. The second finds a line but no trailer. Each reports its
    // message and asks for exit code 0, which the fixture records.
    std::filesystem::remove(scratch() / "awyfile.lst");
    { AirwayDb missing(scratch()); }
    writeFile("awyfile.lst", "V1 1 L 0 0 41-00-00N 70-00-00W A\n");
    { AirwayDb noTrailer(scratch()); }
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Could not find awyfile.lst", "Fix.lst wrong version"}));
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace corvan
