#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "display/nav_source.hpp"
#include "display/path_source.hpp"
#include "display/situ.hpp"
#include "gps/gps_fix.hpp"
#include "panel/message_line.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan::test {

// A navigation page stand-in whose answers a test sets.
struct ScriptedNav : NavSource {
    int knob = 0;
    int markers = 0;
    Angle magnetic = kUnknownVariation;
    // The variation the next fixes make known, as the navigation page learns it from them.
    std::optional<Angle> variationAtFix;
    Angle variation() const override { return magnetic; }
    int fix(const GeoPoint&, double, double) override {
        if (variationAtFix) {
            magnetic = *variationAtFix;
        }
        return 0;
    }
    int knobMode() const override { return knob; }
    int markerBits(const GeoPoint&) override { return markers; }
    std::string proposeRunwayName(const GeoPoint&) override { return "R25R"; }
    void learnRunway(const GeoPoint& first, const GeoPoint& second, double altitude,
                     const std::string& mark, const std::string& name) override {
        ++learned;
        learnedFrom = first;
        learnedTo = second;
        learnedAltitude = altitude;
        learnedMark = mark;
        learnedName = name;
    }
    int learned = 0;
    GeoPoint learnedFrom;
    GeoPoint learnedTo;
    double learnedAltitude = 0;
    std::string learnedMark;
    std::string learnedName;
};

// The screen as the program lays it out: a 480 x 640 root with a frame of 5 and the
// situation display in the view area above the page panel.
class SituTest : public DisplayTest {
  protected:
    static constexpr int viewWidth = 470;
    static constexpr int viewHeight = 640 - 10 - (15 * 6 + 99);

    void SetUp() override {
        DisplayTest::SetUp();
        setNavSource(&nav);
        setPathSource(nullptr);
    }
    void TearDown() override {
        setMessageLine(nullptr);
        setNavSource(nullptr);
        DisplayTest::TearDown();
    }
    void createSitu() {
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(situ.create(0, 0, 0, viewWidth, viewHeight, &root), 1);
        setMessageLine(&situ);
        root.Show(1, 1);
    }
    // A fix a second, straight and level unless told.
    void fly(double time, double lat, double lonWest, double speed, double track, double altitude) {
        situ.position(GpsFix{time, lat, lonWest, speed, track, 0, 0});
        situ.altitude(GpsAltitudeFix{time, 1, 7, altitude});
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            situ.tick();
        }
    }
    void press(int code, int value = 0) {
        PanelCommand command{code, value};
        PageId page = PageId::situ;
        situ.handle(command, page);
        lastPage = page;
    }
    std::string textOf(SituElement e) const { return situ.text(e).text(); }

    ScriptedNav nav;
    Item root;
    Situ situ;
    PageId lastPage = PageId::situ;
};

}  // namespace corvan::test
