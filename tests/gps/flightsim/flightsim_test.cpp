#include <gtest/gtest.h>

#include <unistd.h>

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

struct Fixes : FixSink {
    std::vector<GpsFix> positions;
    std::vector<GpsAltitudeFix> altitudes;
    void position(const GpsFix& fix) override { positions.push_back(fix); }
    void altitude(const GpsAltitudeFix& fix) override { altitudes.push_back(fix); }
};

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
    std::istringstream bad("start 1 2 3 4\nloop 5\nfly\n");
    EXPECT_FALSE(readFlightScript(bad, commands, errors));
    EXPECT_NE(errors.find("line 2: unknown command loop"), std::string::npos);
    EXPECT_NE(errors.find("line 3: wrong number of arguments to fly"), std::string::npos);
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
    ASSERT_EQ(samples.size(), 1u + 10 + 30 + 100);
    EXPECT_NEAR(samples[10].track, 90, 0.01);
    EXPECT_NEAR(samples[25].track, 45, 0.5);  // 3 degrees a second
    EXPECT_NEAR(samples[40].track, 0, 0.01);
    EXPECT_DOUBLE_EQ(samples.back().altitudeFeet, 1400);  // 600 ft/min reaches it in 100 s
    EXPECT_NEAR(samples[60].altitudeFeet, 400 + 600.0 * 60 / 60, 10);  // less the roll
    EXPECT_GT(samples.back().latitude, 37.5);
    EXPECT_NEAR(samples.back().groundSpeed, 90, 0.01);
}

TEST(AircraftSim, StaysOnTheGroundBelowRotateSpeed) {
    FlightSettings settings;
    const auto samples =
        fly("start 37.5 -122 400 270\nrotate 55\naltitude 2000\nspeed 50 5\nfly 30\n", settings);
    for (const FlightSample& s : samples) {
        EXPECT_DOUBLE_EQ(s.altitudeFeet, 400);
    }
    EXPECT_LT(samples.back().longitude, -122);
}

TEST(AircraftSim, DirectArrivesAtThePointAndAltitude) {
    FlightSettings settings;
    const auto samples =
        fly("start 37.5 -122 400 0\nwind 270 15\nspeed 80 100\naltitude 1400\nclimb 2000\nfly 60\n"
            "direct 37.55 -121.95 400\n",
            settings);
    const FlightSample& last = samples.back();
    EXPECT_NEAR(last.latitude, 37.55, 0.001);
    EXPECT_NEAR(last.longitude, -121.95, 0.001);
    EXPECT_NEAR(last.altitudeFeet, 400, 5);
}

TEST(NmeaSentences, ParseBackToTheFlight) {
    FlightSettings settings;
    settings.startSecondOfDay = 17 * 3600;
    settings.variation = 13.9;
    FlightSample sample{5, 37.693792, -121.81125, 1400, 85.3, 270.6};
    const std::vector<std::string> sentences = sentencesFor(sample, settings, "GN");
    ASSERT_EQ(sentences.size(), 6u);
    EXPECT_EQ(sentences[0].substr(0, 6), "$GNRMC");
    EXPECT_EQ(sentences[5].substr(0, 9), "$GPGSV,3,");
    Fixes fixes;
    SentenceParserLinks links;
    links.situation = &fixes;
    SentenceParser parser(links);
    for (const std::string& sentence : sentences) {
        EXPECT_FALSE(checksumMismatch(sentence));
        EXPECT_TRUE(parser.parse(sentence)) << sentence;
    }
    ASSERT_EQ(fixes.positions.size(), 1u);
    const GpsFix& fix = fixes.positions[0];
    EXPECT_DOUBLE_EQ(fix.timeOfDay, 17 * 3600 + 5);
    EXPECT_NEAR(fix.latitude, 37.693792, 1e-5);
    EXPECT_NEAR(fix.longitude, 121.81125, 1e-5);  // west positive
    EXPECT_NEAR(fix.groundSpeed, 85.3, 1e-9);
    EXPECT_NEAR(fix.variation, -13.9, 1e-9);
    ASSERT_EQ(fixes.altitudes.size(), 1u);
    EXPECT_NEAR(fixes.altitudes[0].altitude, 1400, 0.2);
    EXPECT_EQ(parser.skyPlot().satellites.slots()[11].prn, 31);
    EXPECT_TRUE(parser.skyPlot().satellites.inUse(29));
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped demo flight is what the tool makes of its script, and it replays to its end.
TEST(DemoFlight, IsTheScriptedPatternAndReplaysToItsEnd) {
    const std::filesystem::path source(CORVAN_SOURCE_DIR);
    std::ifstream script(source / "tools/flightsim/flights/klvk-25r-pattern.fly");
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
    const std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("flightsim-test-" + std::to_string(getpid()));
    ASSERT_TRUE(writeRecordedFlight(seconds, made.string(), errors)) << errors;
    const std::string expected = fileText(source / "resources/flight/PATTERN.flt");
    EXPECT_EQ(fileText(made), expected) << "regenerate with the demo_flight target";
    std::filesystem::remove(made);

    // every line replays as a fix near Livermore, between the field and pattern altitude
    std::istringstream lines(expected);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_EQ(line.front(), 'a') << line;
        const ReplayedFix fix = replayedFix(line, flightLineTime(line));
        EXPECT_NEAR(fix.position.latitude, 37.69, 0.05) << line;
        EXPECT_NEAR(fix.position.longitude, 121.81, 0.07) << line;
        EXPECT_GE(fix.altitude.altitude, 399.9) << line;
        EXPECT_LE(fix.altitude.altitude, 1450) << line;
    }
    EXPECT_EQ(count, static_cast<int>(samples.size()) - 1);
}

}  // namespace
}  // namespace corvan::flightsim
