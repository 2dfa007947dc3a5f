#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "guidance/sector_pattern.hpp"
#include "guidance/square_pattern.hpp"
#include "guidance/track_search_pattern.hpp"
#include "tests/guidance/search_fixture.hpp"

namespace corvan {
namespace {

using PatternExtentTest = search::SearchFixture;

// The largest knob value a command carries, held on one knob for many reads: every search
// keeps a bounded area and speed, and lays a route an aircraft can fly, not millions of legs.
TEST_F(PatternExtentTest, HeldLargeKnobValuesKeepEverySearchBounded) {
    using Make = std::function<std::unique_ptr<Pattern>()>;
    const Make kinds[] = {
        [this] { return std::make_unique<SquarePattern>(context_, route_); },
        [this] { return std::make_unique<SectorPattern>(context_, route_); },
        [this] {
            return std::make_unique<TrackSearchPattern>(TrackSearchPattern::creepingLine, context_,
                                                        route_);
        },
        [this] {
            return std::make_unique<TrackSearchPattern>(TrackSearchPattern::parallelTrack, context_,
                                                        route_);
        },
    };
    for (const Make& make : kinds) {
        for (const int v : {1000, -1000}) {
            const std::unique_ptr<Pattern> p = make();
            SCOPED_TRACE(p->name() + " by " + std::to_string(v));
            for (int read = 0; read < 50; ++read) {
                p->changeWidth(v);
                p->changeLength(v);
                p->changeSpeed(v);
            }
            ASSERT_LE(std::fabs(p->width()), 100.0);
            ASSERT_LE(std::fabs(p->length()), 100.0);
            ASSERT_GE(p->speed(), 50.0);
            ASSERT_LE(p->speed(), 500.0);
            route_.clear();
            p->start();
            EXPECT_LT(route_.waypointCount(), 5000);
        }
    }
}

}  // namespace
}  // namespace corvan
