/*
 * Flies a simulated aircraft in a closed loop through a holding at the database fix ASKEW, inbound
 * on 270, from several start places, turn sides and winds. Each case places the aircraft with
 * loop::startFrom and lets the director take one step. It then starts the holding so the entry is
 * chosen from where the aircraft is, and checks the announced entry against the case. The loop
 * then flies one-second steps in a frame centred on the fix with y along the inbound course. It
 * counts inbound crossings of the fix during the racetrack phase and records how far the aircraft
 * strays from the straights. SetUp installs a fake host and a no-op database exit hook before
 * loading the fixes, and TearDown removes both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/holding_pattern.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/messages.hpp"
#include "navdb/ring.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/guidance/loop_support.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// One scenario: the expected entry, the start place, the initial heading in degrees, the turn side
// and the wind strength.
struct Case {
    const char* entry;  // the announcement begins with it
    double fromFix;     // where the aircraft starts: bearing (degrees) and distance from the fix
    double distance;
    double heading;
    bool rightTurns;
    // Wind speed in knots, always from 200 degrees; zero gives the "_calm" name suffix.
    double windKnots;
};

// Builds the test name from the entry with spaces turned into underscores, the truncated start
// bearing, the side and the wind; for example, Case{"DIRECT C", 60, 6, 240, true, 15} gives
// "DIRECT_C_from60_right_wind". Distance and heading are not in the name, so two cases differing
// only there would clash, since googletest needs unique names.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.entry;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + "_from" + std::to_string(static_cast<int>(info.param.fromFix)) +
           (info.param.rightTurns ? "_right" : "_left") +
           (info.param.windKnots > 0 ? "_wind" : "_calm");
}

// Holding at the fix ASKEW of the demo database, inbound on 270.
class HoldingLoopTest : public ::testing::TestWithParam<Case> {
  protected:
    // The host and exit hook are set before the FixDb is built, because the database is read in
    // its constructor. Resetting the adaptation keeps StdClimb and the speeds at their defaults.
    void SetUp() override {
        setCurrentHost(&host_);
        setDatabaseExitHook([](int) {});
        theAdaptation() = Adaptation{};
        fixes_ =
            std::make_unique<FixDb>(std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata");
        // Walks the whole record ring and keeps the last record whose ident is ASKEW.
        ring::forEach(fixes_->head(), [&](RingLink* e) {
            auto* f = static_cast<NavRecord*>(e);
            if (std::string(f->ident) == "ASKEW") {
                askew_ = f;
            }
        });
        // An ASSERT in SetUp aborts the test when the fix is missing, so later uses of askew_ are
        // never null.
        ASSERT_NE(askew_, nullptr);
    }
    // Undoes SetUp so no later test sees this fixture's host_, which is destroyed with the
    // fixture.
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
    }

    test::FakeHost host_;
    std::unique_ptr<FixDb> fixes_;
    NavRecord* askew_ = nullptr;
    GuidanceRoute route_;
    // Members are built in declaration order, so route_ must stay above director_, which takes a
    // reference to it.
    FlightDirector director_{route_};
};

TEST_P(HoldingLoopTest, EntersAndFliesTwoCircuits) {
    const Case c = GetParam();
    const double stdClimb = theAdaptation().StdClimb;
    const double inbound = 270;
    PatternContext context;
    context.point = askew_->pos;
    context.altitude = 2000;
    // The holding direction is the inbound course converted from degrees into guidance angle
    // units.
    context.direction = angleFromReal(inbound * kGuidanceUnitsPerDegree);
    HoldingPattern holding(context, route_);
    // A new holding is index 2, right turns, one minute; one step down gives index 1, left turns,
    // one minute.
    if (!c.rightTurns) {
        holding.changeWidth(-1);  // left, one minute
    }
    // Forwards the director's leg-label requests to the holding, so announcements use the
    // holding's leg texts; namer lives until the end of the test body.
    struct Namer : LegNamer {
        HoldingPattern* h;
        std::string legLabel(int id, bool approaching, bool inPhase) override {
            return h->legLabel(id, approaching, inPhase);
        }
    } namer;
    namer.h = &holding;
    director_.setPatternNamer(&namer);

    // The aircraft starts at 2000 ft at the holding's own speed.
    flightsim::CueFollower plane =
        loop::startFrom(askew_->pos, c.fromFix, c.distance, 2000, c.heading, holding.speed());
    plane.setWind(200, c.windKnots);
    // One step before start() lets the director see the aircraft's position before the entry is
    // chosen.
    loop::fly(director_, plane, stdClimb);
    holding.start();
    director_.pathMode();
    // rfind at position 0 checks only the prefix, since the text also carries an angle or
    // distance, such as "DIRECT C -30`".
    ASSERT_EQ(holding.entryText().rfind(c.entry, 0), 0u) << holding.entryText();
    EXPECT_EQ(lastMessage(), holding.entryText());

    // r is the turn radius in NM; t is one minute of flight at the holding speed, for example 1.5
    // NM at 90 knots.
    const double r = holding.turnRadius();
    const double t = holding.speed() / 60;
    const loop::Frame frame{askew_->pos.lat / kUnitsPerDegree, askew_->pos.lon / kUnitsPerDegree,
                            inbound};
    std::vector<std::string> announced;
    int crossings = 0;  // inbound over the fix once the racetrack is flown
    double worst = 0;
    double previousY = 0;
    // The loop ends at the third crossing or after an hour of simulated seconds.
    for (int second = 0; second < 3600 && crossings < 3; ++second) {
        loop::fly(director_, plane, stdClimb);
        loop::note(announced, director_.announced());
        double x = 0;
        double y = 0;
        frame.place(plane, x, y);
        // Mirroring left holdings puts the racetrack on positive x in both cases, so the checks
        // below are shared.
        if (!c.rightTurns) {
            x = -x;  // the holding side is positive
        }
        // Phase 1 is the steady racetrack; entry legs run in other phases.
        const bool racetrack = route_.phase() == 1;
        // A crossing is y going from negative to non-negative within 0.5 NM of the inbound line.
        // Because previousY starts at 0, the first step can never count.
        if (racetrack && previousY < 0 && y >= 0 && std::fabs(x) < 0.5) {
            ++crossings;
        }
        // Alongside the straights, between the ends of the turns.
        if (crossings >= 1 && y > -t && y < 0) {
            // Distance to the nearer straight, inbound at x = 0 and outbound at x = 2r; with r =
            // 0.5 and x = 0.9, the error is min(0.9, 0.1) = 0.1.
            worst = std::max(worst, std::min(std::fabs(x), std::fabs(x - 2 * r)));
        }
        // Setting CLOSED_LOOP_TRACE prints the state every fifth second.
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 5 == 0) {
            std::printf("%4d x %6.2f y %6.2f hdg %5.1f alt %5.0f steer %5.2f %s ph %d\n", second, x,
                        y, plane.heading(), plane.altitude(), director_.cues().steering,
                        director_.announced().c_str(), route_.phase());
        }
        previousY = y;
    }
    // The first crossing ends the entry, and the next two close two full circuits.
    EXPECT_EQ(crossings, 3) << "two circuits not flown; legs: " << loop::joined(announced);
    EXPECT_LE(worst, 0.3) << "off the racetrack's straights";
    // A QUICK entry starts straight in phase 1, so it announces no END ENTRY.
    if (std::string(c.entry) != "QUICK") {
        EXPECT_NE(std::find(announced.begin(), announced.end(), "END ENTRY"), announced.end())
            << loop::joined(announced);
    }
    // Each racetrack leg must be announced at least twice, once per circuit.
    for (const char* leg : {"HD AWAY", "HD TN IN", "HD FORWD", "HD TN OT"}) {
        EXPECT_GE(std::count(announced.begin(), announced.end(), leg), 2)
            << leg << "; legs: " << loop::joined(announced);
    }
    // The holding altitude of 2000 ft must be held within 100 ft.
    EXPECT_NEAR(plane.altitude(), 2000, 100);
}

// Inbound 270 with right turns the holding lies north-east of the fix; with left turns the
// sectors mirror across the inbound line.
INSTANTIATE_TEST_SUITE_P(
    Askew, HoldingLoopTest,
    ::testing::Values(
        Case{"DIRECT C", 60, 6, 240, true, 0}, Case{"DIRECT C", 60, 6, 240, true, 15},
        Case{"DIRECT C", 80, 6, 260, true, 15}, Case{"DIRECT B", 135, 6, 315, true, 0},
        Case{"DIRECT B", 135, 6, 315, true, 15}, Case{"DIRECT A", 190, 6, 10, true, 0},
        Case{"DIRECT A", 190, 6, 10, true, 15}, Case{"TEARDROP", 240, 6, 60, true, 0},
        Case{"TEARDROP", 240, 6, 60, true, 15}, Case{"PARALLEL", 330, 6, 150, true, 0},
        Case{"PARALLEL", 330, 6, 150, true, 15}, Case{"QUICK", 90, 0.3, 90, true, 0},
        Case{"QUICK", 90, 0.3, 90, true, 15}, Case{"DIRECT B", 45, 6, 225, false, 0},
        Case{"PARALLEL", 210, 6, 30, false, 15}, Case{"TEARDROP", 300, 6, 120, false, 15}),
    caseName);

}  // namespace
}  // namespace corvan
