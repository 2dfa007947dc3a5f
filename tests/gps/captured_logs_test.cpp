/*
 * Replays each captured NMEA log in the shared test data folder through a SentenceParser with
 * every page shown. Each log runs once with whole lines and once with lines cut to 84 characters.
 * Every reported position must come from an RMC sentence with status A and a latitude within 90
 * degrees. The test skips when the folder is absent, and two named logs carry fixed expectations.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gps/nmea_tokenizer.hpp"
#include "gps/sentence_parser.hpp"
#include "tests/gps/gps_test_links.hpp"
#include "tests/support/shared_folder.hpp"

namespace corvan {
namespace {

// Status field of an RMC line, as the parser reads it.
std::string rmcStatus(const std::string& line) {
    NmeaTokenizer tokens(line);
    // Skipping the sentence name and the time field leaves the status field next.
    tokens.skip(2);
    return std::string(tokens.nextField());
}

struct LogResult {
    int lines = 0;
    int fixes = 0;
};

// Feeds a log through a parser with every page shown, whole lines and lines cut to the
// line ring's 84 characters; each fix must come from an RMC with status A.
LogResult replayLog(const std::filesystem::path& file, std::size_t cut) {
    test::GpsTestLinks links;
    links.skyPlotVisible = true;
    links.sentencesVisible = true;
    SentenceParser parser(links.parserLinks());
    std::ifstream in(file, std::ios::binary);
    LogResult result;
    std::string line;
    while (std::getline(in, line)) {
        // Lines starting with # are neither counted nor parsed.
        if (!line.empty() && line.front() == '#') {
            continue;
        }
        // With npos the line stays whole; with 84, longer lines are cut.
        line = line.substr(0, cut);
        ++result.lines;
        // A new position is seen as growth of the positions list during one parse.
        const std::size_t before = links.positions.size();
        parser.parse(line);
        if (links.positions.size() != before) {
            ++result.fixes;
            // Taking the first character makes an empty status compare as "" and fail.
            EXPECT_EQ(rmcStatus(line).substr(0, 1), "A") << file.filename() << ": " << line;
            EXPECT_LE(std::abs(links.positions.back().latitude), 90) << line;
        }
    }
    return result;
}

TEST(CapturedLogs, EveryLogParsesAndFixesComeOnlyFromStatusA) {
    const std::filesystem::path logFolder = test::sharedFolder() / "testdata/nmea";
    if (!std::filesystem::is_directory(logFolder)) {
        GTEST_SKIP() << "no captured logs at " << logFolder << " (shared test data not present)";
    }
    int files = 0;
    int fixes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(logFolder)) {
        if (entry.path().extension() != ".log") {
            continue;
        }
        ++files;
        const LogResult whole = replayLog(entry.path(), std::string::npos);
        // The result of the cut replay is not kept; its checks run inside replayLog.
        replayLog(entry.path(), 84);
        EXPECT_GT(whole.lines, 0) << entry.path();
        fixes += whole.fixes;
        // This log carries status V throughout, so it must give no positions.
        if (entry.path().filename() == "garmin-geko201.log") {
            EXPECT_EQ(whole.fixes, 0) << "status V throughout";
        }
        if (entry.path().filename() == "bu353s4.log") {
            EXPECT_GT(whole.fixes, 0);
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(fixes, 0);
}

}  // namespace
}  // namespace corvan
