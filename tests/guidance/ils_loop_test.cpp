/*
 * Flies a simulated aircraft in a closed loop on the ILS to IHYA from several start places and
 * winds. Each case builds the threshold from the record's glide-slope data with ilsThreshold,
 * starts an IlsPattern and flies one-second steps until the aircraft crosses the threshold. The
 * checks cover passing the final approach point 3 NM out, the lateral error and height at the
 * threshold, and the director switching off just after. They also cover whether a procedure turn
 * was chosen and which legs were announced. The fixture wires context_.finish to
 * director_.stop(false), which is how the pattern ends guidance.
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
#include "guidance/ils_pattern.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/messages.hpp"
#include "navdb/ring.hpp"
#include "platform/host.hpp"
#include "tests/guidance/loop_support.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

// One scenario: the start place, the initial heading in degrees, whether a procedure turn is
// expected and the wind strength.
struct Case {
    double fromThreshold;  // where the aircraft starts: bearing (degrees) and distance (NM)
    double distance;
    double heading;
    bool turn;  // a procedure turn is expected
    // Wind speed in knots, always from 320 degrees.
    double windKnots;
};

// The distance is truncated, so Case{64, 1.5, 64, true, 0} gives "turn_from64_1nm_calm". The
// bearing, distance and wind together keep the shown names unique.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.turn ? "turn" : "straight") + "_from" +
           std::to_string(static_cast<int>(c.fromThreshold)) + "_" +
           std::to_string(static_cast<int>(c.distance)) + "nm" +
           (c.windKnots > 0 ? "_wind" : "_calm");
}

// The ILS to Barnstable runway 24 of the demo database (IHYA).
class IlsLoopTest : public ::testing::TestWithParam<Case> {
  protected:
    // The host and hook are set before IlsDb reads the database in its constructor.
    void SetUp() override {
        setCurrentHost(&host_);
        setDatabaseExitHook([](int) {});
        theAdaptation() = Adaptation{};
        db_ =
            std::make_unique<IlsDb>(std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata");
        // Keeps the last record in the ring whose ident is IHYA.
        ring::forEach(db_->head(), [&](RingLink* e) {
            auto* i = static_cast<Ils*>(e);
            if (std::string(i->ident) == "IHYA") {
                ihya_ = i;
            }
        });
        ASSERT_NE(ihya_, nullptr);
        // The callback captures this, so it stays valid only while the fixture lives.
        context_.finish = [this] { director_.stop(false); };
    }
    void TearDown() override {
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
    }

    test::FakeHost host_;
    std::unique_ptr<IlsDb> db_;
    Ils* ihya_ = nullptr;
    GuidanceRoute route_;
    FlightDirector director_{route_};
    PatternContext context_;
};

TEST_P(IlsLoopTest, FliesToTheThreshold) {
    const Case c = GetParam();
    const double stdClimb = theAdaptation().StdClimb;
    // What the RNAV page hands over: the point abeam the glide-slope antenna.
    const Angle course = static_cast<Angle>(static_cast<uint16_t>(ihya_->course)) << 16;
    // ground is ihya_->pos moved by the distance between pos and gspos.
    GeoPoint ground = ihya_->pos;
    move(ground, {course + 0x80000000u, static_cast<float>(distance(ihya_->pos, ihya_->gspos))});
    // ilsThreshold places the threshold back from the ground point by the crossing height over the
    // glide slope. It uses the adaptation glide angle when the record's glide is zero, as the
    // pattern tests show.
    const IlsThreshold t =
        ilsThreshold(ground, course, ihya_->gsvalue, ihya_->glide / kShortUnitsPerDegree,
                     theAdaptation().SpeedVy);
    IlsPattern ils(context_, route_);
    struct Namer : LegNamer {
        IlsPattern* p;
        std::string legLabel(int id, bool approaching, bool inPhase) override {
            return p->legLabel(id, approaching, inPhase);
        }
    } namer;
    namer.p = &ils;
    director_.setPatternNamer(&namer);

    const RoutePoint& threshold = t.threshold;
    flightsim::CueFollower plane =
        loop::startFrom(threshold.position, c.fromThreshold, c.distance, 2000, c.heading, 90);
    plane.setWind(320, c.windKnots);
    // One step before startIls lets the director see the aircraft before the pattern decides on a
    // procedure turn.
    loop::fly(director_, plane, stdClimb);
    ils.startIls(threshold, t.glideDegrees);
    director_.pathMode();
    EXPECT_EQ(ils.procedureTurn(), c.turn);

    // The frame's origin is the threshold with y along the runway course, so an aircraft on final
    // has negative y.
    const double runway = course / kUnitsPerDegree;
    const loop::Frame frame{threshold.position.lat / kUnitsPerDegree,
                            threshold.position.lon / kUnitsPerDegree, runway};
    std::vector<std::string> announced;
    bool passedF3 = false;
    bool crossed = false;
    double previousY = -1e9;
    // Large sentinels make the two checks below fail when no crossing was recorded.
    double acrossAtThreshold = 1e9;
    double heightAtThreshold = 1e9;
    for (int second = 0; second < 2400 && !crossed; ++second) {
        loop::fly(director_, plane, stdClimb);
        loop::note(announced, director_.announced());
        double x = 0;
        double y = 0;
        frame.place(plane, x, y);
        // The final approach point lies 3 NM before the threshold, so y = -3 on the centreline.
        if (previousY < -3 && y >= -3 && std::fabs(x) < 0.5) {
            passedF3 = true;
        }
        if (previousY < 0 && y >= 0 && std::fabs(x) < 0.5) {
            crossed = true;
            acrossAtThreshold = std::fabs(x);
            // The height is measured above the threshold altitude, which already includes the
            // crossing height.
            heightAtThreshold = plane.altitude() - threshold.altitude;
        }
        if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 5 == 0) {
            std::printf("%4d x %6.2f y %6.2f hdg %5.1f alt %5.0f steer %5.2f %s ph %d\n", second, x,
                        y, plane.heading(), plane.altitude(), director_.cues().steering,
                        director_.announced().c_str(), route_.phase());
        }
        previousY = y;
    }
    EXPECT_TRUE(passedF3) << "legs: " << loop::joined(announced);
    EXPECT_TRUE(crossed) << "never crossed the threshold; legs: " << loop::joined(announced);
    EXPECT_LE(acrossAtThreshold, 0.05) << "off the final approach course at the threshold";
    EXPECT_LE(std::fabs(heightAtThreshold), 150) << "height over the threshold";
    // The next fix lies past the threshold: the pattern ends the guidance there.
    for (int second = 0; second < 5 && director_.mode() != FlightDirector::off; ++second) {
        // The pattern stops the director through context_.finish within a few steps after the
        // threshold.
        loop::fly(director_, plane, stdClimb);
    }
    EXPECT_EQ(director_.mode(), FlightDirector::off) << "guidance not finished at the threshold";
    // The turn legs are checked only for cases that expect a procedure turn.
    if (c.turn) {
        for (const char* leg : {"ILS OUT", "ILS REV", "ILS IN"}) {
            EXPECT_NE(std::find(announced.begin(), announced.end(), leg), announced.end())
                << leg << "; legs: " << loop::joined(announced);
        }
    }
    // The final announcement must be ILS IN; an empty list compares "" and fails.
    EXPECT_EQ(announced.empty() ? "" : announced.back(), "ILS IN") << loop::joined(announced);
}

// Runway 24 points about 244 true: the final approach comes from the north-east.
INSTANTIATE_TEST_SUITE_P(Ihya, IlsLoopTest,
                         ::testing::Values(Case{64, 10, 244, false, 0},
                                           Case{64, 10, 244, false, 15}, Case{30, 9, 200, false, 0},
                                           Case{100, 8, 300, false, 15}, Case{64, 1.5, 64, true, 0},
                                           Case{64, 1.5, 64, true, 15}, Case{140, 2, 20, true, 0},
                                           Case{10, 2, 120, true, 15}),
                         caseName);

}  // namespace
}  // namespace corvan
