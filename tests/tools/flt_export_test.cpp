// Recorded flights to GPX and KML: strict reading, the documents, and the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/flt-export/flight_track.hpp"
#include "tools/flt-export/flt_export.hpp"
#include "tools/flt-export/track_time.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// Two seconds of a flight west of Greenwich and one across midnight, as the recorder writes
// them.
constexpr const char* flight =
    "a,50401,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n"
    "a,50402,41.674300,70.267700,62.5,229.7,120626,15.0,1,9,1055.0*\n"
    "a,86400,41.700000,-2.500000,90.0,10.0,120626,15.0,1,7,3000.0*\n";

// Binary mode so line ends reach the comparisons untranslated; a file that cannot be opened yields
// an empty string.
std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // export reads it.
    std::ofstream(path, std::ios::binary) << text;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    // The search restarts one past each match, so overlapping matches count: "aa" in "aaa" gives
    // 2.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++found;
    }
    return found;
}

class ExportFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per process id keeps concurrent test processes apart; TearDown removes it
        // with all it holds.
        folder_ = fs::temp_directory_path() / ("corvan-flt-export-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int run(const fs::path& input, const fs::path& output) {
        // Only the error stream is cleared, so each check of errors_ sees the last run's messages
        // alone.
        errors_.str("");
        // Exit codes per the tests below: 0 for a written file, 1 for unreadable, empty or damaged
        // input and for unwritable output, 2 for command-line mistakes.
        return fltExport({input.string(), output.string()}, output_, errors_);
    }
    static bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }
    static int xmllint(const std::string& options, const fs::path& file) {
        // Options and path are single-quoted for the shell, --nonet stops network fetches and all
        // output is discarded; only the exit status counts, 0 for a valid document.
        return std::system(
            ("xmllint --noout --nonet " + options + " '" + file.string() + "' >/dev/null 2>&1")
                .c_str());
    }

    fs::path folder_;
    std::ostringstream output_;
    std::ostringstream errors_;
};

TEST(FlightTrack, ReadsEveryRecordedSecond) {
    const TrackReading reading = readFlightTrack(flight);
    ASSERT_FALSE(reading.error) << *reading.error;
    ASSERT_EQ(reading.track.points.size(), 3U);
    const TrackPoint& first = reading.track.points[0];
    EXPECT_DOUBLE_EQ(first.timeOfDay, 50401);
    EXPECT_DOUBLE_EQ(first.latitude, 41.674223);
    EXPECT_DOUBLE_EQ(first.longitude, -70.26758);  // west positive in the file
    EXPECT_DOUBLE_EQ(first.altitudeFeet, 55.1);
    EXPECT_EQ(first.satellites, 8);
    // The file's longitude is west-positive, so the record past midnight written as -2.5 comes out
    // as 2.5 east.
    EXPECT_DOUBLE_EQ(reading.track.points[2].longitude, 2.5);
    // 50401 s is 14 h 0 min 1 s, and the date 120626 is day, month, two-digit year: 12 June 2026.
    EXPECT_EQ(pointTime(first), "2026-06-12T14:00:01Z");
    // 86400 is the last second of the day rounded up: midnight of the next day.
    EXPECT_EQ(pointTime(reading.track.points[2]), "2026-06-13T00:00:00Z");
}

TEST(FlightTrack, DatesAsReceiversCountThem) {
    TrackPoint point;
    // 3723 s is 1 h 2 min 3 s, the time in each expected string.
    point.timeOfDay = 3723;
    const std::pair<int, const char*> cases[] = {
        {10180, "1980-01-01T01:02:03Z"},
        {311299, "1999-12-31T01:02:03Z"},
        {290224, "2024-02-29T01:02:03Z"},
        {10100, "2000-01-01T01:02:03Z"},
    };
    // Dates are DDMMYY integers, so a leading-zero day vanishes: 10180 is 01-01-80. Years 80 and
    // 99 land in the 1900s, 00 and 24 in the 2000s, and 29 February 2024 is accepted.
    for (const auto& [date, text] : cases) {
        point.date = date;
        EXPECT_EQ(pointTime(point), text) << date;
    }
    // Each must give no time: zero, 29 February of the common year 2023, day 32, month 13 (11326
    // is 01-13-26), seven digits, and a negative value.
    for (int date : {0, 290223, 320126, 11326, 1000000, -120626}) {
        point.date = date;
        EXPECT_FALSE(pointTime(point)) << date;
    }
}

TEST(FlightTrack, ADamagedLineIsNamedWithItsNumber) {
    const std::string good = "a,50401,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n";
    // The last case is built with length 7 to keep its NUL byte; the message must show the control
    // bytes escaped, not raw.
    const std::pair<std::string, std::string> cases[] = {
        {"a,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1\n", "cut short"},
        {"a,50402,41.674223,70.26\n", "cut short"},
        {"b,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n", "kind \"a\""},
        {"a,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1,55.1*\n", "10 fields"},
        {"a,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1,3*\n", "12 fields"},
        {"a,50402,41.67x223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n", "not a number"},
        {"a,50402,,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n", "not a number"},
        {"a,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1.5,8,55.1*\n", "not a number"},
        {"a,50402,91.0,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n", "position out of range"},
        {"a,50402,41.674223,180.5,0.0,229.7,120626,15.0,1,8,55.1*\n", "position out of range"},
        {"a,90000,41.674223,70.267580,0.0,229.7,120626,15.0,1,8,55.1*\n", "time of day"},
        {"a,50402,41.674223,70.267580,0.0,229.7,321326,15.0,1,8,55.1*\n", "not a date"},
        {"a,50402,41.674223,70.267580,0.0,229.7,120626,15.0,1,-1,55.1*\n", "satellite"},
        {"\n", "an empty line"},
        {std::string("a,504\0\x01", 7) + "02*\n", "\\x00\\x01"},
    };
    for (const auto& [damaged, reason] : cases) {
        const TrackReading reading = readFlightTrack(good + damaged + good);
        ASSERT_TRUE(reading.error) << damaged;
        // rfind from position 0 can only match at the start, so the message must begin with the
        // line number.
        EXPECT_EQ(reading.error->rfind("line 2: ", 0), 0U) << *reading.error;
        EXPECT_NE(reading.error->find(reason), std::string::npos) << *reading.error;
        EXPECT_TRUE(reading.track.points.empty());
    }
    // The line itself is shown, so the pilot can find it.
    const TrackReading reading = readFlightTrack(good + "a,1,2*\n");
    EXPECT_NE(reading.error->find("\"a,1,2*\""), std::string::npos) << *reading.error;
}

TEST(FlightTrack, LineEndsOfOtherSystemsAndAMissingLastOne) {
    // The first line ends in CR LF and the second has no line end at all; both must still be read
    // as records.
    const TrackReading reading = readFlightTrack(
        "a,1,1.0,1.0,0.0,0.0,0,0.0,1,4,10.0*\r\na,2,1.0,1.0,0.0,0.0,0,0.0,1,4,10.0*");
    ASSERT_FALSE(reading.error) << *reading.error;
    EXPECT_EQ(reading.track.points.size(), 2U);
    EXPECT_FALSE(pointTime(reading.track.points[0]));  // no date recorded: no time
}

TEST_F(ExportFolder, GpxHoldsTheTrackAndValidatesAgainstTheSchema) {
    writeText(folder_ / "flt00003.flt", flight);
    ASSERT_EQ(run(folder_ / "flt00003.flt", folder_ / "flt00003.gpx"), 0) << errors_.str();
    const std::string gpx = readText(folder_ / "flt00003.gpx");
    EXPECT_EQ(count(gpx, "<trkpt "), 3U);
    // Feet become metres with one decimal: 55.1 × 0.3048 = 16.79, written 16.8; coordinates keep
    // six decimals, with west now negative.
    EXPECT_NE(gpx.find("<trkpt lat=\"41.674223\" lon=\"-70.267580\">\n        <ele>16.8</ele>\n"
                       "        <time>2026-06-12T14:00:01Z</time>"),
              std::string::npos)
        << gpx;
    EXPECT_NE(gpx.find("<trkpt lat=\"41.700000\" lon=\"2.500000\">\n        <ele>914.4</ele>\n"
                       "        <time>2026-06-13T00:00:00Z</time>"),
              std::string::npos)
        << gpx;
    EXPECT_NE(gpx.find("<name>flt00003</name>"), std::string::npos);
    if (!haveXmllint()) {
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    }
    const fs::path schema = fs::path(CORVAN_SOURCE_DIR) / "tests" / "tools" / "gpx-1.1.xsd";
    EXPECT_EQ(xmllint("--schema '" + schema.string() + "'", folder_ / "flt00003.gpx"), 0);
    // The schema is not a rubber stamp: a point without its latitude fails it.
    std::string broken = gpx;
    // The 16 characters removed are lat="41.674223" and the space after it.
    broken.replace(broken.find("lat=\"41.674223\" "), 16, "");
    writeText(folder_ / "broken.gpx", broken);
    EXPECT_NE(xmllint("--schema '" + schema.string() + "'", folder_ / "broken.gpx"), 0);
}

TEST_F(ExportFolder, TheDemoFlightValidatesAsGpxAndKml) {
    if (!haveXmllint()) {
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    }
    const fs::path demo = fs::path(CORVAN_SOURCE_DIR) / "resources" / "flight" / "PATTERN.flt";
    const std::string text = readText(demo);
    const fs::path schema = fs::path(CORVAN_SOURCE_DIR) / "tests" / "tools" / "gpx-1.1.xsd";
    ASSERT_EQ(run(demo, folder_ / "pattern.gpx"), 0) << errors_.str();
    EXPECT_EQ(xmllint("--schema '" + schema.string() + "'", folder_ / "pattern.gpx"), 0);
    // An upper-case extension is still accepted.
    ASSERT_EQ(run(demo, folder_ / "pattern.KML"), 0) << errors_.str();
    // Without a schema option xmllint checks only that the KML is well-formed.
    EXPECT_EQ(xmllint("", folder_ / "pattern.KML"), 0);
    // One trkpt per line of the demo file, which holds as long as each of its records ends with a
    // newline.
    EXPECT_EQ(count(readText(folder_ / "pattern.gpx"), "<trkpt "), count(text, "\n"));
}

TEST_F(ExportFolder, KmlIsAThreeDimensionalLine) {
    writeText(folder_ / "climb.flt", flight);
    ASSERT_EQ(run(folder_ / "climb.flt", folder_ / "climb.kml"), 0) << errors_.str();
    const std::string kml = readText(folder_ / "climb.kml");
    EXPECT_NE(kml.find("<altitudeMode>absolute</altitudeMode>"), std::string::npos);
    // Coordinates are longitude, latitude and metres, one point per line; 1055 ft gives 321.6.
    EXPECT_NE(kml.find("<coordinates>\n          -70.267580,41.674223,16.8\n"
                       "          -70.267700,41.674300,321.6\n"
                       "          2.500000,41.700000,914.4\n        </coordinates>"),
              std::string::npos)
        << kml;
    // The time span runs from the first point to the last, across midnight.
    EXPECT_NE(kml.find("<begin>2026-06-12T14:00:01Z</begin><end>2026-06-13T00:00:00Z</end>"),
              std::string::npos);
    if (haveXmllint()) {
        EXPECT_EQ(xmllint("", folder_ / "climb.kml"), 0);
    }
}

TEST_F(ExportFolder, ADamagedFlightWritesNothingAndSaysWhere) {
    writeText(folder_ / "torn.flt", std::string(flight) + "a,50403,41.6743");
    writeText(folder_ / "kept.gpx", "an older export");
    // A failed export leaves an existing output as it was and creates no new one.
    EXPECT_EQ(run(folder_ / "torn.flt", folder_ / "kept.gpx"), 1);
    EXPECT_NE(errors_.str().find("line 4: "), std::string::npos) << errors_.str();
    EXPECT_NE(errors_.str().find("\"a,50403,41.6743\""), std::string::npos) << errors_.str();
    EXPECT_EQ(readText(folder_ / "kept.gpx"), "an older export");
    EXPECT_EQ(run(folder_ / "torn.flt", folder_ / "new.kml"), 1);
    EXPECT_FALSE(fs::exists(folder_ / "new.kml"));
    // Exactly torn.flt and kept.gpx must remain, so nothing else written during the failed runs is
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

TEST_F(ExportFolder, CommandLineMistakes) {
    writeText(folder_ / "empty.flt", "");
    writeText(folder_ / "one.flt", flight);
    EXPECT_EQ(run(folder_ / "empty.flt", folder_ / "empty.gpx"), 1);
    EXPECT_NE(errors_.str().find("holds no recorded fix"), std::string::npos);
    EXPECT_EQ(run(folder_ / "missing.flt", folder_ / "out.gpx"), 1);
    EXPECT_NE(errors_.str().find("cannot be read"), std::string::npos);
    // A name without .gpx or .kml is a usage error, exit 2, and no file appears.
    EXPECT_EQ(run(folder_ / "one.flt", folder_ / "out.txt"), 2);
    EXPECT_NE(errors_.str().find(".gpx or .kml"), std::string::npos);
    EXPECT_EQ(run(folder_ / "one.flt", folder_ / "no-folder" / "out.gpx"), 1);
    EXPECT_NE(errors_.str().find("cannot be written"), std::string::npos);
    std::ostringstream usage;
    // A single argument is a usage error; its text goes to the error stream, a fresh one so
    // nothing earlier is mixed in.
    EXPECT_EQ(fltExport({"one.flt"}, output_, usage), 2);
    EXPECT_NE(usage.str().find("usage: flt-export FLIGHT.flt OUT.gpx|OUT.kml"), std::string::npos);
    std::ostringstream help;
    // --help exits 0 and puts the usage at the very start of the output stream.
    EXPECT_EQ(fltExport({"--help"}, help, errors_), 0);
    EXPECT_EQ(help.str().rfind("usage: flt-export", 0), 0U);
    EXPECT_FALSE(fs::exists(folder_ / "empty.gpx"));
    EXPECT_FALSE(fs::exists(folder_ / "out.txt"));
}

}  // namespace
}  // namespace corvan
