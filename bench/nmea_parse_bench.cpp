// Sentences per second through the parser for a receiver's second: RMC, GGA, GSA and three
// GSV, as the window thread sees them; with the diagnostic pages hidden (the usual case)
// and shown (every line also rebuilds their texts).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gps/fix_sink.hpp"
#include "gps/gps_pages.hpp"
#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"

namespace {

using namespace corvan;

// The bodies carry no checksum; withChecksum completes each one so the parser gets whole
// sentences.
std::vector<std::string> receiverSecond() {
    return {
        withChecksum("GPRMC,140512.00,A,4140.4534,N,07016.0548,W,97.9,46.2,120626,15.0,W,A"),
        withChecksum("GPGGA,140512.00,4140.4534,N,07016.0548,W,1,08,0.9,304.8,M,-32.0,M,,"),
        withChecksum("GPGSA,A,3,02,05,09,12,17,19,25,29,,,,,1.6,0.9,1.3"),
        withChecksum("GPGSV,3,1,12,02,61,042,47,05,34,301,44,06,12,201,36,09,45,118,45"),
        withChecksum("GPGSV,3,2,12,12,77,260,48,14,08,330,31,17,23,076,40,19,52,172,46"),
        withChecksum("GPGSV,3,3,12,24,05,020,,25,29,232,41,29,15,152,38,31,03,095,"),
    };
}

// One object stands in for the parser's fix sink, page queries and stale ticks. Fixes go to
// DoNotOptimize so their delivery is kept. Both page queries answer shown_, which decides whether
// each line also rebuilds the page texts.
struct Links : FixSink, GpsPages, StaleTicks {
    explicit Links(bool shown) : shown_(shown) {}
    void position(const GpsFix& fix) override { benchmark::DoNotOptimize(fix); }
    void altitude(const GpsAltitudeFix& fix) override { benchmark::DoNotOptimize(fix); }
    bool skyPlotShown() const override { return shown_; }
    bool sentencePageShown() const override { return shown_; }
    void skyPlotChanged() override {}
    void sentencesChanged() override {}
    void resetStaleTicks() override {}
    bool shown_;
};

void parseMix(benchmark::State& state, bool pagesShown) {
    const std::vector<std::string> second = receiverSecond();
    Links links(pagesShown);
    // Links fills the first, fourth and fifth slots; the second and third are null.
    SentenceParser parser({&links, nullptr, nullptr, &links, &links});
    for (auto _ : state) {
        for (const std::string& sentence : second) {
            // Each parse result goes to DoNotOptimize, so no parse can be dropped as unused.
            benchmark::DoNotOptimize(parser.parse(sentence));
        }
    }
    // Each iteration parses six sentences. As a kIsRate counter the total is reported per second,
    // so 100000 iterations in 0.5 s show 1.2 million sentences per second.
    const double sentences =
        static_cast<double>(state.iterations()) * static_cast<double>(second.size());
    state.counters["sentences"] = benchmark::Counter(sentences, benchmark::Counter::kIsRate);
}

void ParseReceiverSecond(benchmark::State& state) {
    parseMix(state, false);
}
void ParseReceiverSecondPagesShown(benchmark::State& state) {
    parseMix(state, true);
}

BENCHMARK(ParseReceiverSecond);
BENCHMARK(ParseReceiverSecondPagesShown);

}  // namespace
