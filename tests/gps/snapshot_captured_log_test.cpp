/*
 * Replays a captured receiver log through the sentence parser into a snapshot survey, then checks
 * the saved report byte for byte against one worked out here from the same sentences. The expected
 * side pairs each differential GGA with the RMC position before it and keeps the first eight at or
 * after the start line. It formats the mean, the spread and the seconds as the report does. The
 * parser side presses ID at the start line and hands every sentence to the parser, which passes
 * fixes on through SurveyFeed. The test skips when the shared data is absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gps/sentence_parser.hpp"
#include "gps/snapshot_sink.hpp"
#include "gps/snapshot_survey.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"
#include "tests/gps/gps_test_links.hpp"
#include "tests/support/shared_folder.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// The parser's hand-off straight into the survey, as the shown page passes it on.
struct SurveyFeed : SnapshotSink {
    // Held by reference, so the survey must outlive the feed; in the test it is declared first.
    SnapshotSurvey& survey;
    explicit SurveyFeed(SnapshotSurvey& s) : survey(s) {}
    void snapshotPosition(double latitude, double longitude) override {
        survey.position(latitude, longitude);
    }
    void snapshotAltitude(double feet, int quality) override { survey.altitude(feet, quality); }
};

// Drops everything from the '*' checksum on, then splits at commas, keeping empty inner fields.
// For example "$GPGGA,a,,b*1F" gives {"$GPGGA", "a", "", "b"}.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream stream(line.substr(0, line.find('*')));
    std::string field;
    while (std::getline(stream, field, ',')) {
        result.push_back(field);
    }
    return result;
}

// Reads NMEA degrees-and-minutes, ignoring the hemisphere letter. For example 4404.1304 gives
// whole 44 and 4.1304 minutes, which is 44.06884 degrees; west longitudes therefore come out
// positive.
double degrees(const std::string& ddmm) {
    const double value = std::stod(ddmm);
    const double whole = std::floor(value / 100);
    return whole + (value - whole * 100) / 60;
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    return sum / static_cast<double>(values.size());
}

// Sample standard deviation, dividing by n - 1. For example {1, 3} has mean 2 and squares 2,
// giving sqrt(2) = 1.414.
double deviation(const std::vector<double>& values) {
    const double m = mean(values);
    double squares = 0;
    for (double v : values) {
        squares += (v - m) * (v - m);
    }
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// A receiver with differential fixes (quality 2) sends GGA before RMC each second, so
// each altitude sample pairs with the position of the second before.
TEST(SnapshotFromCapturedLog, ReportAveragesTheEightDifferentialFixesAfterTheStart) {
    const fs::path log = test::sharedFolder() / "testdata/nmea/mt3339.log";
    if (!fs::is_regular_file(log)) {
        GTEST_SKIP() << "no captured log at " << log << " (shared test data not present)";
    }
    std::vector<std::string> lines;
    {
        std::ifstream in(log, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // Strips the carriage return of CRLF logs so that the status and count fields compare
            // as plain text.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Blank and '#' lines are dropped, so startAt counts sentences only.
            if (!line.empty() && line.front() != '#') {
                lines.push_back(line);
            }
        }
    }
    const std::size_t startAt = 9;  // ID pressed before this line
    ASSERT_GT(lines.size(), startAt + 20);

    // The samples as the log reads, worked out here from the sentences themselves.
    std::vector<double> latitudes;
    std::vector<double> longitudes;
    // Set by a valid RMC and cleared by every GGA, so each position feeds at most one sample.
    bool fresh = false;
    double latitude = 0;
    double longitude = 0;
    for (std::size_t i = 0; i < lines.size() && latitudes.size() < 8; ++i) {
        const std::vector<std::string> f = fields(lines[i]);
        if (f[0] == "$GPRMC" && f[2] == "A") {
            latitude = degrees(f[3]);
            longitude = degrees(f[5]);
            fresh = true;
        } else if (f[0] == "$GPGGA") {
            // Field 6 is the fix quality (2 is differential) and field 7 is the satellite count.
            // Only GGA lines from startAt on are counted, matching the ID press below.
            if (fresh && std::stoi(f[6]) == 2 && std::stoi(f[7]) >= 4 && i >= startAt) {
                latitudes.push_back(latitude);
                longitudes.push_back(longitude);
            }
            fresh = false;
        }
    }
    ASSERT_EQ(latitudes.size(), 8u);
    const double meanLatitude = mean(latitudes);
    const double meanLongitude = mean(longitudes);
    EXPECT_NEAR(meanLatitude, 44.06884, 0.00001);  // Oregon, west of Bend
    EXPECT_NEAR(meanLongitude, 121.31419, 0.00001);
    // A degree of longitude shrinks with the cosine of the latitude. The combined spread in
    // degrees times 60 gives minutes of arc, at 6076.1155 ft each.
    const double east = deviation(longitudes) * std::cos(meanLatitude * 3.1415926535 / 180);
    const double spreadFeet =
        std::sqrt(east * east + std::pow(deviation(latitudes), 2)) * 6076.1155 * 60;
    const std::string expected =
        formatText("Location = %11.7f%c Latitude %11.7f%c Longitude\n", meanLatitude, 'N',
                   meanLongitude, 'W') +
        formatText("%4d Samples -> Standard deviation of %0.1f feet\n", 8, spreadFeet) +
        formatText("FAA format in seconds: %12.5f%c %12.5f%c\n", meanLatitude * 3600, 'N',
                   meanLongitude * 3600, 'W');

    test::ScratchDirectory scratch;
    SnapshotSurvey survey;
    SurveyFeed feed(survey);
    test::GpsTestLinks links;
    SentenceParserLinks parserLinks = links.parserLinks();
    parserLinks.snapshot = &feed;
    SentenceParser parser(parserLinks);
    // The survey takes no fixes unless collecting is on.
    survey.setCollecting(true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // ID goes in before line startAt is parsed, so the first GGA counted is the one the
        // expected samples start from.
        if (i == startAt) {
            PanelCommand id{command::id, 0};
            PageId page = PageId::snapshot;
            survey.handle(id, page);
            ASSERT_EQ(lastMessage(), "SNAPSHOT STARTED");
        }
        parser.parse(lines[i]);
    }
    // The survey finishes after eight samples, its starting target.
    EXPECT_EQ(lastMessage(), "SNAPSHOT FINISHED");
    std::ifstream report("snapshot/SNP00000.TXT", std::ios::binary);
    std::ostringstream text;
    text << report.rdbuf();
    EXPECT_EQ(text.str(), expected);
}

}  // namespace
}  // namespace corvan
