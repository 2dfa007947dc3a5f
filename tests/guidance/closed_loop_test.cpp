/*
 * Flies every traffic-pattern entry to runway 24 at Barnstable in closed loop. SetUp installs a
 * FakeHost, sets the database exit hook, loads the airport database from the source tree and finds
 * KHYA by walking the airport ring; TearDown clears the host and hook again. The test selects
 * runway 24 on a RunwayPage, sets side and entry and calls land, then each simulated second
 * cycle() feeds the follower's state to the director and the follower flies the cues. Announced
 * legs are recorded without repeats, and a run is judged by its threshold crossing, leg order, a
 * single final turn and staying within 3 NM of the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/runway_page.hpp"
#include "config/traffic_pattern.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/messages.hpp"
#include "navdb/ring.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"
#include "tools/flightsim/cue_follower.hpp"

namespace corvan {
namespace {

using flightsim::CueFollower;
using flightsim::FollowedCues;

constexpr double pi = 3.14159265358979323846;
// The situation display hands the flight director 1 / (ticks since the last fix): 0.1 for
// one fix a second.
constexpr double displayGain = 0.1;

double radians(double d) {
    return d * pi / 180;
}

// One parameter set; cases() derives the distance from the bearing.
struct Case {
    PatternEntry entry;
    bool rightHand;
    double bearing;   // of the start from the field, degrees
    double distance;  // NM
    double windKnots;
};

// The entry's integer value indexes entries directly, so that array has to stay in the order of
// the enumerators' values; e.g. base, right hand, 90 degrees, 5 NM, 15 kt gives
// "BASE_right_90deg_5nm_wind".
std::string caseName(const Case& c) {
    static const char* const entries[] = {"DIRECT", "BASE", "DOWN", "PATN", "ANY"};
    return std::string(entries[static_cast<int>(c.entry)]) + (c.rightHand ? "_right_" : "_left_") +
           std::to_string(static_cast<int>(c.bearing)) + "deg_" +
           std::to_string(static_cast<int>(c.distance)) + "nm_" +
           (c.windKnots > 0 ? "wind" : "calm");
}

// The legs each entry announces in this order on its way to the threshold.
std::vector<std::string> expectedLegs(PatternEntry entry) {
    switch (entry) {
        case PatternEntry::direct:
            return {"ON BASE", "ON FINAL"};
        case PatternEntry::base:
            return {"ON DOWN", "TN BASE", "ON BASE", "TN FINAL", "ON FINAL"};
        case PatternEntry::downwind:
            return {"ON DOWN", "TN BASE", "ON BASE", "TN FINAL", "ON FINAL"};
        case PatternEntry::pattern:
            return {"ON ENTER", "ON DOWN", "TN BASE", "ON BASE", "TN FINAL", "ON FINAL"};
        case PatternEntry::any:
            return {"ON FINAL"};  // joined anywhere; circuitOrder() checks the rest
    }
    // Reached only for a value not named in the switch; the empty list then passes inOrder at
    // once.
    return {};
}

// Subsequence test: the wanted names must appear in announced in that order, with anything allowed
// between them; e.g. {ON DOWN, ON ENTER, TN BASE} matches {ON DOWN, TN BASE}.
bool inOrder(const std::vector<std::string>& announced, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& a : announced) {
        if (at < wanted.size() && a == wanted[at]) {
            ++at;
        }
    }
    return at == wanted.size();
}

// ANY joins the circuit where it is nearest and then follows it round to the final.
bool circuitOrder(const std::vector<std::string>& announced) {
    // Names outside the circuit are skipped, and a name may repeat or jump ahead but never step
    // back; ON BASE after ON FINAL fails, ON DOWN twice passes.
    static const std::vector<std::string> circuit{"ON RNWAY", "TN CLIMB", "ON CLIMB", "TN CROSS",
                                                  "ON CROSS", "TN DOWN",  "ON DOWN",  "TN BASE",
                                                  "ON BASE",  "TN FINAL", "ON FINAL"};
    size_t at = 0;
    for (const std::string& a : announced) {
        const auto found = std::find(circuit.begin(), circuit.end(), a);
        if (found == circuit.end()) {
            continue;
        }
        const auto index = static_cast<size_t>(found - circuit.begin());
        if (index < at) {
            return false;
        }
        at = index;
    }
    return true;
}

// Joins texts with commas for failure messages.
std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) {
        all += (all.empty() ? "" : ", ") + t;
    }
    return all;
}

// Barnstable runway 24 from the demo database, and an aircraft that follows the cues.
class ClosedLoopTest : public ::testing::TestWithParam<Case> {
  protected:
    // The exit hook is set to a lambda that ignores its int before the database is loaded;
    // TearDown puts an empty one back.
    void SetUp() override {
        setCurrentHost(&host_);
        setDatabaseExitHook([](int) {});
        theAdaptation() = Adaptation{};
        airports_ = std::make_unique<AirportDb>(std::filesystem::path(CORVAN_SOURCE_DIR) /
                                                "resources/faadata");
        // A linear search over the ring; khya_ points into what airports_ reached, so both live in
        // the same fixture.
        ring::forEach(airports_->head(), [&](RingLink* e) {
            auto* a = static_cast<Airport*>(e);
            if (std::string(a->ident) == "KHYA") {
                khya_ = a;
            }
        });
        ASSERT_NE(khya_, nullptr);
        director_.setTrafficPatternNamer(&pattern_);
    }
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
    }

    int lineOf(RunwayPage& page, const std::string& name) {
        const auto& lines = page.shown().lines;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].rfind(name + " ", 0) == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The cues are read after cycleUpdate so they answer the state just passed in.
    FollowedCues cycle(CueFollower& plane) {
        director_.cycleUpdate(pointFromDegrees(plane.latitude(), plane.longitude()),
                              plane.altitude(), angleFromReal(plane.track() * kUnitsPerDegree),
                              plane.groundSpeed(), plane.climbRate(), displayGain);
        return {director_.cues().steering, director_.cues().speed, director_.cues().vertical};
    }

    test::FakeHost host_;
    std::unique_ptr<AirportDb> airports_;
    Airport* khya_ = nullptr;
    GuidanceRoute route_;
    FlightDirector director_{route_};
    TrafficPattern pattern_{route_};
};

TEST_P(ClosedLoopTest, LandsOnRunway24) {
    const Case c = GetParam();
    const double stdClimb = theAdaptation().StdClimb;
    RunwayPage page(director_, pattern_);
    // The field and the runway's threshold, in NM east and north of the field.
    const double fieldLat = khya_->pos.lat / kUnitsPerDegree;
    const double fieldLon = khya_->pos.lon / kUnitsPerDegree;
    const double cosLat = std::cos(radians(fieldLat));
    // Flat-earth placement: 60 NM per degree of latitude, longitude widened by 1/cos(latitude);
    // e.g. bearing 90 at 5 NM keeps the latitude and adds 5/60/cosLat degrees of longitude.
    const double startLat = fieldLat + c.distance * std::cos(radians(c.bearing)) / 60;
    const double startLon = fieldLon + c.distance * std::sin(radians(c.bearing)) / 60 / cosLat;
    const double elevation = 55;
    // Heading bearing+180 points the aircraft back at the field, 1500 ft above the 55 ft
    // elevation.
    CueFollower plane(startLat, startLon, elevation + 1500, std::fmod(c.bearing + 180, 360.0), 100);
    // A crosswind to runway 24 (heading 230): from 320.
    plane.setWind(320, c.windKnots);
    // The director is given the aircraft's state once before the runway page opens and land is
    // called.
    cycle(plane);

    ASSERT_TRUE(page.open(*khya_, {}));
    const int line = lineOf(page, "24");
    ASSERT_GT(line, 0);
    page.select(line);
    page.setSide(c.rightHand);
    page.setEntry(c.entry);
    page.land();
    ASSERT_TRUE(director_.landing());
    // The threshold is the origin of the along/across frame below.
    const RoutePoint threshold = page.chosenThreshold();
    const double runway = threshold.course / kUnitsPerDegree;
    const double tLat = threshold.position.lat / kUnitsPerDegree;
    const double tLon = threshold.position.lon / kUnitsPerDegree;

    std::vector<std::string> announced;
    bool circuitBegun = false;
    double farthest = 0;
    bool crossed = false;
    // Starts negative so the sign test below can count a crossing from the first second.
    double previousAlong = -1e9;
    for (int second = 0; second < 1800 && !crossed; ++second) {
        const FollowedCues cues = cycle(plane);
        // Only a change of announcement is recorded, so one leg held for many seconds appears
        // once.
        if (!director_.announced().empty() &&
            (announced.empty() || announced.back() != director_.announced())) {
            announced.push_back(director_.announced());
        }
        plane.fly(cues, stdClimb);
        const double north = (plane.latitude() - tLat) * 60;
        const double east = (plane.longitude() - tLon) * 60 * cosLat;
        // Rotation into the runway frame: along grows in the landing direction from the threshold,
        // across is positive to the right; e.g. for course 270, along is -east and across is
        // north.
        const double along = north * std::cos(radians(runway)) + east * std::sin(radians(runway));
        const double across = east * std::cos(radians(runway)) - north * std::sin(radians(runway));
        const double fromField = std::hypot((plane.latitude() - fieldLat) * 60,
                                            (plane.longitude() - fieldLon) * 60 * cosLat);
        // The 3 NM limit applies only from the first second in phase 0 within 3 NM, so the
        // approach from 5 or 7 NM does not count against it.
        if (route_.phase() == 0 && fromField < 3) {
            circuitBegun = true;
        }
        if (circuitBegun) {
            farthest = std::max(farthest, fromField);
        }
        // A crossing is only counted when along turns from negative to non-negative within 0.5 NM
        // of the centreline and ON FINAL is the last announcement; crossed then ends the loop.
        if (previousAlong < 0 && along >= 0 && std::fabs(across) < 0.5 && !announced.empty() &&
            announced.back() == "ON FINAL") {
            crossed = true;
            // The track over the ground: in the crosswind the nose points up to 11 degrees
            // into the wind while the aircraft moves straight down the centreline.
            const double headingOff = std::fabs(std::remainder(plane.track() - runway, 360.0));
            EXPECT_LE(std::fabs(across), 0.05) << "off the centreline at the threshold";
            EXPECT_LE(headingOff, 10.0) << "track at the threshold";
            EXPECT_LE(std::fabs(plane.altitude() - elevation), 200.0) << "height at the threshold";
        }
        // Setting CLOSED_LOOP_TRACE prints every fifth second.
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 5 == 0) {
            std::printf(
                "%4d along %6.2f across %6.2f hdg %5.1f alt %5.0f spd %4.0f steer %5.2f v %5.2f %s "
                "ph %d\n",
                second, along, across, plane.heading(), plane.altitude(), plane.airspeed(),
                cues.steering, cues.vertical, director_.announced().c_str(), route_.phase());
        }
        previousAlong = along;
    }
    EXPECT_TRUE(crossed) << "never crossed the threshold on final; legs: " << joined(announced);
    EXPECT_TRUE(inOrder(announced, expectedLegs(c.entry))) << "legs: " << joined(announced);
    // The final turn is announced once: the circuit that follows the entry takes the
    // aircraft on where the entry left it.
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "TN FINAL"), 1)
        << "legs: " << joined(announced);
    if (c.entry == PatternEntry::any) {
        EXPECT_TRUE(circuitOrder(announced)) << "legs: " << joined(announced);
    }
    // Measured only once circuitBegun is set.
    EXPECT_LE(farthest, 3.0) << "left the 3 NM circle round the field";
}

// 5 entries × 2 sides × 4 bearings × 2 winds gives 80 cases; bearings 0 and 90 start at 5 NM, 180
// and 270 at 7 NM.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const PatternEntry entry :
         {PatternEntry::direct, PatternEntry::base, PatternEntry::downwind, PatternEntry::pattern,
          PatternEntry::any}) {
        for (const bool right : {false, true}) {
            for (const double bearing : {0.0, 90.0, 180.0, 270.0}) {
                for (const double wind : {0.0, 15.0}) {
                    all.push_back(Case{entry, right, bearing, bearing < 100 ? 5.0 : 7.0, wind});
                }
            }
        }
    }
    return all;
}

// caseName gives each case a distinct name, since every field that varies appears in it and the
// distance follows from the bearing.
INSTANTIATE_TEST_SUITE_P(Khya24, ClosedLoopTest, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return caseName(test.param); });

}  // namespace
}  // namespace corvan
