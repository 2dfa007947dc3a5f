#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/track_search_pattern.hpp"
#include "platform/text_format.hpp"
#include "tests/guidance/loop_support.hpp"

namespace corvan {
namespace {

struct Case {
    TrackSearchPattern::Kind kind;
    double direction;
    double windKnots;
};

class SearchLoopTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { theAdaptation() = Adaptation{}; }
    GuidanceRoute route_;
    FlightDirector director_{route_};
};

// A search commenced 3 NM ahead of the aircraft: the legs are announced in order with their
// numbers, lie one turn diameter apart and the search ends at its last point.
TEST_P(SearchLoopTest, SweepsItsLegsAndEnds) {
    const Case c = GetParam();
    const double stdClimb = theAdaptation().StdClimb;
    PatternContext context;
    context.point = pointFromDegrees(41.6, -70.3);
    context.altitude = 1500;
    context.direction = angleFromReal(c.direction * kGuidanceUnitsPerDegree);
    context.finish = [this] { director_.stop(false); };
    TrackSearchPattern search(c.kind, context, route_);
    const bool creeping = c.kind == TrackSearchPattern::creepingLine;
    if (creeping) {
        search.changeWidth(3);   // legs of about 4 NM across the direction
        search.changeLength(1);  // creeping two diameters to the right of the direction
    } else {
        search.changeWidth(1);  // two diameters to the right
        search.changeLength(3);
    }
    struct Namer : LegNamer {
        TrackSearchPattern* p;
        std::string legLabel(int id, bool approaching, bool inPhase) override {
            return p->legLabel(id, approaching, inPhase);
        }
    } namer;
    namer.p = &search;
    director_.setPatternNamer(&namer);
    // The legs run along the direction (parallel track) or across it (creeping line).
    const double legCourse = c.direction + (creeping ? 90 : 0);
    flightsim::CueFollower plane =
        loop::startFrom(context.point, legCourse + 180, 3, 1500, legCourse, search.speed());
    plane.setWind(250, c.windKnots);
    loop::fly(director_, plane, stdClimb);
    search.start();
    director_.pathMode();

    const int k = search.crossOvers();
    const double l = search.legLength();
    const double r = search.turnRadius();
    const loop::Frame frame{41.6, -70.3, legCourse};
    // The parallel track steps to the right of its legs, the creeping line forward along the
    // direction, which lies to the left of its legs.
    const double side = creeping ? -1 : 1;
    std::vector<std::string> announced;
    std::map<int, std::vector<double>> across;  // by leg: the side offsets mid-leg
    double x = 0;
    double y = 0;
    int second = 0;
    for (; second < 3600 && director_.mode() != FlightDirector::off; ++second) {
        loop::fly(director_, plane, stdClimb);
        loop::note(announced, director_.announced());
        frame.place(plane, x, y);
        x *= side;
        const int leg = route_.phase();
        const double along = leg % 2 == 1 ? y : l - y;  // odd legs outbound, even back
        if (leg >= 1 && along > 0.3 * l && along < 0.7 * l) {
            across[leg].push_back(x);
        }
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 5 == 0) {
            std::printf("%4d x %6.2f y %6.2f hdg %5.1f steer %5.2f %s ph %d\n", second, x, y,
                        plane.heading(), director_.cues().steering, director_.announced().c_str(),
                        leg);
        }
    }
    EXPECT_EQ(director_.mode(), FlightDirector::off) << "the search did not end";
    std::vector<std::string> wanted;
    for (int i = 1; i <= k + 1; ++i) {
        wanted.push_back(formatText(creeping ? "CR LG %d" : "PR LG %d", i));
    }
    size_t at = 0;
    for (const std::string& a : announced) {
        if (at < wanted.size() && a == wanted[at]) {
            ++at;
        }
    }
    EXPECT_EQ(at, wanted.size()) << "legs: " << loop::joined(announced);
    double previous = 0;
    for (int leg = 1; leg <= k + 1; ++leg) {
        ASSERT_FALSE(across[leg].empty()) << "leg " << leg << " not flown";
        std::vector<double>& xs = across[leg];
        std::sort(xs.begin(), xs.end());
        const double middle = xs[xs.size() / 2];
        if (leg > 1) {
            EXPECT_NEAR(middle - previous, 2 * r, 0.1) << "leg " << leg;
        }
        previous = middle;
    }
    // It ends at its last point: the last leg's end and 0.3 NM on.
    const double endAlong = (k + 1) % 2 == 1 ? y : l - y;
    EXPECT_NEAR(x, 2 * r * k, 0.3);
    EXPECT_NEAR(endAlong, l + 0.3, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchLoopTest,
                         ::testing::Values(Case{TrackSearchPattern::parallelTrack, 0, 0},
                                           Case{TrackSearchPattern::parallelTrack, 0, 15},
                                           Case{TrackSearchPattern::creepingLine, 30, 0},
                                           Case{TrackSearchPattern::creepingLine, 30, 15}),
                         [](const auto& test) {
                             return std::string(test.param.kind == TrackSearchPattern::creepingLine
                                                    ? "creeping"
                                                    : "parallel") +
                                    (test.param.windKnots > 0 ? "_wind" : "_calm");
                         });

}  // namespace
}  // namespace corvan
