/*
 * End-to-end tests of buildDatabase: small apt, nav, fix and awy data files, two of them
 * gzip-compressed, are built into an output folder, and the program's own database readers load
 * the result. The checks compare loaded sizes with the summary counts, read back individual
 * airports, runways, aids, ILS, markers and airways, and cover the region filter, the cycle
 * options and missing or truncated input. Each test writes its own sample through the BuildTest
 * fixture.
 */
#include "tools/navdb-build/navdb_build.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/tools/navdb_build_test_support.hpp"

namespace corvan::navbuild {
namespace {

// Four airports are usable: KHYA with two runway rows (four ends), a heliport, a seaplane base
// whose water row has two ends, and MA03 with one older-style runway row; MA04 has no runways, and
// the short airport row and the "100 bad" row lack words, so all three are skipped.
const char* const kAptDat =
    "I\n"
    "1000 Version - data cycle 2013.10, build 1. Copyright 2013, Test.\n"
    "\n"
    "1      55 1 0 KHYA Barnstable Muni, Hyannis%#\n"
    "100   46.02   1   0 0.00 0 3 0 06   41.66459945 -070.28277452  124.05   88.09 3  0 0 1 "
    "24   41.67422276 -070.26758005    0.00    0.00 3  8 0 0\n"
    "100   46.02   1   0 0.00 0 3 0 15   41.67478987 -070.29191149    0.00    0.00 2  8 0 0 "
    "33   41.66377368 -070.27948392   46.02    0.00 1  0 0 0\n"
    "1300 41.66 -70.28 90 gate jets Gate_1\n"
    "17      10 0 0 MA01 Hospital Heliport\n"
    "102 H1   41.70000000 -070.30000000  90.00   20.00   20.00   1 0   0 0.00 0\n"
    "16       0 0 0 MA02 Lake Seaplane Base\n"
    "101 50.00 1 18 41.60000000 -070.40000000 36 41.61000000 -070.40000000\n"
    "1      20 0 0 MA03 Old Field\n"
    "10  41.50000000 -070.50000000 09x  90.00  3000 100.200 0.0  75 111111 03 0 0 0.25 0 "
    "0300.0300\n"
    "1      20 0 0 MA04 No Runways Here\n"
    "1      20 0\n"
    "100 bad\n"
    "99\n";

// Two VORs, one NDB, two ILS idents (IBCU with localizer and glide slope, IHYA with a localizer
// only) and three markers; the DME row is dropped as not kept and the "3 bad" row as damaged.
const char* const kNavDat =
    "I\n"
    "810 Version - data cycle 2013.10, build 1. Copyright 2013, Test.\n"
    "\n"
    "3  41.28188889 -070.02672222     99 11620 130  -15.0 ACK  NANTUCKET VOR-DME\n"
    "3  45.00000000 -070.00000000     99 11000 130   -5.0 FAR  FAR AWAY VORTAC\n"
    "2  41.72000000 -070.20000000      0   342  25    0.0 HY   BOGEY NDB\n"
    "4  41.66313100 -070.27876700     40 10895  18     139.901 IBCU KHYA 15  ILS-cat-I\n"
    "6  41.67317500 -070.28846700     43 10895  10  300139.879 IBCU KHYA 15  GS\n"
    "5  41.66405000 -070.28363300     43 10915  18     229.686 IHYA KHYA 24  LOC\n"
    "7  41.71593300 -070.20282200     55     0   0     229.707 ---- KHYA 24  OM\n"
    "8  41.68052500 -070.25763100     55     0   0     229.707 ---- KHYA 24  MM\n"
    "9  41.67000000 -070.26000000     55     0   0     229.707 ---- KHYA 24  IM\n"
    "12 41.28188889 -070.02672222     99 11620 130  0.0 ACK  NANTUCKET DME\n"
    "3  bad\n"
    "99\n";

const char* const kFixDat =
    "I\n600 Version - data cycle 2013.10\n\n"
    " 41.46554600  -70.14331100 GROGG\n"
    " 41.50000000  -70.20000000 HYANN\n"
    "99\n";

// V141 given out of order and reversed; V2 shares one segment with V141.
const char* const kAwyDat =
    "I\n640 Version - data cycle 2013.10\n\n"
    "GROGG  41.465546 -070.143311 HYANN  41.500000 -070.200000 1 017 180 V141-V2\n"
    "GROGG  41.465546 -070.143311 ACK    41.281844 -070.026681 1 017 180 V141\n"
    "99\n";

class NavdbBuildTest : public test::BuildTest {
  protected:
    // Two files are written plain and two gzip-compressed under a .gz name, so both kinds of input
    // are read in one build.
    void writeSample() {
        writePlain("apt.dat", kAptDat);
        writeGzip("nav.dat", kNavDat);
        writePlain("fix.dat", kFixDat);
        writeGzip("awy.dat", kAwyDat);
    }
    BuildOptions options() const {
        BuildOptions o;
        o.from = folder / "in";
        o.to = folder / "out";
        return o;
    }
};

TEST_F(NavdbBuildTest, WhatIsWrittenLoadsWithTheCountsPrinted) {
    writeSample();
    BuildSummary summary;
    std::string error;
    ASSERT_TRUE(buildDatabase(options(), summary, error)) << error;
    const std::filesystem::path out = folder / "out";
    AirportDb airports(out);
    VorDb vors(out);
    NdbDb ndbs(out);
    IlsDb ils(out);
    FixDb fixes(out);
    MarkerList markers(out);
    AirwayDb airways(out);
    // The readers sent no message through the fake host and never called the exit hook while
    // loading.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(summary.records["aptfile.lst"], 4);
    EXPECT_EQ(airports.size(), summary.records["aptfile.lst"] + 1);
    EXPECT_EQ(airports.runwayCount(), summary.runways);
    // 4 ends at KHYA, 1 helipad, 2 water ends and 2 at MA03 make the 9 runway lines.
    EXPECT_EQ(summary.runways, 4 + 1 + 2 + 2);
    EXPECT_EQ(vors.size(), summary.records["vorfile.lst"]);
    EXPECT_EQ(vors.size(), 2);
    EXPECT_EQ(ndbs.size(), summary.records["ndbfile.lst"]);
    EXPECT_EQ(ils.size(), summary.records["ilsfile.lst"] + 1);
    EXPECT_EQ(fixes.size(), summary.records["fixfile.lst"]);
    EXPECT_EQ(markers.size(), summary.records["marker.lst"]);
    EXPECT_EQ(markers.size(), 3);
    EXPECT_EQ(airways.size(), summary.records["awyfile.lst"]);
    // V141 has three points and V2 two, the shared GROGG–HYANN row counting once for each airway.
    EXPECT_EQ(airways.size(), 3 + 2);
    // The validity dates follow from the cycle 2013.10 in the input headers, as AiracCycleTest
    // checks.
    EXPECT_EQ(vors.header(), "VOR         2 RECORDS 19-SEP-2013 - 17-OCT-2013");
    EXPECT_EQ(summary.skipped["apt.dat: airport without runways or helipads"], 1);
    EXPECT_EQ(summary.skipped["apt.dat: airport row with missing words"], 1);
    EXPECT_EQ(summary.skipped["apt.dat: runway row with missing words"], 1);
    EXPECT_EQ(summary.skipped["nav.dat: DME (not kept)"], 1);
    EXPECT_EQ(summary.skipped["nav.dat: row with missing or bad words"], 1);
    const std::string text = summaryText(summary);
    EXPECT_NE(text.find("aptfile.lst         4 records, 9 runway lines"), std::string::npos)
        << text;
}

TEST_F(NavdbBuildTest, AirportsRunwaysAndRemarks) {
    writeSample();
    BuildSummary summary;
    std::string error;
    ASSERT_TRUE(buildDatabase(options(), summary, error)) << error;
    AirportDb airports(folder / "out");
    auto* hya = static_cast<Airport*>(airports.lookup("KHYA", 0, 0));
    ASSERT_STREQ(hya->ident, "KHYA");
    // The name gets AIRPORT and TOWER in front, and comma, space, '%' and '#' become '_':
    // "Barnstable Muni, Hyannis%#" gives BARNSTABLE_MUNI__HYANNIS__.
    EXPECT_EQ(hya->name, "AIRPORT,TOWER,BARNSTABLE_MUNI__HYANNIS__");
    const std::string info = airports.info(hya);
    // The info text turns the underscores back into spaces.
    EXPECT_NE(info.find("KHYA ~ TOWER, AIRPORT ~ BARNSTABLE MUNI  HYANNIS  "), std::string::npos)
        << info;
    EXPECT_NE(info.find("\r\nFIELD ELEVATION FT: 55"), std::string::npos) << info;
    EXPECT_NE(info.find("\r\nRUNWAY SURFACE: 06/24 ASPHALT"), std::string::npos) << info;
    EXPECT_NE(info.find("\r\nRUNWAY EDGE LIGHTS: 15/33 HIGH"), std::string::npos) << info;
    struct Expected {
        const char* name;
        int heading;
        int length;
        int displaced;
        int cls;
    };
    // Width 46.02 m is 151 ft, 06's displaced threshold of 124.05 m is 407 ft and 33's 46.02 m is
    // 151 ft; lengths get 2 ft of slack.
    const Expected expected[] = {{"06", 50, 5425, 407, 8},
                                 {"15", 140, 5252, 0, 5},
                                 {"24", 230, 5425, 0, 8},
                                 {"33", 320, 5252, 151, 1}};
    // Ends are linked through next in the order 06, 15, 24, 33.
    const Runway* r = hya->firstRunway();
    for (const Expected& e : expected) {
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name, e.name);
        EXPECT_EQ(r->heading, angleFromReal(e.heading * kUnitsPerDegree)) << e.name;
        EXPECT_NEAR(r->length, e.length, 2) << e.name;
        EXPECT_EQ(r->width, 151) << e.name;
        EXPECT_EQ(r->e3, e.displaced) << e.name;
        EXPECT_EQ(r->e1, 55) << e.name;
        EXPECT_EQ(r->code, 'A');
        EXPECT_EQ(r->cls, e.cls) << e.name;
        r = static_cast<const Runway*>(r->next);
    }
    // The first runway's position is the 06 end of its row, 41.66459945, -70.28277452, in degrees,
    // minutes and seconds.
    EXPECT_EQ(hya->firstRunway()->pos, parsepos("41-39-52.55802N", "70-16-57.98827W"));
    auto* heli = static_cast<Airport*>(airports.lookup("MA01", 0, 0));
    EXPECT_EQ(heli->name.substr(0, 9), "HELIPORT,");
    EXPECT_STREQ(heli->firstRunway()->name, "H1");
    EXPECT_EQ(heli->firstRunway()->heading, angleFromReal(90 * kUnitsPerDegree));
    auto* water = static_cast<Airport*>(airports.lookup("MA02", 0, 0));
    EXPECT_EQ(water->firstRunway()->code, 'W');
    auto* old = static_cast<Airport*>(airports.lookup("MA03", 0, 0));
    // MA03's older row gives both ends from one line: 09 of 3000 ft, with 100.200 split into
    // displaced thresholds of 100 for 09 and 200 for 27.
    const Runway* r09 = old->firstRunway();
    EXPECT_STREQ(r09->name, "09");
    EXPECT_EQ(r09->e3, 100);
    EXPECT_NEAR(r09->length, 3000, 2);
    EXPECT_STREQ(static_cast<const Runway*>(r09->next)->name, "27");
    EXPECT_EQ(static_cast<const Runway*>(r09->next)->e3, 200);
}

TEST_F(NavdbBuildTest, AidsIlsMarkersAndAirways) {
    writeSample();
    BuildSummary summary;
    std::string error;
    ASSERT_TRUE(buildDatabase(options(), summary, error)) << error;
    const std::filesystem::path out = folder / "out";
    VorDb vors(out);
    auto* ack = static_cast<RadioAid*>(vors.lookup("ACK", 0, 0));
    // Frequency 11620 is printed as 116.20, while the NDB's 342 stays as written.
    EXPECT_EQ(ack->frequency, "116.20");
    // Types are cut to five letters: VOR-DME gives VORDM and VORTAC gives VORTC.
    EXPECT_EQ(ack->type, "VORDM");
    EXPECT_EQ(ack->name, "NANTUCKET");
    EXPECT_EQ(static_cast<RadioAid*>(vors.lookup("FAR", 0, 0))->type, "VORTC");
    NdbDb ndbs(out);
    auto* hy = static_cast<RadioAid*>(ndbs.lookup("HY", 0, 0));
    EXPECT_EQ(hy->frequency, "342");
    EXPECT_EQ(hy->name, "BOGEY");
    IlsDb ils(out);
    auto* ibcu = static_cast<Ils*>(ils.lookup("IBCU", 0, 0));
    // Airport KHYA is stored as HYA.
    EXPECT_EQ(ibcu->airport, "HYA");
    EXPECT_EQ(ibcu->name, "KHYA_RWY_15");
    EXPECT_NEAR(ibcu->course / kShortUnitsPerDegree, 139.901, 0.02);
    EXPECT_EQ(ibcu->variation, static_cast<ShortAngle>(15 * kShortUnitsPerDegree));
    // Only IBCU has a glide slope row, so it gets a 3° glide while the localizer-only IHYA below
    // has 0.
    EXPECT_EQ(ibcu->glide, static_cast<ShortAngle>(3 * kShortUnitsPerDegree));
    EXPECT_EQ(ibcu->gsvalue, 43);
    // The glide slope position is its own row's 41.673175, -70.288467 in degrees, minutes and
    // seconds.
    EXPECT_EQ(ibcu->gspos, parsepos("41-40-23.43000N", "70-17-18.48120W"));
    auto* ihya = static_cast<Ils*>(ils.lookup("IHYA", 0, 0));
    EXPECT_EQ(ihya->glide, 0);  // a localizer alone
    MarkerList markers(out);
    markers.reference = pointFromDegrees(41.67, -70.26);
    markers.regroup(100, 10);
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41.67, -70.26)), 1);          // inner
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41.680525, -70.257631)), 2);  // middle
    EXPECT_EQ(markers.markerbits(pointFromDegrees(41.715933, -70.202822)), 4);  // outer
    AirwayDb airways(out);
    std::vector<std::string> chain;
    // From the head the ring runs in reverse file order: the file order is its reverse.
    ring::forEach(airways.head(), [&](RingLink* e) {
        const auto* p = static_cast<AirwayPoint*>(e);
        // Inserting each entry at the front turns the ring walk back into file order; each entry
        // shows ident, point text and the previous point's text, "-" at an airway's start.
        chain.insert(chain.begin(), std::string(p->ident) + ":" + p->text + ":" +
                                        (p->previous ? p->previous->text : "-"));
    });
    // V141 is chained ACK, GROGG, HYANN although its rows came in another order, and V2 reuses the
    // GROGG–HYANN row.
    EXPECT_EQ(chain, (std::vector<std::string>{"V141:ACK:-", "V141:GROGG:ACK", "V141:HYANN:GROGG",
                                               "V2:GROGG:-", "V2:HYANN:GROGG"}));
}

TEST_F(NavdbBuildTest, RegionKeepsOnlyWhatLiesWithinTheRadius) {
    writeSample();
    BuildOptions o = options();
    o.regional = true;
    o.centreLat = 41.67;
    o.centreLon = -70.28;
    o.radiusNm = 60;
    BuildSummary summary;
    std::string error;
    ASSERT_TRUE(buildDatabase(o, summary, error)) << error;
    EXPECT_EQ(summary.records["vorfile.lst"], 1);  // FAR lies 200 NM north
    // Only FAR is counted outside the region; ACK, about 26 NM from the centre, is kept.
    EXPECT_EQ(summary.outsideRegion, 1);
    VorDb vors(folder / "out");
    EXPECT_EQ(vors.size(), 1);
}

TEST_F(NavdbBuildTest, CycleAndValidityFromTheOptions) {
    writeSample();
    BuildOptions o = options();
    o.cycle = "TEST1";
    o.validFrom = "01-JAN-2030";
    o.validTo = "28-JAN-2030";
    BuildSummary summary;
    std::string error;
    ASSERT_TRUE(buildDatabase(o, summary, error)) << error;
    AirportDb airports(folder / "out");
    // The options override the cycle dates from the input headers; the airport header shows
    // records and runway lines.
    EXPECT_EQ(airports.header(), "APT         4,      9 01-JAN-2030 - 28-JAN-2030");
    FixDb fixes(folder / "out");
    EXPECT_EQ(fixes.header(), "FIX         2 RECORDS 01-JAN-2030 - 28-JAN-2030");
}

TEST_F(NavdbBuildTest, MissingOrDamagedInputIsAnError) {
    writeSample();
    std::filesystem::remove(folder / "in" / "fix.dat");
    BuildSummary summary;
    std::string error;
    EXPECT_FALSE(buildDatabase(options(), summary, error));
    EXPECT_NE(error.find("missing input"), std::string::npos) << error;
    EXPECT_NE(error.find("fix.dat"), std::string::npos) << error;
    // A gzip file cut short is reported, not taken as complete.
    writePlain("fix.dat", kFixDat);
    std::string gz;
    {
        std::ifstream in(folder / "in" / "nav.dat.gz", std::ios::binary);
        // The archive is read whole by its size, then rewritten with only its first half.
        gz.resize(std::filesystem::file_size(folder / "in" / "nav.dat.gz"));
        in.read(gz.data(), static_cast<std::streamsize>(gz.size()));
    }
    std::ofstream(folder / "in" / "nav.dat.gz", std::ios::binary | std::ios::trunc)
        << gz.substr(0, gz.size() / 2);
    error.clear();
    EXPECT_FALSE(buildDatabase(options(), summary, error));
    EXPECT_NE(error.find("nav.dat.gz"), std::string::npos) << error;
}

}  // namespace
}  // namespace corvan::navbuild
