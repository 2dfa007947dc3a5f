#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/leg_namer.hpp"
#include "guidance/trackline.hpp"
#include "tests/config/flight_path_fixture.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan {
namespace {

using flightsim::CueFollower;
using flightsim::FollowedCues;

constexpr double pi = 3.14159265358979323846;
constexpr double displayGain = 0.1;

struct Case {
    const char* name;
    int widthStep;  // +1 right of the path, -1 left
    int count;      // legs beyond the current one
    double windKnots;
};

// The running pattern names its legs, as the pattern setup page has it do.
struct RunningPattern : LegNamer {
    explicit RunningPattern(Pattern& p) : pattern(p) {}
    std::string legLabel(int legId, bool approaching, bool inPhase) override {
        return pattern.legLabel(legId, approaching, inPhase);
    }
    Pattern& pattern;
};

// NM east and north of an origin.
struct Xy {
    double x, y;
};

// The trackline over three legs of the demo database's fixes: from a start point a right
// turn at AFHAS, a left turn at BOMLY, on to FARGU.
class TracklineClosedLoop : public test::FlightPathFixture,
                            public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        FlightPathFixture::SetUp();
        const GeoPoint afhas = record(3, "AFHAS")->pos;
        Angle toBomly = 0;
        rangebearing(afhas, record(3, "BOMLY")->pos, toBomly);
        // 8 NM before AFHAS on a course 45 degrees left of the next leg's.
        GeoPoint start = afhas;
        move(start, PolarVector{toBomly - 0x20000000u + 0x80000000u, 8.0f});
        page.start(start);
        add(3, "AFHAS", 2000);
        add(3, "BOMLY", 2000);
        add(3, "FARGU", 2000);
        page.recomputeNow();
        origin_ = start;
    }
    Xy xy(const GeoPoint& p) const { return {eastoffset(p, origin_), northoffset(p, origin_)}; }
    FollowedCues cycle(CueFollower& plane) {
        director.cycleUpdate(pointFromDegrees(plane.latitude(), plane.longitude()),
                             plane.altitude(), angleFromReal(plane.track() * kUnitsPerDegree),
                             plane.groundSpeed(), plane.climbRate(), displayGain);
        return {director.cues().steering, director.cues().speed, director.cues().vertical};
    }

    GeoPoint origin_;
};

TEST_P(TracklineClosedLoop, OutOffsetReverseAndBackOnTheOtherSide) {
    const Case c = GetParam();
    Trackline trackline(page, route);
    RunningPattern running(trackline);
    director.setPatternNamer(&running);
    bool finished = false;
    trackline.finished = [&] {
        finished = true;
        director.stop(false);
    };
    trackline.changeWidth(c.widthStep);
    trackline.changeLength(-1000);
    trackline.changeLength(c.count);
    ASSERT_EQ(trackline.count(), c.count);
    const double r = trackline.turnRadius();
    const double side = c.widthStep > 0 ? 1 : -1;

    // The path legs, in NM from the start point.
    std::vector<Xy> p{xy(page.legStart(0))};
    for (int k = 0; k <= c.count; ++k) {
        p.push_back(xy(page.waypoint(k)));
    }
    // On the offset track at the start of the current leg, heading along it.
    const double course0 = std::atan2(p[1].x - p[0].x, p[1].y - p[0].y);
    const double sx = p[0].x + side * r * std::cos(course0);
    const double sy = p[0].y - side * r * std::sin(course0);
    const double lat0 = origin_.lat / kUnitsPerDegree;
    const double lon0 = origin_.lon / kUnitsPerDegree;
    const double cosLat = std::cos(lat0 * pi / 180);
    CueFollower plane(lat0 + sy / 60, lon0 + sx / 60 / cosLat, 2000, course0 * 180 / pi,
                      trackline.speed());
    plane.setWind(300, c.windKnots);
    cycle(plane);
    trackline.start();
    director.pathMode();
    ASSERT_EQ(route.phase(), 1);

    std::vector<std::string> announced;
    int reverses = 0;
    double worstOut = 0;
    double worstBack = 0;
    int samplesOut = 0;
    int samplesBack = 0;
    Xy end{};
    for (int second = 0; second < 3600 && !finished; ++second) {
        const FollowedCues cues = cycle(plane);
        const std::string& a = director.announced();
        if (!a.empty() && (announced.empty() || announced.back() != a)) {
            announced.push_back(a);
            reverses += a == "REVERSE" ? 1 : 0;
        }
        const Xy at{(plane.longitude() - lon0) * 60 * cosLat, (plane.latitude() - lat0) * 60};
        end = at;
        // Along the middle of each straight: the distance from the path leg, on its side.
        for (size_t k = 0; k + 1 < p.size(); ++k) {
            const double dx = p[k + 1].x - p[k].x;
            const double dy = p[k + 1].y - p[k].y;
            const double len = std::hypot(dx, dy);
            const double along = ((at.x - p[k].x) * dx + (at.y - p[k].y) * dy) / len;
            const double cross = ((at.x - p[k].x) * dy - (at.y - p[k].y) * dx) / len;
            if (along < 3 * r || along > len - 3 * r || std::fabs(cross) > 3 * r) {
                continue;
            }
            if (route.phase() == 1) {
                worstOut = std::max(worstOut, std::fabs(cross - side * r));
                ++samplesOut;
            } else {
                worstBack = std::max(worstBack, std::fabs(cross + side * r));
                ++samplesBack;
            }
        }
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 10 == 0) {
            std::printf("%4d x %6.2f y %6.2f hdg %5.1f ph %d %s\n", second, at.x, at.y,
                        plane.heading(), route.phase(), a.c_str());
        }
        plane.fly(cues, theAdaptation().StdClimb);
    }
    std::string legs;
    for (const std::string& a : announced) {
        legs += "[" + a + "] ";
    }
    EXPECT_TRUE(finished) << "legs: " << legs;
    EXPECT_EQ(reverses, 1) << "legs: " << legs;
    EXPECT_GT(samplesOut, 60);
    EXPECT_GT(samplesBack, 60);
    EXPECT_LE(worstOut, 0.1) << "out, R = " << r;
    EXPECT_LE(worstBack, 0.1) << "back, R = " << r;
    // Back abeam the start of the current leg, on the other side.
    const double ex = p[0].x - side * r * std::cos(course0);
    const double ey = p[0].y + side * r * std::sin(course0);
    EXPECT_LE(std::hypot(end.x - ex, end.y - ey), 0.3) << "legs: " << legs;
}

const Case cases[] = {
    {"right_three_legs_calm", 1, 2, 0},  {"left_three_legs_calm", -1, 2, 0},
    {"right_three_legs_wind", 1, 2, 15}, {"left_three_legs_wind", -1, 2, 15},
    {"right_count0_calm", 1, 0, 0},      {"left_count0_wind", -1, 0, 15},
};

INSTANTIATE_TEST_SUITE_P(DemoFixes, TracklineClosedLoop, ::testing::ValuesIn(cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace corvan
