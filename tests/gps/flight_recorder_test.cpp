/*
 * Feeds NMEA sentences through a SentenceParser wired to a FlightRecorder and checks the flt files
 * it writes into a flight folder. Each toggle on takes the next free flt number. A recording that
 * wrote no line is deleted when it stops, and a failure to create or write a file shows RECORDING
 * FAILED on the message line. The last test checks nextFileName, which picks the number one above
 * the highest among matching names.
 */
#include "gps/flight_recorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"
#include "panel/message_line.hpp"
#include "platform/next_file_name.hpp"
#include "platform/text_format.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// An RMC sentence at 10:15 plus second, with a checksum, at a fixed position, speed, track, date
// and 15.0 E variation.
std::string rmcAt(int second) {
    return withChecksum(
        formatText("GPRMC,1015%02d,A,4230.600,N,07115.300,W,095.0,270.0,010203,015.0,E", second));
}

// A GGA sentence with fix quality 1 and 8 satellites at the given altitude in metres.
std::string ggaAt(int second, double metres) {
    return withChecksum(formatText("GPGGA,1015%02d,4230.600,N,07115.300,W,1,08,0.9,%.1f,M,46.9,M,,",
                                   second, metres));
}

std::vector<std::string> fileLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

void touch(const fs::path& path) {
    std::ofstream(path) << "x\n";
}

class FlightRecorderTest : public testing::Test {
  protected:
    test::ScratchDirectory scratch;
    test::GpsTestLinks links;
    FlightRecorder recorder{&links};
    SentenceParser parser{links.parserLinks(&recorder)};
};

TEST_F(FlightRecorderTest, RmcThenGgaGivesOneLinePerSecondWithThePreviousAltitude) {
    recorder.toggle();
    ASSERT_TRUE(recorder.recording());
    for (int second = 30; second < 34; ++second) {
        parser.parse(rmcAt(second));
        parser.parse(ggaAt(second, 100.0 + second));
    }
    // written at once, not when the file is closed
    const std::vector<std::string> lines = fileLines("flight/flt00000.flt");
    recorder.toggle();
    // Each GGA writes one line from the latest RMC and the altitude of the GGA before it, so the
    // first GGA writes nothing and four seconds give three lines. For second 31: 10:15:31 is 36931
    // s; 4230.600 N is 42 + 30.6/60 = 42.51; 07115.300 W is written as 71.255; date 010203 becomes
    // 10203; 15.0 E becomes -15.0; and second 30's 130 m times 3.28084 gives 426.5.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "a,36931,42.510000,71.255000,95.0,270.0,10203,-15.0,1,8,426.5*",
                         "a,36932,42.510000,71.255000,95.0,270.0,10203,-15.0,1,8,429.8*",
                         "a,36933,42.510000,71.255000,95.0,270.0,10203,-15.0,1,8,433.1*",
                     }));
    // RECORD is shown when recording starts and a blank label when it stops.
    EXPECT_EQ(links.labels, (std::vector<std::string>{"RECORD", " "}));
}

TEST_F(FlightRecorderTest, LineStateCarriesOverToTheNextRecording) {
    parser.parse(rmcAt(30));  // not recording: nothing stored
    recorder.toggle();
    parser.parse(ggaAt(30, 100));
    parser.parse(rmcAt(31));
    recorder.toggle();
    recorder.toggle();
    EXPECT_EQ(recorder.fileName(), "flight/flt00000.flt");  // the first one was empty
    // This GGA writes the RMC kept from the first recording, with the 100 m from the GGA before
    // it: 100 times 3.28084 is 328.1.
    parser.parse(ggaAt(31, 200));
    recorder.toggle();
    EXPECT_EQ(fileLines("flight/flt00000.flt"),
              (std::vector<std::string>{
                  "a,36931,42.510000,71.255000,95.0,270.0,10203,-15.0,1,8,328.1*"}));
}

TEST_F(FlightRecorderTest, SentencesWithoutFixWriteNothingAndTheEmptyFileIsDeleted) {
    recorder.toggle();
    const std::string name = recorder.fileName();
    EXPECT_TRUE(fs::exists(name));
    // None of these three sentences writes a line, so the file stays empty and is removed at the
    // next toggle.
    parser.parse(withChecksum("GPRMC,101530,V,,,,,,,010203,,"));
    parser.parse(withChecksum("GPGGA,101530,,,,,0,00,,,,,,,"));
    parser.parse(withChecksum("GPGGA,101530,4230.600,N,07115.300,W,1,03,0.9,1.0,M,46.9,M,,"));
    recorder.toggle();
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(fs::exists(name));
}

TEST_F(FlightRecorderTest, MissingFlightFolderIsMade) {
    ASSERT_FALSE(fs::exists("flight"));
    recorder.toggle();
    EXPECT_TRUE(recorder.recording());
    EXPECT_TRUE(fs::is_directory("flight"));
}

TEST_F(FlightRecorderTest, UnwritableFolderTellsThePilot) {
    touch("flight");  // a file where the folder belongs
    recorder.toggle();
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(lastMessage(), "RECORDING FAILED");
    // A failed start leaves the labels untouched.
    EXPECT_TRUE(links.labels.empty());
}

// Beyond flt99999 the names would come round again: refuse rather than overwrite.
TEST_F(FlightRecorderTest, NumbersUsedUpRefuseWithoutTouchingAFile) {
    fs::create_directory("flight");
    touch("flight/flt99999.flt");
    std::ofstream("flight/flt100000.flt") << "an older flight\n";
    // flt99999 is taken, so the start is refused, and neither existing file is changed.
    recorder.toggle();
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(lastMessage(), "RECORDING FAILED");
    EXPECT_EQ(fileLines("flight/flt100000.flt"), std::vector<std::string>{"an older flight"});
    EXPECT_EQ(fileLines("flight/flt99999.flt"), std::vector<std::string>{"x"});
}

TEST_F(FlightRecorderTest, FullDiskTellsThePilotOnce) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // start takes a path directly. /dev/full accepts the open, but every write to it fails, and
    // the failure must be reported once, not at every later sentence.
    ASSERT_TRUE(recorder.start("/dev/full"));
    showMessage("");
    for (int second = 30; second < 34; ++second) {
        parser.parse(rmcAt(second));
        parser.parse(ggaAt(second, 100));
    }
    EXPECT_EQ(lastMessage(), "RECORDING FAILED");
    showMessage("");
    parser.parse(rmcAt(35));
    parser.parse(ggaAt(35, 100));
    EXPECT_EQ(lastMessage(), "");
    recorder.stop();
    EXPECT_TRUE(fs::exists("/dev/full"));  // an empty device is no empty recording
}

TEST_F(FlightRecorderTest, DestructionClosesTheRecording) {
    {
        // Built without links and destroyed while recording, so the destructor stops the recording
        // and its empty file is deleted.
        FlightRecorder other;
        other.toggle();
        EXPECT_TRUE(fs::exists("flight/flt00000.flt"));
    }
    EXPECT_FALSE(fs::exists("flight/flt00000.flt"));  // it was empty
}

TEST(NextFreeFileName, OneAboveTheHighestNumber) {
    test::ScratchDirectory scratch;
    EXPECT_EQ(nextFileName("flight/flt", "flt"), "flight/flt00000.flt");  // no folder
    fs::create_directory("flight");
    EXPECT_EQ(nextFileName("flight/flt", "flt"), "flight/flt00000.flt");
    touch("flight/flt00000.flt");
    EXPECT_EQ(nextFileName("flight/flt", "flt"), "flight/flt00001.flt");
    touch("flight/flt00007.flt");
    // other names, other extensions and other cases do not count
    for (const char* other : {"flight/flt00020.txt", "flight/flt00030.FLT", "flight/PATTERN.flt",
                              "flight/xflt00040.flt", "flight/flt00050.flt.bak"}) {
        touch(other);
    }
    // The highest number, 00007, decides, not the first gap or the count of files, so the answer
    // is 00008.
    EXPECT_EQ(nextFileName("flight/flt", "flt"), "flight/flt00008.flt");
    touch("snap00002.txt");
    // A prefix without a folder searches the current directory.
    EXPECT_EQ(nextFileName("snap", "txt"), "snap00003.txt");
}

}  // namespace
}  // namespace corvan
