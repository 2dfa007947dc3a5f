/*
 * Test doubles that stand in for every interface the GPS code reports to. Each fix, snapshot,
 * page, stale-tick, display and receiver-port callback appends to a vector or bumps a counter. Two
 * flags decide whether the sky plot page and the sentence page count as shown. parserLinks hands
 * this one object to a SentenceParser. A helper turns a table legend into a test name, and a guard
 * runs a test inside a fresh temporary working directory.
 */
#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gps/fix_sink.hpp"
#include "gps/flight_display.hpp"
#include "gps/gps_pages.hpp"
#include "gps/receiver_port.hpp"
#include "gps/sentence_parser.hpp"
#include "gps/snapshot_sink.hpp"

namespace corvan::test {

// Everything the GPS code hands on, kept for the test to look at.
struct GpsTestLinks : FixSink, SnapshotSink, GpsPages, StaleTicks, FlightDisplay, ReceiverPort {
    std::vector<GpsFix> positions;
    std::vector<GpsAltitudeFix> altitudes;
    std::vector<std::pair<double, double>> snapshotPositions;
    std::vector<std::pair<double, int>> snapshotAltitudes;
    bool skyPlotVisible = false;
    bool sentencesVisible = false;
    int skyPlotChanges = 0;
    int sentenceChanges = 0;
    int staleResets = 0;
    std::vector<std::string> labels;
    int replayStarts = 0;
    int replayStops = 0;
    int navPresses = 0;
    std::vector<std::string> written;

    void position(const GpsFix& fix) override { positions.push_back(fix); }
    void altitude(const GpsAltitudeFix& fix) override { altitudes.push_back(fix); }
    void snapshotPosition(double latitude, double longitude) override {
        snapshotPositions.emplace_back(latitude, longitude);
    }
    void snapshotAltitude(double feet, int quality) override {
        snapshotAltitudes.emplace_back(feet, quality);
    }
    // The page-shown answers come from these flags, which tests set before parsing to switch the
    // sky plot and sentence page updates on.
    bool skyPlotShown() const override { return skyPlotVisible; }
    bool sentencePageShown() const override { return sentencesVisible; }
    void skyPlotChanged() override { ++skyPlotChanges; }
    void sentencesChanged() override { ++sentenceChanges; }
    void resetStaleTicks() override { ++staleResets; }
    void setFlightLabel(const std::string& text) override { labels.push_back(text); }
    void replayStarted() override { ++replayStarts; }
    void replayStopped() override { ++replayStops; }
    void pressNav() override { ++navPresses; }
    void write(std::string_view text) override { written.emplace_back(text); }

    // Fills every link with this object except the recorder, which stays null unless one is given.
    SentenceParserLinks parserLinks(FlightRecorder* recorder = nullptr) {
        return {this, recorder, this, this, this};
    }
};

// A table row's legend as a test name.
inline std::string testName(const char* legend) {
    // Replaces each character that is not a letter or digit with an underscore, so "rmc east 3.1"
    // becomes "rmc_east_3_1", a name gtest accepts; the cast keeps negative chars out of isalnum.
    std::string name;
    for (const char* c = legend; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

// Runs a test in a fresh empty working directory, as the program runs in its own.
class ScratchDirectory {
  public:
    // Remembers the current directory first, so the destructor can return there.
    ScratchDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvan-gps-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer.
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        // Leaves the directory before deleting it; the error_code form keeps remove_all from
        // throwing out of the destructor.
        std::filesystem::current_path(previous_);
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // Copying is deleted so that only one object restores the directory and removes it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace corvan::test
