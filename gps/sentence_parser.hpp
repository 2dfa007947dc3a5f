#pragma once

#include <string>
#include <string_view>

#include "gps/sentence_log.hpp"
#include "gps/sky_plot_data.hpp"

namespace corvan {

class FixSink;
class SnapshotSink;
class GpsPages;
class StaleTicks;
class FlightRecorder;

// Where the parser's results go. Null members are simply not fed.
struct SentenceParserLinks {
    FixSink* situation = nullptr;
    FlightRecorder* recorder = nullptr;
    SnapshotSink* snapshot = nullptr;
    GpsPages* pages = nullptr;
    StaleTicks* staleTicks = nullptr;
};

// Turns the receiver's lines into fixes, satellite data and the diagnostic pages' texts.
// A line in, state changes out; window thread only.
class SentenceParser {
  public:
    explicit SentenceParser(SentenceParserLinks links = {}) : links_(links) {}

    void setLinks(SentenceParserLinks links) { links_ = links; }

    // Returns whether the line is a sentence the program knows. A sentence whose checksum
    // does not match is damaged and never known as its kind.
    bool parse(std::string_view line);

    const SkyPlotData& skyPlot() const { return skyPlot_; }
    SkyPlotData& skyPlot() { return skyPlot_; }
    const SentenceLog& sentences() const { return sentences_; }
    SentenceLog& sentences() { return sentences_; }

  private:
    // body: the sentence up to its "*"; line: the whole line as received
    void positionFix(std::string_view body, std::string_view line);
    void altitudeFix(std::string_view body, std::string_view line);
    void satellitesInUse(std::string_view line, bool gpsTalker);
    bool skyPlotShown() const;

    SentenceParserLinks links_;
    SkyPlotData skyPlot_;
    SentenceLog sentences_;
};

}  // namespace corvan
