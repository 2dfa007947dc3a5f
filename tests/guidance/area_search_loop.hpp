#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"
#include "tests/guidance/loop_support.hpp"

namespace corvan::loop {

// Where the aircraft starts, from the datum and relative to the search direction: bearing
// and distance, and its heading. Coming from ahead, the aircraft reverses at the datum and
// spends a short first leg turning onto it.
struct SearchStart {
    const char* name;
    double bearing;
    double distance;  // NM
    double heading;
    bool reverses;
};

struct SearchCase {
    SearchStart start;
    double windKnots;
};

// Behind the datum flying the direction, abeam flying across it, and ahead coming towards it;
// each in calm air and in a 15 kt wind.
inline std::vector<SearchCase> searchCases() {
    const SearchStart starts[] = {
        {"behind", 180, 3, 0, false}, {"abeam", 270, 4, 90, false}, {"ahead", 20, 5, 200, true}};
    std::vector<SearchCase> cases;
    for (const SearchStart& s : starts) {
        for (const double wind : {0.0, 15.0}) {
            cases.push_back({s, wind});
        }
    }
    return cases;
}

inline std::string searchCaseName(const SearchCase& c) {
    return std::string(c.start.name) + (c.windKnots > 0 ? "_wind" : "_calm");
}

// One search flown by the aircraft following the flight director, seen from the datum.
class AreaSearchLoop {
  public:
    static constexpr double direction = 50;  // degrees
    static constexpr double latitude = 41.6;
    static constexpr double longitude = -70.3;

    AreaSearchLoop() {
        theAdaptation() = Adaptation{};
        context_.point = pointFromDegrees(latitude, longitude);
        context_.altitude = 1500;
        context_.direction = angleFromReal(direction * kGuidanceUnitsPerDegree);
        context_.finish = [this] { director_.stop(false); };
    }

    // Flies the search from the start, at most an hour, calling each(x, y) once a second with
    // the aircraft's place in NM from the datum, x to the right of the direction. Answers
    // the announcements in order.
    template <class Each>
    std::vector<std::string> fly(Pattern& search, const SearchCase& c, Each each) {
        struct Namer : LegNamer {
            Pattern* p = nullptr;
            std::string legLabel(int id, bool approaching, bool inPhase) override {
                return p->legLabel(id, approaching, inPhase);
            }
        } namer;
        namer.p = &search;
        director_.setPatternNamer(&namer);
        flightsim::CueFollower plane =
            startFrom(context_.point, direction + c.start.bearing, c.start.distance, 1500,
                      direction + c.start.heading, search.speed());
        plane.setWind(250, c.windKnots);
        const double stdClimb = theAdaptation().StdClimb;
        loop::fly(director_, plane, stdClimb);
        search.start();
        director_.pathMode();
        const Frame frame{latitude, longitude, direction};
        std::vector<std::string> announced;
        for (int second = 0; second < 3600 && director_.mode() != FlightDirector::off; ++second) {
            loop::fly(director_, plane, stdClimb);
            note(announced, director_.announced());
            double x = 0;
            double y = 0;
            frame.place(plane, x, y);
            each(x, y);
            if (std::getenv("CLOSED_LOOP_TRACE") != nullptr && second % 5 == 0) {
                std::printf("%4d x %6.2f y %6.2f hdg %5.1f %s ph %d\n", second, x, y,
                            plane.heading(), director_.announced().c_str(), route_.phase());
            }
        }
        director_.setPatternNamer(nullptr);
        return announced;
    }

    // The texts appear in this order among the announcements.
    static void expectInOrder(const std::vector<std::string>& announced,
                              const std::vector<std::string>& wanted) {
        size_t at = 0;
        for (const std::string& a : announced) {
            if (at < wanted.size() && a == wanted[at]) {
                ++at;
            }
        }
        EXPECT_EQ(at, wanted.size()) << "announced: " << joined(announced);
    }

    PatternContext context_;
    GuidanceRoute route_;
    FlightDirector director_{route_};
};

}  // namespace corvan::loop
