#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "config/adaptation.hpp"
#include "guidance/guidance_route.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"

namespace corvan::search {

// A search commenced at a datum with the aircraft 6 NM south of it, and where the
// waypoints it lays out lie in the datum's frame.
class SearchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        theAdaptation() = Adaptation{};
        context_.point = pointFromDegrees(41.6, -70.3);
        context_.altitude = 1500;
        context_.finish = [this] { ++finished_; };
        RoutePoint present;
        present.position = pointFromDegrees(41.5, -70.3);
        route_.setPresent(present);
    }

    // Waypoint i in NM: x to the right of the direction, y along it, from the datum.
    void place(int i, double& x, double& y) const {
        const GeoPoint& p = route_.waypoint(i).position;
        const double east = eastoffset(p, context_.point);
        const double north = northoffset(p, context_.point);
        const double c = static_cast<double>(context_.direction) / kGuidanceUnitsPerRadian;
        x = east * std::cos(c) - north * std::sin(c);
        y = north * std::cos(c) + east * std::sin(c);
    }

    // One announcement: the label for a leg as the route reports it, and the phase after it.
    struct LabelRow {
        int id;
        bool approaching;
        bool inPhase;
        const char* text;
        int phase;
    };
    void expectLabels(Pattern& p, std::initializer_list<LabelRow> rows) {
        for (const LabelRow& r : rows) {
            EXPECT_EQ(p.legLabel(r.id, r.approaching, r.inPhase), r.text) << r.id;
            EXPECT_EQ(route_.phase(), r.phase) << r.id;
        }
    }

    PatternContext context_;
    GuidanceRoute route_;
    int finished_ = 0;
};

}  // namespace corvan::search
