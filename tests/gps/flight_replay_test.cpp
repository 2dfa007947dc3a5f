/*
 * Tests FlightReplay, which plays an flt file from the flight folder, chosen by the SimData
 * adaptation value, one line per step. The tests call step directly in place of the host's
 * one-second timer and inspect the positions and altitudes it passes to GpsTestLinks. Starttime
 * skips seconds at the start of the flight, and Playloop rewinds at the end of the file. A bad
 * line, a missing file or a failing timer ends or refuses the replay with a message, while a line
 * with damaged values is skipped.
 */
#include "gps/flight_replay.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "gps/flight_recorder.hpp"
#include "panel/message_line.hpp"
#include "platform/text_format.hpp"
#include "tests/gps/gps_test_links.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

std::string lineAt(int t, double altitude = 1400) {
    // Fields: time of day in seconds, latitude, longitude, speed, track, date, variation, fix
    // quality, satellites, then altitude.
    return formatText("a,%d,37.693792,121.811250,80.0,270.6,120626,-13.9,2,9,%.1f*", t, altitude);
}

void writeFlight(const std::string& name, const std::vector<std::string>& lines) {
    fs::create_directories("flight");
    std::ofstream out("flight/" + name + ".flt");
    for (const std::string& line : lines) {
        out << line << "\n";
    }
}

std::vector<std::string> secondsFrom(int first, int count) {
    std::vector<std::string> lines;
    for (int t = first; t < first + count; ++t) {
        // t % 86400 wraps past midnight, so a flight from 86390 runs through 86399 and then 0, 1
        // and so on.
        lines.push_back(lineAt(t % 86400));
    }
    return lines;
}

class FlightReplayTest : public testing::Test {
  protected:
    // The tests change SimData, Starttime and Playloop, so the adaptation is saved here and
    // restored in the destructor. The fake host becomes the current host so timers and messages
    // land in it.
    FlightReplayTest() : saved_(theAdaptation()) {
        setCurrentHost(&host);
        theAdaptation().SimData = "TEST";
        theAdaptation().Starttime = 0;
        theAdaptation().Playloop = false;
    }
    ~FlightReplayTest() override {
        theAdaptation() = saved_;
        setCurrentHost(nullptr);
    }

    std::vector<double> times() const {
        std::vector<double> seen;
        for (const GpsFix& fix : links.positions) {
            seen.push_back(fix.timeOfDay);
        }
        return seen;
    }

    test::ScratchDirectory scratch;
    test::FakeHost host;
    test::GpsTestLinks links;
    FlightRecorder recorder{&links};
    FlightReplay replay{recorder, &links, &links};

  private:
    Adaptation saved_;
};

TEST_F(FlightReplayTest, OneRecordedLinePerTickWithFixedVariationQualityAndSatellites) {
    writeFlight("TEST", {lineAt(43200, 1400), lineAt(43205, 1450.5)});
    replay.toggle();
    EXPECT_TRUE(replay.running());
    // Starting the replay runs its timer every 1000 ms.
    EXPECT_EQ(host.timers.at(FlightReplay::timerId), 1000);
    EXPECT_EQ(links.labels, (std::vector<std::string>{"REPLAY"}));
    EXPECT_EQ(links.replayStarts, 1);
    EXPECT_EQ(links.navPresses, 1);

    replay.step();
    ASSERT_EQ(links.positions.size(), 1u);
    const GpsFix& fix = links.positions[0];
    EXPECT_DOUBLE_EQ(fix.timeOfDay, 43200);
    EXPECT_DOUBLE_EQ(fix.latitude, 37.693792);
    EXPECT_DOUBLE_EQ(fix.longitude, 121.81125);
    EXPECT_DOUBLE_EQ(fix.groundSpeed, 80);
    EXPECT_DOUBLE_EQ(fix.track, 270.6);
    // Date, variation, quality and satellites are fixed values, not taken from the line. The line
    // carries 120626, -13.9, 2 and 9, but replay passes 0, 16.0, 1 and 4.
    EXPECT_DOUBLE_EQ(fix.date, 0);
    EXPECT_DOUBLE_EQ(fix.variation, 16.0);
    ASSERT_EQ(links.altitudes.size(), 1u);
    EXPECT_EQ(links.altitudes[0].quality, 1);
    EXPECT_EQ(links.altitudes[0].satellites, 4);
    EXPECT_DOUBLE_EQ(links.altitudes[0].altitude, 1400);

    replay.step();  // the next line, whatever its spacing
    EXPECT_EQ(times(), (std::vector<double>{43200, 43205}));
    EXPECT_DOUBLE_EQ(links.altitudes[1].altitude, 1450.5);
}

struct AlignmentCase {
    const char* name;
    int firstTime;
    int64_t starttime;
    double firstReplayed;
};

TEST_F(FlightReplayTest, StarttimeSkipsThatManySecondsAlsoOverMidnight) {
    // Over midnight, 86390 plus 20 skipped seconds is 86410, which wraps to 10. A negative
    // Starttime gives the same result as 0.
    const std::vector<AlignmentCase> cases{
        {"no skip", 43200, 0, 43200},
        {"noon plus a minute", 43200, 60, 43260},
        {"over midnight: offset 10", 86390, 20, 10},
        {"negative skips nothing", 43200, -5, 43200},
    };
    for (const AlignmentCase& c : cases) {
        links.positions.clear();
        writeFlight("TEST", secondsFrom(c.firstTime, 100));
        theAdaptation().Starttime = c.starttime;
        replay.toggle();
        replay.step();
        replay.step();
        EXPECT_EQ(times(), (std::vector<double>{c.firstReplayed, c.firstReplayed + 1})) << c.name;
        // Toggling off ends each case, so the next toggle starts the flight fresh.
        replay.toggle();
    }
}

TEST_F(FlightReplayTest, StarttimeBeyondTheFlightStopsWithoutLooping) {
    writeFlight("TEST", secondsFrom(43200, 10));
    // Sixty seconds skip past all 10 lines, so the first step stops the replay despite Playloop.
    theAdaptation().Starttime = 60;
    theAdaptation().Playloop = true;
    replay.toggle();
    replay.step();
    EXPECT_FALSE(replay.running());
    EXPECT_FALSE(host.timerRunning(FlightReplay::timerId));
    EXPECT_TRUE(links.positions.empty());
}

TEST_F(FlightReplayTest, EndOfFileStopsTheReplay) {
    writeFlight("TEST", secondsFrom(100, 2));
    replay.toggle();
    replay.step();
    replay.step();
    // The third step reaches the end of the file, and the fourth step after the stop adds no
    // position.
    replay.step();
    EXPECT_FALSE(replay.running());
    EXPECT_FALSE(host.timerRunning(FlightReplay::timerId));
    EXPECT_EQ(links.labels, (std::vector<std::string>{"REPLAY", " "}));
    EXPECT_EQ(links.replayStops, 1);
    replay.step();
    EXPECT_EQ(links.positions.size(), 2u);
}

TEST_F(FlightReplayTest, PlayloopStartsTheFlightAgain) {
    writeFlight("TEST", secondsFrom(100, 2));
    theAdaptation().Playloop = true;
    replay.toggle();
    for (int tick = 0; tick < 6; ++tick) {
        // Six steps give 100, 101, a rewind at the end of the file with no position, 100, 101, and
        // another rewind: four positions.
        replay.step();
    }
    EXPECT_TRUE(replay.running());
    EXPECT_TRUE(host.timerRunning(FlightReplay::timerId));
    EXPECT_EQ(times(), (std::vector<double>{100, 101, 100, 101}));
}

TEST_F(FlightReplayTest, BadLineStopsWithItsText) {
    // The bad line stops the replay even with Playloop on, and the message is "Error: " followed
    // by the line.
    writeFlight("TEST", {lineAt(100), "b,101,garbage*", lineAt(102)});
    theAdaptation().Playloop = true;
    replay.toggle();
    replay.step();
    replay.step();
    EXPECT_FALSE(replay.running());
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Error: b,101,garbage*"}));
    EXPECT_EQ(links.positions.size(), 1u);
}

TEST_F(FlightReplayTest, DamagedValuesAreNotFlown) {
    // Latitude 999.0 is not flown. The first step passes nothing on and the second flies 101, so a
    // damaged line uses up its tick without stopping the replay.
    writeFlight("TEST", {"a,100,999.0,121.8,80,270,0,0,1,4,1400*", lineAt(101)});
    replay.toggle();
    replay.step();
    replay.step();
    EXPECT_EQ(times(), (std::vector<double>{101}));
}

// Flights come from other machines as adaptation files do: found whatever their case.
TEST_F(FlightReplayTest, TheFlightIsFoundWhateverTheCaseOfItsName) {
    struct Case {
        const char* simData;
        const char* file;
    };
    for (const Case& c :
         {Case{"pattern", "PATTERN"}, Case{"PATTERN", "pattern"}, Case{"Pattern", "pAtTeRn"}}) {
        fs::remove_all("flight");
        writeFlight(c.file, secondsFrom(100, 2));
        links.positions.clear();
        theAdaptation().SimData = c.simData;
        replay.toggle();
        replay.step();
        EXPECT_EQ(times(), std::vector<double>{100}) << c.simData << " as " << c.file;
        replay.toggle();
    }
}

TEST_F(FlightReplayTest, MissingFlightStopsAtTheFirstTickAndSaysSo) {
    replay.toggle();  // no flight folder at all
    // The missing flight is reported when the replay is toggled on, yet it still counts as running
    // until the first step.
    EXPECT_EQ(lastMessage(), "NO FLIGHT TEST");
    EXPECT_TRUE(replay.running());
    replay.step();
    EXPECT_FALSE(replay.running());
    theAdaptation().Playloop = true;
    replay.toggle();
    replay.step();
    EXPECT_TRUE(replay.running());  // tries again every second until toggled off
    replay.toggle();
    EXPECT_FALSE(replay.running());
    EXPECT_TRUE(links.positions.empty());
}

TEST_F(FlightReplayTest, TimerFailureLeavesNoReplay) {
    writeFlight("TEST", secondsFrom(100, 2));
    // The timer for timerId fails to start, so toggling leaves no replay, no NAV press and no
    // label.
    host.failingTimers.push_back(FlightReplay::timerId);
    replay.toggle();
    EXPECT_FALSE(replay.running());
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Timer did not start"}));
    EXPECT_EQ(links.navPresses, 0);
    EXPECT_TRUE(links.labels.empty());
}

TEST_F(FlightReplayTest, NoReplayWhileRecording) {
    writeFlight("TEST", secondsFrom(100, 2));
    recorder.toggle();
    // Toggling replay while recording leaves it off.
    replay.toggle();
    EXPECT_FALSE(replay.running());
    EXPECT_EQ(links.navPresses, 1);  // NAV all the same
    recorder.toggle();
}

TEST_F(FlightReplayTest, CarriageReturnsAndLongLinesAreRead) {
    // A trailing CR and 200 trailing spaces must still let both lines be read, with no error
    // message.
    writeFlight("TEST", {lineAt(100) + "\r", lineAt(101) + std::string(200, ' ')});
    replay.toggle();
    replay.step();
    replay.step();
    EXPECT_EQ(times(), (std::vector<double>{100, 101}));
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace corvan
