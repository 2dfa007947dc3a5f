/*
 * Drives SnapshotSurvey directly through its position and altitude feed and its panel commands,
 * checking the statistics lines, prompts, messages and report files. The fixture registers itself
 * as the message line, so every message lands in messages, and it turns collecting on. Its send()
 * issues a panel command on the snapshot page and returns the page the survey chose, and its fix()
 * gives one second of receiver output. Each test gets its own scratch directory for the snapshot
 * folder and reports.
 */
#include "gps/snapshot_survey.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panel/message_line.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SnapshotSurveyTest : public testing::Test, public MessageLine {
  protected:
    void SetUp() override {
        // TearDown clears this again, so no later code reaches a destroyed fixture.
        setMessageLine(this);
        survey.setCollecting(true);
    }
    void TearDown() override { setMessageLine(nullptr); }
    void message(const std::string& text) override { messages.push_back(text); }

    // handle() may change the page through its reference, so the returned page shows where the
    // command leads.
    PageId send(int code, int value = 0) {
        PanelCommand command{code, value};
        PageId page = PageId::snapshot;
        survey.handle(command, page);
        return page;
    }
    // One second of a receiver: a position, then an altitude of that quality.
    bool fix(double latitude, double longitude, double feet,
             int quality = SnapshotSurvey::differential) {
        survey.position(latitude, longitude);
        // True only when the survey took the sample.
        return survey.altitude(feet, quality);
    }

    // Declared before the survey, so it is made first and removed last.
    test::ScratchDirectory scratch;
    SnapshotSurvey survey;
    std::vector<std::string> messages;
};

TEST_F(SnapshotSurveyTest, StartsIdleWithTheWaasQualityAndTargetEight) {
    EXPECT_EQ(survey.qualityLabel(), "WAAS");
    EXPECT_EQ(survey.prompt(), "PRESS ID TO SNAPSHOT LOCATION");
    EXPECT_EQ(survey.sampleCounter(), 0);
    EXPECT_EQ(survey.sampleTarget(), 8);
}

// With a single sample every spread is 0.0 rather than undefined. The leading 0 is the minute
// count, and the prompt gains the target 8 once there are samples.
TEST_F(SnapshotSurveyTest, OneSampleShowsNoSpreadAndNoStep) {
    ASSERT_TRUE(fix(42.5, 71.25, 1000));
    EXPECT_EQ(survey.line(0), "0 mean lat = 42.500000, std dev = 0.0");
    EXPECT_EQ(survey.line(1), "0 mean lon = 71.250000, std dev = 0.0");
    EXPECT_EQ(survey.line(2), "0 mean alt = 1000.0, std dev = 0.0");
    // The first sample has no predecessor: no step from 0 N 0 W or from 0 ft.
    EXPECT_EQ(survey.line(3), "0 mean vert sp = 0.0, std dev = 0.0");
    EXPECT_EQ(survey.line(4), "0 mean horz sp = 0.0, std dev = 0.0");
    EXPECT_EQ(survey.line(5), "0 mean vrms = 0.0, std dev = 0.0");
    EXPECT_EQ(survey.prompt(), "PRESS ID TO SNAPSHOT LOCATION 8");
}

// The first fix has no step. The second steps 6076.1 ft horizontally and 10 ft vertically, and the
// third 0 ft and 10 ft. The horizontal mean is 3038.1, and the sample deviation of {6076.1, 0} is
// 6076.1 / sqrt(2) = 4296.5. Vertical steps are taken as sizes, giving 10 and 10.
TEST_F(SnapshotSurveyTest, StepsBetweenSamplesInFeet) {
    fix(60.0, 100.0, 1000);
    fix(60.0 + 1.0 / 60, 100.0, 1010);  // one minute north: 6076.1 ft, 10 ft up
    fix(60.0 + 1.0 / 60, 100.0, 1000);  // no move, 10 ft down
    EXPECT_EQ(survey.line(3), "0 mean vert sp = 10.0, std dev = 0.0");
    EXPECT_EQ(survey.line(4), "0 mean horz sp = 3038.1, std dev = 4296.5");
    EXPECT_EQ(survey.line(5), "0 mean vrms = 10.0, std dev = 0.0");
}

// The leading number is whole minutes: 120 samples make 2, while 119 steps make only 1.
TEST_F(SnapshotSurveyTest, MinutesCountAtOneSampleASecond) {
    for (int second = 0; second < 120; ++second) {
        fix(42.5, 71.25, 1000);
    }
    EXPECT_EQ(survey.line(0).substr(0, 2), "2 ");
    EXPECT_EQ(survey.line(3).substr(0, 2), "1 ");  // 119 steps
}

// Any altitude uses up the pending position, even one of the wrong quality, so a later matching
// altitude still needs a new position.
TEST_F(SnapshotSurveyTest, TakesOnlyFreshPositionsOfTheRequiredQuality) {
    EXPECT_FALSE(fix(42.5, 71.25, 1000, SnapshotSurvey::plainGps));
    survey.position(42.5, 71.25);
    EXPECT_TRUE(survey.altitude(1000, SnapshotSurvey::differential));
    EXPECT_FALSE(survey.altitude(1000, SnapshotSurvey::differential)) << "no new position";
    survey.position(42.5, 71.25);
    EXPECT_FALSE(survey.altitude(1000, 6)) << "estimated";
    EXPECT_FALSE(survey.altitude(1000, SnapshotSurvey::differential))
        << "another quality also uses up the position";
    EXPECT_EQ(survey.latitude().count(), 1);
}

// A position received while not collecting is not kept for later.
TEST_F(SnapshotSurveyTest, TakesNothingWhileThePageIsAway) {
    survey.setCollecting(false);
    EXPECT_FALSE(fix(42.5, 71.25, 1000));
    survey.position(42.5, 71.25);
    survey.setCollecting(true);
    EXPECT_FALSE(survey.altitude(1000, SnapshotSurvey::differential))
        << "a position from before the page came up";
    EXPECT_EQ(survey.latitude().count(), 0);
}

// The pause drops the previous point, so no step spans the gap, yet the new sample still counts.
TEST_F(SnapshotSurveyTest, NoStepIsMeasuredAcrossAPause) {
    fix(42.5, 71.25, 1000);
    fix(42.5, 71.25, 1000);
    survey.setCollecting(false);
    survey.setCollecting(true);
    fix(43.5, 71.25, 3000);  // an hour of flying later
    EXPECT_EQ(survey.line(3), "0 mean vert sp = 0.0, std dev = 0.0");
    EXPECT_EQ(survey.line(4), "0 mean horz sp = 0.0, std dev = 0.0");
    EXPECT_EQ(survey.latitude().count(), 3);
}

TEST_F(SnapshotSurveyTest, CountdownOverTheTargetAndAReportOfExactlyThoseSamples) {
    fix(10.0, 20.0, 500);  // before the start: not in the report
    EXPECT_EQ(send(command::id), PageId::snapshot);
    EXPECT_EQ(messages, std::vector<std::string>{"SNAPSHOT STARTED"});
    EXPECT_EQ(survey.prompt(), "COUNTDOWN SNP00000");
    EXPECT_EQ(survey.reportName(), "snapshot/SNP00000.TXT");
    EXPECT_TRUE(fs::is_directory("snapshot")) << "made when missing";

    std::vector<std::string> prompts;
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(fs::exists("snapshot/SNP00000.TXT")) << "before sample " << k + 1;
        fix(42.0 + k * 0.000001, 71.0 - k * 0.000002, 1000 + k);
        prompts.push_back(survey.prompt());
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{"COUNTDOWN SNP00000 7", "COUNTDOWN SNP00000 6",
                                                 "COUNTDOWN SNP00000 5", "COUNTDOWN SNP00000 4",
                                                 "COUNTDOWN SNP00000 3", "COUNTDOWN SNP00000 2",
                                                 "COUNTDOWN SNP00000 1", "COUNTDOWN SNP00000 0"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"SNAPSHOT STARTED", "SNAPSHOT FINISHED"}));
    EXPECT_EQ(survey.sampleCounter(), 0);
    // Means 42.0000035 N and 70.999993 W; spreads 2.449e-6 and 4.899e-6 degrees.
    EXPECT_EQ(fileText("snapshot/SNP00000.TXT"),
              "Location =  42.0000035N Latitude  70.9999930W Longitude\n"
              "   8 Samples -> Standard deviation of 1.6 feet\n"
              "FAA format in seconds: 151200.01260N 255599.97480W\n");

    // Once finished the survey is idle again: a fix brings back the idle prompt and writes
    // nothing.
    fix(42.0, 71.0, 1000);
    EXPECT_EQ(survey.prompt(), "PRESS ID TO SNAPSHOT LOCATION 8");
    EXPECT_FALSE(fs::exists("snapshot/SNP00001.TXT"));
}

// The existing folder is used under its own name; with SNP00004 present the report becomes
// SNP00005, and the older file stays unchanged.
TEST_F(SnapshotSurveyTest, ReportTakesTheNextFreeNumberInTheFolderWhateverItsCase) {
    fs::create_directory("Snapshot");
    std::ofstream("Snapshot/SNP00004.TXT") << "an earlier survey\n";
    send(command::id);
    EXPECT_EQ(survey.reportName(), "Snapshot/SNP00005.TXT");
    EXPECT_FALSE(fs::exists("snapshot")) << "no second folder";
    for (int k = 0; k < 8; ++k) {
        fix(42.0, 71.0, 1000);
    }
    EXPECT_TRUE(fs::exists("Snapshot/SNP00005.TXT"));
    EXPECT_EQ(fileText("Snapshot/SNP00004.TXT"), "an earlier survey\n");
}

// A name taken after the start is not overwritten; the survey reports NOT SAVED and resets its
// counter. The second part replaces the folder with a file, and that file stays untouched.
TEST_F(SnapshotSurveyTest, AReportThatCannotBeWrittenIsNeverCalledFinished) {
    send(command::id);
    // Someone else took the name meanwhile: that file stays as it is.
    std::ofstream("snapshot/SNP00000.TXT") << "not ours\n";
    for (int k = 0; k < 8; ++k) {
        fix(42.0, 71.0, 1000);
    }
    EXPECT_EQ(messages.back(), "SNAPSHOT NOT SAVED");
    EXPECT_EQ(fileText("snapshot/SNP00000.TXT"), "not ours\n");
    EXPECT_EQ(survey.sampleCounter(), 0);

    messages.clear();
    send(command::id);
    fs::remove_all("snapshot");
    std::ofstream("snapshot") << "a file where the folder was\n";
    for (int k = 0; k < 8; ++k) {
        fix(42.0, 71.0, 1000);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"SNAPSHOT STARTED", "SNAPSHOT NOT SAVED"}));
    // Nothing half-written is left beside the report.
    EXPECT_EQ(fileText("snapshot"), "a file where the folder was\n");
}

// With SNP99999 present no name is left, so the start is refused and later fixes bring no further
// message.
TEST_F(SnapshotSurveyTest, NoStartWhenTheReportNumbersAreUsedUp) {
    fs::create_directory("snapshot");
    std::ofstream("snapshot/SNP99999.TXT") << "the last survey\n";
    send(command::id);
    EXPECT_EQ(messages, std::vector<std::string>{"SNAPSHOT NOT SAVED"});
    EXPECT_EQ(survey.sampleCounter(), 0);
    for (int k = 0; k < 8; ++k) {
        fix(42.0, 71.0, 1000);
    }
    EXPECT_EQ(messages, std::vector<std::string>{"SNAPSHOT NOT SAVED"});
    EXPECT_EQ(fileText("snapshot/SNP99999.TXT"), "the last survey\n");
}

// A file named snapshot is not accepted as the folder.
TEST_F(SnapshotSurveyTest, NoStartWithoutAFolder) {
    std::ofstream("snapshot") << "a file, not a folder\n";
    send(command::id);
    EXPECT_EQ(messages, std::vector<std::string>{"NO SNAPSHOT FOLDER"});
    EXPECT_EQ(survey.sampleCounter(), 0);
}

// The counter reads 1 right after the start, and fixes of another quality leave it there.
TEST_F(SnapshotSurveyTest, SamplesOfAnotherQualityDoNotAdvanceTheCountdown) {
    send(command::id);
    for (int k = 0; k < 20; ++k) {
        fix(42.0, 71.0, 1000, SnapshotSurvey::plainGps);
    }
    EXPECT_EQ(survey.sampleCounter(), 1);
    EXPECT_EQ(survey.prompt(), "COUNTDOWN SNP00000");
}

// Each turn adds the cube of its value: 8 + 2^3 = 16, then 16 - 1 = 15, then 15 - 27 = -12, which
// clamps to 1. Huge turns clamp to 1 or maxTarget.
TEST_F(SnapshotSurveyTest, KnobFourTurnsTheTargetByTheCubeOfItsStep) {
    send(command::knob4, 2);
    EXPECT_EQ(survey.sampleTarget(), 16);
    EXPECT_EQ(survey.prompt(), "PRESS ID TO SNAPSHOT LOCATION 16");
    send(command::knob4, -1);
    send(command::knob4, -3);  // from 15 to -12: idle, it stops at 1
    EXPECT_EQ(survey.sampleTarget(), 1);
    send(command::knob4, 1000000);  // no overflow, a target the countdown can show
    EXPECT_EQ(survey.sampleTarget(), SnapshotSurvey::maxTarget);
    send(command::knob4, -2000000);
    EXPECT_EQ(survey.sampleTarget(), 1);
    EXPECT_TRUE(messages.empty());
}

// The counter is 3 after two samples, so 8 - 27 clamps to 4, one above it. One more fix shows
// countdown 1, and the next finishes with 4 samples.
TEST_F(SnapshotSurveyTest, KnobFourKeepsASnapshotRunningAndTheTargetAboveItsCount) {
    send(command::id);
    fix(42.0, 71.0, 1000);
    fix(42.0, 71.0, 1000);  // counter 3
    send(command::knob4, -3);
    EXPECT_EQ(survey.sampleTarget(), 4);
    EXPECT_EQ(survey.sampleCounter(), 3);
    EXPECT_EQ(messages, std::vector<std::string>{"SNAPSHOT STARTED"});
    fix(42.0, 71.0, 1000);
    EXPECT_EQ(survey.prompt(), "COUNTDOWN SNP00000 1");
    fix(42.0, 71.0, 1000);
    EXPECT_EQ(messages.back(), "SNAPSHOT FINISHED");
    EXPECT_NE(fileText("snapshot/SNP00000.TXT").find("   4 Samples"), std::string::npos);
}

// RNAV aborts and toggles the quality between WAAS and GPS. Back on WAAS with no new ID, ten fixes
// write no report.
TEST_F(SnapshotSurveyTest, RnavWhileRunningAbortsAndSwitchesTheQuality) {
    send(command::id);
    fix(42.0, 71.0, 1000);
    send(command::rnav);
    EXPECT_EQ(messages, (std::vector<std::string>{"SNAPSHOT STARTED", "SNAPSHOT ABORTED"}));
    EXPECT_EQ(survey.sampleCounter(), 0);
    EXPECT_EQ(survey.qualityLabel(), "GPS");
    EXPECT_EQ(survey.prompt(), "PRESS ID TO SNAPSHOT LOCATION 8");
    EXPECT_FALSE(fix(42.0, 71.0, 1000, SnapshotSurvey::differential));
    EXPECT_TRUE(fix(42.0, 71.0, 1000, SnapshotSurvey::plainGps));
    send(command::rnav);
    EXPECT_EQ(survey.qualityLabel(), "WAAS");
    for (int k = 0; k < 10; ++k) {
        fix(42.0, 71.0, 1000);
    }
    EXPECT_FALSE(fs::exists("snapshot/SNP00000.TXT"));
}

// After GOTO only the 50 N sample remains, with no step from 42.1.
TEST_F(SnapshotSurveyTest, GotoClearsTheStatistics) {
    fix(42.0, 71.0, 1000);
    fix(42.1, 71.0, 1000);
    send(command::goTo);
    fix(50.0, 71.0, 1000);
    EXPECT_EQ(survey.line(0), "0 mean lat = 50.000000, std dev = 0.0");
    EXPECT_EQ(survey.line(4), "0 mean horz sp = 0.0, std dev = 0.0");
}

// A null message means the command must emit none.
struct CommandRow {
    int code;
    const char* message;
    PageId page;
};

// Each command is sent idle with value 1. The messages are matched exactly as the survey spells
// them.
TEST_F(SnapshotSurveyTest, CommandTable) {
    const CommandRow rows[] = {
        {command::nav, nullptr, PageId::rnav},
        {command::rnav, nullptr, PageId::snapshot},
        {command::data, nullptr, PageId::snapshot},
        {command::panic, nullptr, PageId::snapshot},
        {command::goTo, nullptr, PageId::snapshot},
        {command::navData, nullptr, PageId::options},
        {command::snapshot, nullptr, PageId::snapshot},
        {command::idPanic, nullptr, PageId::intro},
        {command::navId, nullptr, PageId::flightPath},
        {command::selectKnob, "SELECT NO IMPLIMENTED", PageId::snapshot},
        {command::knob1, "SELECT NO IMPLIMENTED", PageId::snapshot},
        {command::knob2, "LARGE VALUE NOT IMPLIMENTED", PageId::snapshot},
    };
    for (const CommandRow& row : rows) {
        messages.clear();
        EXPECT_EQ(send(row.code, 1), row.page) << "code " << row.code;
        EXPECT_EQ(messages,
                  row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{})
            << "code " << row.code;
    }
}

// ABORTED comes first; a not-implemented message may follow it. A second ID while running aborts
// and then starts again.
TEST_F(SnapshotSurveyTest, AnyButtonButKnobFourAbortsARunningSnapshot) {
    for (int code : {command::nav, command::data, command::goTo, command::navData,
                     command::snapshot, command::selectKnob, command::knob2}) {
        send(command::id);
        messages.clear();
        send(code, 1);
        EXPECT_EQ(survey.sampleCounter(), 0) << "code " << code;
        ASSERT_FALSE(messages.empty()) << "code " << code;
        EXPECT_EQ(messages.front(), "SNAPSHOT ABORTED") << "code " << code;
    }
    send(command::id);
    messages.clear();
    send(command::id);
    EXPECT_EQ(messages, (std::vector<std::string>{"SNAPSHOT ABORTED", "SNAPSHOT STARTED"}))
        << "ID aborts the running one and starts afresh";
}

}  // namespace
}  // namespace corvan
