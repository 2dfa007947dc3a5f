/*
 * Loads the VOR, NDB, fix and ILS databases from the fixture folder and checks the info text each
 * one builds for a record. It also checks that ILS courses are stored as true courses, worked out
 * from the magnetic course and the variation. The ILS database's approach record is placed on a
 * runway with setapproach and then used by the marker, info and range-sorting calls. Further tests
 * check that a cut-off ILS file keeps the records read before the bad line. They also check that
 * each database built over an empty folder reports its message and exit code through the NavdbTest
 * fixture's host and exitCodes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "navdb/airport_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/morse.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

using test::fixtureFolder;

class RadioAidsTest : public test::NavdbTest {};

TEST_F(RadioAidsTest, VorInfoWithMorseCityAndState) {
    VorDb vors(fixtureFolder());
    NavRecord* ack = vors.lookup("ACK", 0, 0);
    const std::string expected = "VOR - ACK  " + morsetext("ACK") +
                                 "\r\nVORTC\r\n116.20 Mhz\r\nNAME:  NANTUCKET\r\n"
                                 "CITY:  NANTUCKET\r\nSTATE: MASSACHUSETTS";
    EXPECT_EQ(vors.info(ack), expected);
    EXPECT_EQ(vors.info(ack), expected);  // the state stays converted
    // The underscore in HYA's city is printed as it stands in the file.
    EXPECT_NE(vors.info(vors.lookup("HYA", 0, 0)).find("CITY:  HYANNIS_PORT\r\nSTATE: NEW YORK"),
              std::string::npos);
    EXPECT_NE(vors.info(vors.lookup("MVY", 0, 0)).find("STATE: XX"), std::string::npos);
}

TEST_F(RadioAidsTest, NdbAndFixInfo) {
    NdbDb ndbs(fixtureFolder());
    // The header gives the record count and the two periods the file names.
    EXPECT_EQ(ndbs.header(), "NDB         1 RECORDS 2013.10 - 2013.11");
    EXPECT_EQ(ndbs.info(ndbs.lookup("LQ", 0, 0)),
              "NDB - LQ  " + morsetext("LQ") +
                  "\r\nNDB\r\n386 Khz\r\nNAME:  FALMOUTH\r\nCITY:  FALMOUTH\r\n"
                  "STATE: MASSACHUSETTS");
    FixDb fixes(fixtureFolder());
    EXPECT_EQ(fixes.size(), 2);
    EXPECT_EQ(fixes.info(fixes.lookup("GROGG", 0, 0)),
              "Fix - GROGG\r\nGROGG\r\n0 Mhz\r\nSTATE: MASSACHUSETTS");
    // PVD is 41 degrees 43 minutes north, 71 degrees 25 minutes west; west longitudes are
    // negative.
    EXPECT_EQ(fixes.lookup("PVD", 0, 0)->pos, pointFromDegrees(41 + 43 / 60.0, -(71 + 25 / 60.0)));
}

TEST_F(RadioAidsTest, IlsCoursesAreTrueFromMagneticWithTheVariation) {
    IlsDb ils(fixtureFolder());
    EXPECT_EQ(ils.size(), 3);
    auto* west = static_cast<Ils*>(ils.lookup("IBCU", 0, 0));
    auto* east = static_cast<Ils*>(ils.lookup("IXYZ", 0, 0));
    // The true course is the magnetic course minus the variation. A westerly 10 degrees is stored
    // as +1820 short units, so 100 magnetic gives about 90 true. The easterly variation is stored
    // as -1820, so IXYZ gives about 110.
    EXPECT_EQ(west->course, static_cast<ShortAngle>(100 * kShortUnitsPerDegree - 1820));
    EXPECT_NEAR(west->course / kShortUnitsPerDegree, 90.0, 0.01);
    EXPECT_NEAR(east->course / kShortUnitsPerDegree, 110.0, 0.01);
    EXPECT_EQ(west->variation, 1820);
    EXPECT_EQ(east->variation, -1820);
    EXPECT_EQ(west->glide, static_cast<ShortAngle>(3 * kShortUnitsPerDegree));
    EXPECT_EQ(west->gsvalue, 45);
    // The glide slope antenna is at 41-40-20N 70-16-50W, built from degrees, minutes and seconds.
    EXPECT_EQ(west->gspos,
              pointFromDegrees(41 + 40 / 60.0 + 20 / 3600.0, -(70 + 16 / 60.0 + 50 / 3600.0)));
    // Without a glide slope the next word is the name.
    EXPECT_EQ(east->glide, 0);
    EXPECT_EQ(east->gsvalue, 0);
    EXPECT_EQ(east->name, "LOC_ONLY");
    EXPECT_EQ(east->city, "HYANNIS");
    EXPECT_EQ(ils.info(west), "ILS - IBCU  " + morsetext("IBCU") +
                                  "\r\nARPT: HYA\r\n110.50 Mhz\r\nNAME:  BARNSTABLE\r\n"
                                  "CITY:  BARNSTABLE\r\nSTATE: NEW YORK");
}

TEST_F(RadioAidsTest, TheApproachRecordFliesAnyRunwayLikeAnIls) {
    AirportDb airports(fixtureFolder());
    IlsDb ils(fixtureFolder());
    Ils* approach = ils.approachrecord();
    ASSERT_NE(approach, nullptr);
    EXPECT_EQ(ils.head(), approach);
    // Before setapproach is called, the approach record sits at 0.1 degrees north on longitude 0.
    EXPECT_EQ(approach->pos, pointFromDegrees(0.1, 0));
    auto* hya = static_cast<Airport*>(airports.lookup("KHYA", 0, 0));
    const Runway& r06 = *hya->firstRunway();
    ils.setapproach(r06, 3.0, 50);
    EXPECT_STREQ(approach->ident, "*06");
    EXPECT_EQ(approach->pos, r06.pos);
    // The runway keeps its heading in the upper 16 bits of a wider angle, so shifting right by 16
    // gives the ShortAngle course.
    EXPECT_EQ(approach->course, static_cast<ShortAngle>(r06.heading >> 16));
    EXPECT_EQ(approach->gsvalue, 54);
    // 3 degrees at about 182 short units per degree gives 546.
    EXPECT_EQ(approach->glide, 546);
    // 50 ft on a 3 degree path lies 954 ft beyond the runway end.
    EXPECT_NEAR(distance(approach->gspos, r06.pos) * 6076.1155, 954.0, 2.0);
    // approachmarkers gives 1, 2 or 4 for markers 0, 1 and 2, and 0 for a point far from all of
    // them.
    EXPECT_EQ(ils.approachmarkers(ils.approachMarker(1)), 2);
    EXPECT_EQ(ils.approachmarkers(ils.approachMarker(0)), 1);
    EXPECT_EQ(ils.approachmarkers(ils.approachMarker(2)), 4);
    EXPECT_EQ(ils.approachmarkers(pointFromDegrees(41.7, -70.0)), 0);
    const double to1000ft = distance(ils.approachMarker(2), approach->gspos) * 6076.1155;
    // Marker 2 lies where the path is 1000 ft up, about 19081 ft from the glide slope point.
    EXPECT_NEAR(to1000ft, 1000 / std::tan(3.0 * 3.14159265358979 / 180), 30);
    EXPECT_EQ(ils.info(approach), "Nearest Runway:\n" + airports.info(hya));
    // The approach record sorts before every real ILS.
    EXPECT_EQ(ils.sortbyrange(pointFromDegrees(41.66, -70.27), 50), approach);
}

TEST_F(RadioAidsTest, AShortFileKeepsTheRecordsRead) {
    // The second line stops after its latitude, so IXYZ is not kept.
    writeFile("ilsfile.lst",
              "IBCU HYA 100 10W 110.50 41-39-50N 70-16-40W 3 41-40-20N 70-16-50W 45 A B MA\n"
              "IXYZ HYA 100 10E 109.10 41-39-50N\n"
              "# 1 5 FROM 2013.10 TO 2013.11\n");
    IlsDb ils(scratch());
    EXPECT_EQ(ils.size(), 2);  // one ILS and the approach record
    EXPECT_NE(ils.approachrecord(), nullptr);
    // A short file records no exit code.
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(RadioAidsTest, MissingFilesEndTheProgramWithTheirMessages) {
    // The folder exists but holds none of the list files.
    const std::filesystem::path empty = scratch() / "none";
    std::filesystem::create_directories(empty);
    { VorDb db(empty); }
    { NdbDb db(empty); }
    { FixDb db(empty); }
    { IlsDb db(empty); }
    // The databases are built one after another, each in its own block, so the messages come in
    // that order.
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Vor.lst wrong version", "Ndb.lst wrong version",
                                        "Fix.lst wrong version", "Ils.lst wrong version"}));
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace corvan
