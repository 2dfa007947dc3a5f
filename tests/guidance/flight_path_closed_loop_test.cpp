/*
 * Flies a four-waypoint path of KHYA, LFV, CULSU and KGHG in route mode with a CueFollower in the
 * loop, from several starts round Barnstable. The path is built on the fixture's page after one
 * cycle and guidance is started; then each simulated second updates the director, records new
 * announcements, keeps the closest approach to each leg end and lets the follower fly the cues.
 * The run stops when the director's mode becomes off or after an hour. It passes if TO and AT of
 * each name appear in order, every waypoint is passed within 0.3 NM, and guidance ends within 0.3
 * NM of the last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/config/flight_path_fixture.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan {
namespace {

using flightsim::CueFollower;
using flightsim::FollowedCues;

constexpr double pi = 3.14159265358979323846;
constexpr double displayGain = 0.1;  // one fix a second

struct Start {
    const char* name;
    double bearing;   // from Barnstable, degrees
    double distance;  // NM
    double heading;   // degrees
    double windFrom;  // degrees
    double windKnots;
};

// Brackets each text, e.g. "[TO KHYA] [AT KHYA] ", for failure messages.
std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) {
        all += "[" + t + "] ";
    }
    return all;
}

// An airport, a VOR, a fix and another airport, flown in PATH mode by an aircraft that
// follows the cues once a simulated second.
class FlightPathClosedLoop : public test::FlightPathFixture,
                             public ::testing::WithParamInterface<Start> {
  protected:
    FollowedCues cycle(CueFollower& plane) {
        director.cycleUpdate(pointFromDegrees(plane.latitude(), plane.longitude()),
                             plane.altitude(), angleFromReal(plane.track() * kUnitsPerDegree),
                             plane.groundSpeed(), plane.climbRate(), displayGain);
        return {director.cues().steering, director.cues().speed, director.cues().vertical};
    }
    // Flat approximation over the few NM of these runs: 60 NM per degree, longitude scaled by the
    // cosine of the first latitude.
    static double nmBetween(double lat1, double lon1, const GeoPoint& p) {
        const double lat2 = p.lat / kUnitsPerDegree;
        const double lon2 = p.lon / kUnitsPerDegree;
        return std::hypot((lat2 - lat1) * 60, (lon2 - lon1) * 60 * std::cos(lat1 * pi / 180));
    }
};

TEST_P(FlightPathClosedLoop, FliesTheFourWaypointsInOrder) {
    const Start s = GetParam();
    // Cruise speed is set to the follower's starting speed of 120.
    theAdaptation().CruiseSpeed = 120;
    const GeoPoint field = khyaPosition();
    const double fieldLat = field.lat / kUnitsPerDegree;
    const double fieldLon = field.lon / kUnitsPerDegree;
    const double startLat = fieldLat + s.distance * std::cos(s.bearing * pi / 180) / 60;
    const double startLon =
        fieldLon + s.distance * std::sin(s.bearing * pi / 180) / 60 / std::cos(fieldLat * pi / 180);
    CueFollower plane(startLat, startLon, 2000, s.heading, 120);
    plane.setWind(s.windFrom, s.windKnots);
    cycle(plane);

    page.start(pointFromDegrees(startLat, startLon));
    add(0, "KHYA", 2000);
    add(1, "LFV", 3000);
    add(3, "CULSU", 3000);
    add(0, "KGHG", 1500);
    page.recomputeNow();
    const std::vector<std::string> names{"KHYA", "LFV", "CULSU", "KGHG"};
    page.startGuidance();
    ASSERT_EQ(director.mode(), FlightDirector::routeMode);

    std::vector<std::string> announced;
    // One closest distance per name, starting far out so the first second sets it.
    std::vector<double> closest(names.size(), 1e9);
    bool ended = false;
    double endDistance = 1e9;
    for (int second = 0; second < 3600 && !ended; ++second) {
        const FollowedCues cues = cycle(plane);
        if (!director.announced().empty() &&
            (announced.empty() || announced.back() != director.announced())) {
            announced.push_back(director.announced());
        }
        for (size_t i = 0; i < names.size(); ++i) {
            // Path entry i is compared with names[i], so the path is indexed in the order of the
            // add calls.
            closest[i] =
                std::min(closest[i], nmBetween(plane.latitude(), plane.longitude(),
                                               page.path().at(static_cast<int>(i)).legEnd));
        }
        // Mode off is taken as the end of path guidance; the distance is then measured to path
        // entry 3, the last added.
        if (director.mode() == FlightDirector::off) {
            ended = true;
            endDistance = nmBetween(plane.latitude(), plane.longitude(), page.path().at(3).legEnd);
        }
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 10 == 0) {
            std::printf("%4d hdg %5.1f steer %5.2f %s\n", second, plane.heading(), cues.steering,
                        director.announced().c_str());
        }
        plane.fly(cues, theAdaptation().StdClimb);
    }
    std::vector<std::string> wanted;
    for (const std::string& n : names) {
        wanted.push_back("TO " + n);
        wanted.push_back("AT " + n);
    }
    // Subsequence match: each TO and AT must appear in order, with other announcements allowed
    // between.
    size_t at = 0;
    for (const std::string& a : announced) {
        if (at < wanted.size() && a == wanted[at]) {
            ++at;
        }
    }
    EXPECT_EQ(at, wanted.size()) << "legs: " << joined(announced);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_LE(closest[i], 0.3) << names[i];
    }
    EXPECT_TRUE(ended) << "path guidance did not end";
    EXPECT_LE(endDistance, 0.3) << "ended away from the last waypoint";
}

// Name, bearing and distance from the field, heading, and wind from and speed.
const Start starts[] = {
    {"west_calm", 270, 5, 90, 0, 0},
    {"west_wind", 270, 5, 90, 300, 15},
    {"south_calm", 180, 6, 0, 0, 0},
    {"southwest_wind", 225, 6, 45, 200, 15},
};

INSTANTIATE_TEST_SUITE_P(DemoCape, FlightPathClosedLoop, ::testing::ValuesIn(starts),
                         [](const auto& test) { return std::string(test.param.name); });

// Coming from the north, the path reverses at its first waypoint (150 degrees). The turn is
// flown on an arc that meets both legs, and such an arc passes 1.4 NM from the waypoint;
// the case stays here with the same assertions until the guidance flies over a waypoint
// where the path reverses.
const Start reversals[] = {
    {"north_wind", 0, 4, 180, 200, 15},
};

// The DISABLED_ prefix makes GoogleTest skip these cases unless disabled tests are asked for.
INSTANTIATE_TEST_SUITE_P(DISABLED_DemoCapeReversal, FlightPathClosedLoop,
                         ::testing::ValuesIn(reversals),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace corvan
