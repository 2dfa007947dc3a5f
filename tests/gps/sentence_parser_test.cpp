/*
 * Table-driven tests of SentenceParser. Each case gives a raw line, whether parse should recognise
 * it, and the position or altitude fix it should hand on. The cases cover checksums, talkers,
 * cut-off and run-together lines, out-of-range fields and receiver placeholders. A second group
 * checks the sky plot text the parser keeps while that page is shown, and that a parser with no
 * links still works.
 */
#include "gps/sentence_parser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gps/nmea_checksum.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

using test::GpsTestLinks;

// The example position: 10:15:30, 42 30.6' N, 71 15.3', 95 kt, track 270, 1 Feb 2003.
const std::string rmcBody = "GPRMC,101530,A,4230.600,N,07115.300,E,095.0,270.0,010203,015.0,";

// The time of day is 10 × 3600 + 15 × 60 + 30 = 36930, the latitude 42 + 30.6 / 60 and the
// longitude 71 + 15.3 / 60. The date text 010203 reads as the number 10203, and the variation is
// whatever is passed in.
GpsFix exampleFix(double variation) {
    return {36930, 42.51, 71.255, 95, 270, 10203, variation};
}

struct SentenceCase {
    const char* name;
    std::string line;
    bool recognised;
    // Empty when the line must produce no position fix; the altitude field works the same way.
    std::optional<GpsFix> position;
    std::optional<GpsAltitudeFix> altitude;
};

// Lets gtest print a failing case by its name and line.
std::ostream& operator<<(std::ostream& out, const SentenceCase& c) {
    return out << c.name << ": " << c.line;
}

// Flipping the last checksum digit between '0' and '1' always changes it, so the checksum fails.
std::string corruptChecksum(std::string line) {
    char& last = line.back();
    last = last == '0' ? '1' : '0';
    return line;
}

// The example's checksum is 6D: a letter to write in lower case.
std::string lowerCaseChecksum(std::string line) {
    // Lower-case hex digits must still match the checksum.
    line.back() = static_cast<char>(std::tolower(static_cast<unsigned char>(line.back())));
    return line;
}

// 545.4 m × 3.281 gives about 1789.5 ft, at 10:15:30, with fix quality 1 and 8 satellites.
const GpsAltitudeFix ggaFix{36930, 1, 8, 545.4 * 3.281};
const std::string ggaBody = "GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,545.4,M,46.9,M,,";

// A W variation comes out positive and an E variation negative. Placeholders zero only their own
// field and keep the fix: variation 999.9, speed 99999, a track past 360 and a seven-digit date. A
// field after the last comma with no star is unread, so the cut line's variation loses its E and
// reads as 15. A star followed by no digit or by one digit still gives the fix. When two sentences
// run together, only the first yields a fix. GGA gives an altitude fix with 8 satellites but not
// with 3, and none at quality 0 or without a readable altitude.
std::vector<SentenceCase> sentenceCases() {
    return {
        {"rmc west variation", withChecksum(rmcBody + "W"), true, exampleFix(15), {}},
        {"rmc east variation", withChecksum(rmcBody + "E"), true, exampleFix(-15), {}},
        {"rmc east 3.1",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,E,095.0,270.0,010203,003.1,E"),
         true,
         exampleFix(-3.1),
         {}},
        {"checksum in lower case",
         lowerCaseChecksum(withChecksum(rmcBody + "W")),
         true,
         exampleFix(15),
         {}},
        {"no checksum digits", "$" + rmcBody + "W*", true, exampleFix(15), {}},
        {"one checksum digit", "$" + rmcBody + "W*4", true, exampleFix(15), {}},
        {"cut before the star: last field unread", "$" + rmcBody + "E", true, exampleFix(15), {}},
        {"bad checksum", corruptChecksum(withChecksum(rmcBody + "W")), false, {}, {}},
        {"status V",
         withChecksum("GPRMC,101530,V,4230.600,N,07115.300,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"empty fields, status A: no fix", withChecksum("GPRMC,,A,,,,,,,,,"), true, {}, {}},
        {"cut short after the latitude: no fix", "$GPRMC,101530,A,4230.6", true, {}, {}},
        {"letters where numbers belong: no fix",
         withChecksum("GPRMC,nan,A,inf,N,0x1p3,W,abc,-,x,,"),
         true,
         {},
         {}},
        {"letters in speed and track read as zero",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,W,abc,-,x,,"),
         true,
         GpsFix{36930, 42.51, 71.255, 0, 0, 0, 0},
         {}},
        // Placeholders for what the receiver cannot supply cost the field, not the fix.
        {"placeholder variation 999.9 E",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,E,095.0,270.0,010203,999.9000,E"),
         true,
         exampleFix(0),
         {}},
        {"speed no aircraft flies",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,E,99999.0,270.0,010203,015.0,W"),
         true,
         GpsFix{36930, 42.51, 71.255, 0, 270, 10203, 15},
         {}},
        {"track beyond a full turn",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,E,095.0,999.9,010203,015.0,W"),
         true,
         GpsFix{36930, 42.51, 71.255, 95, 0, 10203, 15},
         {}},
        {"date of seven digits",
         withChecksum("GPRMC,101530,A,4230.600,N,07115.300,E,095.0,270.0,9999999,015.0,W"),
         true,
         GpsFix{36930, 42.51, 71.255, 95, 270, 0, 15},
         {}},
        {"latitude above 90",
         withChecksum("GPRMC,101530,A,9030.000,N,07115.300,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"longitude above 180",
         withChecksum("GPRMC,101530,A,4230.600,N,18030.000,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"hour 24",
         withChecksum("GPRMC,240000,A,4230.600,N,07115.300,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"minute 60",
         withChecksum("GPRMC,106000,A,4230.600,N,07115.300,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"second 60",
         withChecksum("GPRMC,105960,A,4230.600,N,07115.300,W,0,0,010203,,"),
         true,
         {},
         {}},
        {"combined talker", withChecksum("GN" + rmcBody.substr(2) + "W"), true, exampleFix(15), {}},
        {"GLONASS talker", withChecksum("GL" + rmcBody.substr(2) + "W"), true, exampleFix(15), {}},
        {"Galileo talker", withChecksum("GA" + rmcBody.substr(2) + "W"), true, exampleFix(15), {}},
        {"BeiDou talker", withChecksum("GB" + rmcBody.substr(2) + "W"), true, exampleFix(15), {}},
        {"unknown talker", withChecksum("GXRMC" + rmcBody.substr(5) + "W"), false, {}, {}},
        {"garbage before the dollar", "x" + withChecksum(rmcBody + "W"), false, {}, {}},
        {"run into the next sentence",
         withChecksum(rmcBody + "W") + withChecksum(ggaBody),
         true,
         exampleFix(15),
         {}},
        {"empty line", "", false, {}, {}},
        {"head only", "$GPRMC", true, {}, {}},
        {"other-talker gsa head only", "$GLGSA", true, {}, {}},
        {"combined gsa head only", "$GNGSA", true, {}, {}},
        {"line end kept", withChecksum(rmcBody + "W") + "\r\n", true, exampleFix(15), {}},
        {"gga", withChecksum(ggaBody), true, {}, ggaFix},
        {"gga combined talker", withChecksum("GN" + ggaBody.substr(2)), true, {}, ggaFix},
        {"gga 3 satellites",
         withChecksum("GPGGA,101530,4230.600,N,07115.300,W,1,03,0.9,545.4,M,46.9,M,,"),
         true,
         {},
         {}},
        {"gga quality 0",
         withChecksum("GPGGA,101530,4230.600,N,07115.300,W,0,08,0.9,545.4,M,46.9,M,,"),
         true,
         {},
         {}},
        {"gga no time of day",
         withChecksum("GPGGA,251530,4230.600,N,07115.300,W,1,08,0.9,545.4,M,46.9,M,,"),
         true,
         {},
         {}},
        {"gga bad checksum", corruptChecksum(withChecksum(ggaBody)), false, {}, {}},
        // An altitude that is not given is no altitude fix, never sea level.
        {"gga cut off: altitude unread",
         "$GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,545.4",
         true,
         {},
         {}},
        {"gga cut off before the altitude",
         "$GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,",
         true,
         {},
         {}},
        {"gga empty altitude",
         withChecksum("GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,,M,46.9,M,,"),
         true,
         {},
         {}},
        {"gga letters for the altitude",
         withChecksum("GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,abc,M,46.9,M,,"),
         true,
         {},
         {}},
        {"gga below sea level",
         withChecksum("GPGGA,101530,4230.600,N,07115.300,W,1,08,0.9,-12.0,M,46.9,M,,"),
         true,
         {},
         GpsAltitudeFix{36930, 1, 8, -12.0 * 3.281}},
        {"gsa", withChecksum("GPGSA,A,3,01,02,,,,,,,,,,,2.0,1.0,1.5"), true, {}, {}},
        {"gsv", withChecksum("GPGSV,3,1,12,01,40,083,46"), true, {}, {}},
        {"other-talker gsv", withChecksum("GLGSV,3,1,12,65,40,083,46"), true, {}, {}},
        {"prwiz", withChecksum("PRWIZCH,01,7"), true, {}, {}},
        {"pgrme", withChecksum("PGRME,15.0,M,45.0,M,25.0,M"), true, {}, {}},
        {"pgrmt", withChecksum("PGRMT,GPS 15x-W software ver. 2.90,,,,,,,,"), true, {}, {}},
        {"pgrmb", withChecksum("PGRMB,0.0,200,,,,K,,W,W"), true, {}, {}},
        {"pgrmm", withChecksum("PGRMM,WGS 84"), true, {}, {}},
        {"gpvtg is not read", withChecksum("GPVTG,270.0,T,,M,95.0,N,176.0,K"), false, {}, {}},
        {"binary noise", std::string("\x01\xff$\x00GPRMC", 10), false, {}, {}},
        {"overlong field",
         withChecksum("GPRMC,101530,A," + std::string(400, '9') + ",N,,,,,,,"),
         true,
         {},
         {}},
    };
}

// Runs each case of sentenceCases as its own test.
class SentenceTable : public testing::TestWithParam<SentenceCase> {};

// Each position fix must also reset the stale ticks once and give one snapshot position, and each
// altitude fix gives one snapshot altitude carrying its quality; a line without a fix touches
// neither.
TEST_P(SentenceTable, ProducesTheExpectedFixes) {
    const SentenceCase& c = GetParam();
    GpsTestLinks links;
    SentenceParser parser(links.parserLinks());
    EXPECT_EQ(parser.parse(c.line), c.recognised);
    ASSERT_EQ(links.positions.size(), c.position ? 1u : 0u);
    if (c.position) {
        const GpsFix& got = links.positions.front();
        EXPECT_DOUBLE_EQ(got.timeOfDay, c.position->timeOfDay);
        EXPECT_NEAR(got.latitude, c.position->latitude, 1e-9);
        EXPECT_NEAR(got.longitude, c.position->longitude, 1e-9);
        EXPECT_DOUBLE_EQ(got.groundSpeed, c.position->groundSpeed);
        EXPECT_DOUBLE_EQ(got.track, c.position->track);
        EXPECT_DOUBLE_EQ(got.date, c.position->date);
        EXPECT_DOUBLE_EQ(got.variation, c.position->variation);
        EXPECT_EQ(links.staleResets, 1);
        EXPECT_EQ(links.snapshotPositions.size(), 1u);
    } else {
        EXPECT_EQ(links.staleResets, 0);
        EXPECT_TRUE(links.snapshotPositions.empty());
    }
    ASSERT_EQ(links.altitudes.size(), c.altitude ? 1u : 0u);
    if (c.altitude) {
        const GpsAltitudeFix& got = links.altitudes.front();
        EXPECT_DOUBLE_EQ(got.timeOfDay, c.altitude->timeOfDay);
        EXPECT_EQ(got.quality, c.altitude->quality);
        EXPECT_EQ(got.satellites, c.altitude->satellites);
        EXPECT_NEAR(got.altitude, c.altitude->altitude, 1e-9);
        ASSERT_EQ(links.snapshotAltitudes.size(), 1u);
        EXPECT_EQ(links.snapshotAltitudes.front().second, c.altitude->quality);
    } else {
        EXPECT_TRUE(links.snapshotAltitudes.empty());
    }
}

// Names each instance after its case legend.
std::string caseName(const testing::TestParamInfo<SentenceCase>& param) {
    return test::testName(param.param.name);
}

INSTANTIATE_TEST_SUITE_P(Sentences, SentenceTable, testing::ValuesIn(sentenceCases()), caseName);

TEST(SentenceParser, SkyPlotShowsTimeAndRawLineForAnyStatus) {
    GpsTestLinks links;
    links.skyPlotVisible = true;
    SentenceParser parser(links.parserLinks());
    const std::string line =
        withChecksum("GPRMC,101530.25,V,4230.600,N,07115.300,W,0,0,010203,,,N");
    // Status V gives no fix, yet the shown sky plot still gets the time, the raw line and the
    // position text, plus one change notice.
    parser.parse(line);
    const SkyPlotData& sky = parser.skyPlot();
    EXPECT_TRUE(links.positions.empty());
    // The time text 101530.25 is shown as 10:15:30.25.
    EXPECT_EQ(sky.time, "10:15:30.25");
    EXPECT_EQ(sky.rawLine1, line);
    EXPECT_EQ(sky.rawLine2, line.substr(47));
    EXPECT_EQ(sky.latitude, "42d 30.6000\"");
    EXPECT_EQ(sky.longitude, "71d 15.3000\"");
    EXPECT_EQ(links.skyPlotChanges, 1);

    parser.parse(withChecksum("GPGGA,101531,,,,,0,00,,,,,,,"));
    // A GGA with no altitude shows 0.0 right-aligned in six characters; the example GGA then shows
    // 1789.5.
    EXPECT_EQ(sky.altitude, "   0.0");
    parser.parse(withChecksum(ggaBody));
    EXPECT_EQ(sky.altitude, "1789.5");
}

TEST(SentenceParser, HiddenSkyPlotIsLeftAlone) {
    GpsTestLinks links;
    SentenceParser parser(links.parserLinks());
    parser.parse(withChecksum(rmcBody + "W"));
    // With the sky plot hidden, even a valid RMC leaves its text empty and sends no change notice.
    EXPECT_TRUE(parser.skyPlot().time.empty());
    EXPECT_EQ(links.skyPlotChanges, 0);
}

TEST(SentenceParser, ShortTimeFieldMakesAShortClockText) {
    GpsTestLinks links;
    links.skyPlotVisible = true;
    SentenceParser parser(links.parserLinks());
    // The clock text takes hours, minutes and seconds by position, so a one-digit time gives "1"
    // followed by two empty parts.
    parser.parse("$GPRMC,1,V");
    EXPECT_EQ(parser.skyPlot().time, "1::");
}

TEST(SentenceParser, WorksWithoutAnyLinks) {
    SentenceParser parser;
    // A parser built with no links still recognises sentences and hands its fixes nowhere.
    EXPECT_TRUE(parser.parse(withChecksum(rmcBody + "W")));
    EXPECT_TRUE(parser.parse(withChecksum(ggaBody)));
}

}  // namespace
}  // namespace corvan
