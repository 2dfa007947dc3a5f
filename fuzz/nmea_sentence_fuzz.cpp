// Lines from a receiver are bytes from outside: every line of the input goes through the
// sentence parser with both diagnostic pages shown; every fix that comes out must be one an
// aircraft can have.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gps/fix_sink.hpp"
#include "gps/gps_pages.hpp"
#include "gps/sentence_parser.hpp"
#include "gps/snapshot_sink.hpp"

namespace {

using namespace corvan;

// One object stands in for every link the parser takes. Position and altitude abort on a fix
// outside the checked ranges, so the fuzzer reports it as a crash.
struct CheckingLinks : FixSink, SnapshotSink, GpsPages, StaleTicks {
    void position(const GpsFix& fix) override {
        // Each test is written as a negated in-range test, so a NaN, which fails every comparison,
        // aborts too. The time of day must lie in [0, 86400), one day in seconds.
        if (!(std::fabs(fix.latitude) <= 90) || !(std::fabs(fix.longitude) <= 180) ||
            !(fix.timeOfDay >= 0 && fix.timeOfDay < 86400) || !std::isfinite(fix.groundSpeed) ||
            !std::isfinite(fix.track) || !std::isfinite(fix.variation)) {
            std::abort();
        }
    }
    void altitude(const GpsAltitudeFix& fix) override {
        // An altitude fix must be finite and come with at least 4 satellites and a quality of at
        // least 1.
        if (!std::isfinite(fix.altitude) || fix.satellites < 4 || fix.quality < 1) {
            std::abort();
        }
    }
    void snapshotPosition(double, double) override {}
    void snapshotAltitude(double, int) override {}
    // Both pages answer shown, so the parser runs as with both diagnostic pages open.
    bool skyPlotShown() const override { return true; }
    bool sentencePageShown() const override { return true; }
    void skyPlotChanged() override {}
    void sentencesChanged() override {}
    void resetStaleTicks() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingLinks links;
    // The second link is null; the same object serves the other four.
    SentenceParser parser({&links, nullptr, &links, &links, &links});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    // The same split as a line reader: <= yields a final piece after the last newline, and each
    // piece goes to parse without its newline.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        parser.parse(text.substr(start, end - start));
        start = end + 1;
    }
    // Every row of the sentence log is read back once all lines are parsed.
    for (int row = 0; row < SentenceLog::rowCount; ++row) {
        parser.sentences().row(row);
    }
    return 0;
}
