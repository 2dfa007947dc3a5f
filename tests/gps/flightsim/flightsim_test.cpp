/*
 * Tests the flight simulator end to end: a script is read into commands, flown into one sample per
 * second, turned into NMEA sentences and written either to a recorded flight file or to a file
 * descriptor. The simulator tests check the samples' track, altitude and position against
 * hand-worked figures. The sentence test feeds the generated sentences through the receiver's own
 * SentenceParser, so what the simulator writes must parse back to the same flight. The demo test
 * regenerates the shipped recorded flight, compares it byte for byte, then replays each of its
 * lines.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gps/fix_sink.hpp"
#include "gps/flight_line.hpp"
#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"
#include "tools/flightsim/aircraft_sim.hpp"
#include "tools/flightsim/flight_outputs.hpp"
#include "tools/flightsim/flight_script.hpp"
#include "tools/flightsim/nmea_sentences.hpp"

namespace corvan::flightsim {
namespace {

// Collects every fix the parser hands on, so the sentence test can count and inspect them.
struct Fixes : FixSink {
    std::vector<GpsFix> positions;
    std::vector<GpsAltitudeFix> altitudes;
    void position(const GpsFix& fix) override { positions.push_back(fix); }
    void altitude(const GpsAltitudeFix& fix) override { altitudes.push_back(fix); }
};

// Reports a failed read or flight with EXPECT rather than ASSERT so that it can still return a
// value; the caller's own checks on the samples then show the failure.
std::vector<FlightSample> fly(const std::string& script, FlightSettings& settings) {
    std::istringstream in(script);
    std::vector<ScriptCommand> commands;
    std::string errors;
    std::vector<FlightSample> samples;
    EXPECT_TRUE(readFlightScript(in, commands, errors)) << errors;
    EXPECT_TRUE(flyScript(commands, samples, settings, errors)) << errors;
    return samples;
}

TEST(FlightScript, RefusesUnknownCommandsAndMissingStart) {
    std::vector<ScriptCommand> commands;
    std::string errors;
    // Errors are gathered for every bad script line rather than stopping at the first, since both
    // the second and the third line must be reported.
    std::istringstream bad("start 1 2 3 4\nloop 5\nfly\n");
    EXPECT_FALSE(readFlightScript(bad, commands, errors));
    EXPECT_NE(errors.find("line 2: unknown command loop"), std::string::npos);
    EXPECT_NE(errors.find("line 3: wrong number of arguments to fly"), std::string::npos);
    // A script whose only fault is the missing start command is still refused.
    std::istringstream noStart("fly 5\n");
    errors.clear();
    EXPECT_FALSE(readFlightScript(noStart, commands, errors));
}

TEST(AircraftSim, StandardRateTurnAndClimb) {
    FlightSettings settings;
    const auto samples =
        fly("start 37.5 -122 400 90\nspeed 90 100\naltitude 1400\nclimb 600\nfly 10\n"
            "turn left 0\nfly 100\n",
            settings);
    // One opening sample, 10 seconds straight, a 90-degree turn to north at 3 degrees a second
    // taking 30 seconds, then 100 seconds: 1 + 10 + 30 + 100 = 141 samples.
    ASSERT_EQ(samples.size(), 1u + 10 + 30 + 100);
    EXPECT_NEAR(samples[10].track, 90, 0.01);
    // Sample 25 is 15 seconds into the turn: 90 - 15 × 3 = 45.
    EXPECT_NEAR(samples[25].track, 45, 0.5);  // 3 degrees a second
    EXPECT_NEAR(samples[40].track, 0, 0.01);
    EXPECT_DOUBLE_EQ(samples.back().altitudeFeet, 1400);  // 600 ft/min reaches it in 100 s
    // About a minute in, the expected figure works out as 400 + 600 × 60 / 60 = 1000 ft, with 10
    // ft of margin.
    EXPECT_NEAR(samples[60].altitudeFeet, 400 + 600.0 * 60 / 60, 10);  // less the roll
    EXPECT_GT(samples.back().latitude, 37.5);
    EXPECT_NEAR(samples.back().groundSpeed, 90, 0.01);
}

TEST(AircraftSim, StaysOnTheGroundBelowRotateSpeed) {
    FlightSettings settings;
    const auto samples =
        fly("start 37.5 -122 400 270\nrotate 55\naltitude 2000\nspeed 50 5\nfly 30\n", settings);
    // Every sample must stay at the 400 ft start altitude even though a 2000 ft altitude is set.
    for (const FlightSample& s : samples) {
        EXPECT_DOUBLE_EQ(s.altitudeFeet, 400);
    }
    // With a track of 270 the aircraft still rolls west, so its longitude falls below the start.
    EXPECT_LT(samples.back().longitude, -122);
}

TEST(AircraftSim, CircuitReturnsToTheRunway) {
    FlightSettings settings;
    const auto samples =
        fly("runway 41.67422276 -70.26758005 41.66459945 -70.28277452 55\n"
            "circuit right 1000 full\n",
            settings);
    // nm to the right of the runway's axis, runway 24 heading 229.6 degrees true
    const auto rightOfRunway = [](const FlightSample& s) {
        // Converts the offset from the first runway point into nautical miles, 60 per degree of
        // latitude and 60 × cos(latitude) per degree of longitude, then projects it on the unit
        // vector to the right of heading h, that is east cos h and north −sin h; positive means
        // right of the runway's axis.
        const double h = 229.6 * 3.14159265358979 / 180;
        const double north = (s.latitude - 41.67422276) * 60;
        const double east = (s.longitude + 70.26758005) * 60 * std::cos(41.67 * 3.14159 / 180);
        return -north * std::sin(h) + east * std::cos(h);
    };
    double highest = 0;
    double mostLeft = 0;
    double mostRight = 0;
    for (const FlightSample& s : samples) {
        highest = std::max(highest, s.altitudeFeet);
        mostLeft = std::min(mostLeft, rightOfRunway(s));
        mostRight = std::max(mostRight, rightOfRunway(s));
    }
    // The circuit altitude of 1000 is the highest the aircraft climbs.
    EXPECT_NEAR(highest, 1000, 0.01);
    EXPECT_NEAR(samples[20].track, 229.6, 0.2);  // rolling along runway 24
    // Allows up to 0.2 nm of drift to the left of the axis.
    EXPECT_GT(mostLeft, -0.2);                   // right traffic
    EXPECT_NEAR(mostRight, 0.9, 0.3);            // downwind 0.9 nm out
    const FlightSample& last = samples.back();
    // The flight ends back at the 55 ft runway altitude, nearly stopped.
    EXPECT_DOUBLE_EQ(last.altitudeFeet, 55);
    EXPECT_LT(last.groundSpeed, 1);
    EXPECT_NEAR(last.latitude, 41.6725, 0.003);  // stopped on the runway past the threshold
    EXPECT_NEAR(last.longitude, -70.2705, 0.005);
}

TEST(AircraftSim, DirectArrivesAtThePointAndAltitude) {
    FlightSettings settings;
    const auto samples =
        fly("start 37.5 -122 400 0\nwind 270 15\nspeed 80 100\naltitude 1400\nclimb 2000\nfly 60\n"
            "direct 37.55 -121.95 400\n",
            settings);
    // With a 15 kt wind from 270, only the end is checked: the direct leg must reach the point
    // within 0.001 degrees despite the drift.
    const FlightSample& last = samples.back();
    EXPECT_NEAR(last.latitude, 37.55, 0.001);
    EXPECT_NEAR(last.longitude, -121.95, 0.001);
    EXPECT_NEAR(last.altitudeFeet, 400, 5);
}

TEST(NmeaSentences, ParseBackToTheFlight) {
    FlightSettings settings;
    // The start second shifts sample time 5 to a time of day of 17 × 3600 + 5 = 61205 seconds.
    settings.startSecondOfDay = 17 * 3600;
    settings.variation = 13.9;
    FlightSample sample{5, 37.693792, -121.81125, 1400, 85.3, 270.6};
    const std::vector<std::string> sentences = sentencesFor(sample, settings, "GN");
    // The first sentence carries the requested GN talker, while the last, message 3 of the GSV
    // set, keeps GP.
    ASSERT_EQ(sentences.size(), 6u);
    EXPECT_EQ(sentences[0].substr(0, 6), "$GNRMC");
    EXPECT_EQ(sentences[5].substr(0, 9), "$GPGSV,3,");
    Fixes fixes;
    SentenceParserLinks links;
    links.situation = &fixes;
    SentenceParser parser(links);
    for (const std::string& sentence : sentences) {
        // Each generated sentence must carry a matching checksum and be accepted by the parser.
        EXPECT_FALSE(checksumMismatch(sentence));
        EXPECT_TRUE(parser.parse(sentence)) << sentence;
    }
    // Of the six sentences, exactly one yields a position fix and one an altitude fix.
    ASSERT_EQ(fixes.positions.size(), 1u);
    const GpsFix& fix = fixes.positions[0];
    EXPECT_DOUBLE_EQ(fix.timeOfDay, 17 * 3600 + 5);
    EXPECT_NEAR(fix.latitude, 37.693792, 1e-5);
    EXPECT_NEAR(fix.longitude, 121.81125, 1e-5);  // west positive
    EXPECT_NEAR(fix.groundSpeed, 85.3, 1e-9);
    // The variation set as 13.9 comes back with its sign flipped.
    EXPECT_NEAR(fix.variation, -13.9, 1e-9);
    ASSERT_EQ(fixes.altitudes.size(), 1u);
    // The 0.2 ft tolerance allows for rounding in the sentence's altitude text.
    EXPECT_NEAR(fixes.altitudes[0].altitude, 1400, 0.2);
    // Slot 11, the last slot of the third GSV message, holds PRN 31, and PRN 29 is marked in use,
    // so the sky plot data is filled as well.
    EXPECT_EQ(parser.skyPlot().satellites.slots()[11].prn, 31);
    EXPECT_TRUE(parser.skyPlot().satellites.inUse(29));
}

TEST(FeedLive, WritesEachSecondWithLineEnds) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The call returns before the read, so the pipe already holds everything it wrote, one CRLF
    // after each sentence.
    ASSERT_TRUE(feedLive({{"$A*00", "$B*00"}, {"$C*00"}}, fds[1], false));
    close(fds[1]);
    char buffer[64] = {};
    // Leaves one byte of the zeroed buffer free; a negative read result is treated as nothing
    // read.
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0))),
              "$A*00\r\n$B*00\r\n$C*00\r\n");
}

// Reads the whole file in binary mode, so line ends are compared exactly; a file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped demo flight is what the tool makes of its script, and it replays to its end.
TEST(DemoFlight, IsTheScriptedPatternAndReplaysToItsEnd) {
    const std::filesystem::path source(CORVAN_SOURCE_DIR);
    std::ifstream script(source / "tools/flightsim/flights/khya-24-pattern.fly");
    ASSERT_TRUE(script);
    std::vector<ScriptCommand> commands;
    std::string errors;
    ASSERT_TRUE(readFlightScript(script, commands, errors)) << errors;
    std::vector<FlightSample> samples;
    FlightSettings settings;
    ASSERT_TRUE(flyScript(commands, samples, settings, errors)) << errors;
    EXPECT_GT(samples.size(), 5u * 60);  // several minutes
    std::vector<std::vector<std::string>> seconds;
    for (const FlightSample& sample : samples) {
        seconds.push_back(sentencesFor(sample, settings, "GP"));
    }
    // The process id keeps concurrent test runs from writing the same temporary file.
    const std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("flightsim-test-" + std::to_string(getpid()));
    ASSERT_TRUE(writeRecordedFlight(seconds, made.string(), errors)) << errors;
    const std::string expected = fileText(source / "resources/flight/PATTERN.flt");
    EXPECT_EQ(fileText(made), expected) << "regenerate with the demo_flight target";
    std::filesystem::remove(made);

    // every line replays as a fix near Barnstable, between the field and pattern altitude
    std::istringstream lines(expected);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // Every recorded line starts with 'a', and each is replayed at the time read from its own
        // line.
        ASSERT_EQ(line.front(), 'a') << line;
        const ReplayedFix fix = replayedFix(line, flightLineTime(line));
        EXPECT_NEAR(fix.position.latitude, 41.67, 0.05) << line;
        // Replayed longitude is west positive, so the field appears as +70.28.
        EXPECT_NEAR(fix.position.longitude, 70.28, 0.07) << line;
        EXPECT_GE(fix.altitude.altitude, 54.9) << line;
        EXPECT_LE(fix.altitude.altitude, 1050) << line;
    }
    // The recorded file has exactly one line fewer than there are samples.
    EXPECT_EQ(count, static_cast<int>(samples.size()) - 1);
}

}  // namespace
}  // namespace corvan::flightsim
