/*
 * Checks the text forms of headings, positions, vectors, wind and range, and the reading of
 * latitude and longitude text into a GeoPoint. Headings are shown with the variation added and
 * wrapped into 0-359, and an unknown variation is shown with a "T" suffix. parsepos reads
 * degrees-minutes-seconds text, or plain arc-seconds, that ends in a hemisphere letter. One test
 * compares it against a reference built with sscanf and strtod over thousands of generated texts.
 * Text that does not parse, or that lies past a pole or the date line, gives kNoPosition.
 */
#include "navdb/nav_texts.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace corvan {
namespace {

TEST(NavTextsTest, Headtext) {
    struct Case {
        Angle angle;
        Angle variation;
        const char* text;
    };
    // The last case adds a variation of -15 degrees to 10 degrees, which wraps round to 355.
    const Case cases[] = {
        {0xC0000000u, kUnknownVariation, "270`T"},
        {0xC0000000u, 0, "270`"},
        {0, 0, "000`"},
        {angleFromReal(10 * kUnitsPerDegree),
         static_cast<Angle>(-angleFromReal(15 * kUnitsPerDegree)), "355`"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headtext(c.angle, c.variation), c.text) << c.angle;
    }
}

TEST(NavTextsTest, Postext) {
    struct Case {
        GeoPoint p;
        const char* lat;
        const char* lon;
    };
    // Degrees are padded to three places and minutes have two decimals, so 151.125 E reads 151
    // degrees 07.50 minutes.
    const Case cases[] = {
        {{0, 0}, "  0`00.00' N", "  0`00.00' E"},
        {pointFromDegrees(41.5, -70.25), " 41`30.00' N", " 70`15.00' W"},
        {pointFromDegrees(-33.75, 151.125), " 33`45.00' S", "151`07.50' E"},
    };
    for (const Case& c : cases) {
        std::string lat;
        std::string lon;
        postext(c.p, lat, lon);
        EXPECT_EQ(lat, c.lat);
        EXPECT_EQ(lon, c.lon);
    }
}

TEST(NavTextsTest, VectextWindtextRangetext) {
    std::string d;
    std::string h;
    // A zero vector shows dashes instead of a distance.
    vectext({0, 0}, 0, d, h);
    EXPECT_EQ(d, "-----");
    // An unknown variation puts "T" after the heading of a quarter turn, 090.
    vectext({0x40000000u, 2.25f}, kUnknownVariation, d, h);
    EXPECT_EQ(d, "2.2");
    EXPECT_EQ(h, "090`T");
    EXPECT_EQ(windtext({0x80000000u, 12}, 0, "WIND"), "WIND 180`@12 KT");
    // Half a degree of latitude due north is 30 miles on a heading of 000.
    const double range = rangetext(pointFromDegrees(41, -70), pointFromDegrees(41.5, -70), 0, d, h);
    EXPECT_NEAR(range, 30.0, 1e-4);
    EXPECT_EQ(d, "30.0");
    EXPECT_EQ(h, "000`");
}

TEST(NavTextsTest, Parsepos) {
    const double arcSecond = kUnitsPerArcSecond;
    struct Case {
        const char* lat;
        const char* lon;
        double latSeconds;  // expected, arc-seconds; NAN for no position
        double lonSeconds;
    };
    // In the first case, 41-40-12 is 41*3600 + 40*60 + 12 = 150012 arc-seconds, and 70-16-49.5 W
    // is -253009.5.
    const Case cases[] = {
        {"41-40-12.0000N", "70-16-49.5000W", 150012.0, -253009.5},
        {"33-45-00.0000S", "151-07-30.0000E", -121500.0, 544050.0},
        {"150012.0000N", "253009.5000W", 150012.0, -253009.5},       // letter at column 11
        {"150012.000N", "253009.500W", 150012.0, -253009.5},         // letter at column 10
        {"18000.0000S", "5000.0000E", -18000.0, 5000.0},             // short texts
        {"90-00-00.0000N", "180-00-00.0000W", 324000.0, -648000.0},  // the pole, the date line
    };
    for (const Case& c : cases) {
        const GeoPoint p = parsepos(c.lat, c.lon);
        EXPECT_EQ(p.lat, static_cast<int32_t>(c.latSeconds * arcSecond)) << c.lat;
        EXPECT_EQ(p.lon, static_cast<int32_t>(c.lonSeconds * arcSecond)) << c.lon;
    }
}

// Degrees, minutes and seconds of every form read as the sum of their values, the seconds
// correctly rounded: the files' usual form and the forms around it.
TEST(NavTextsTest, ParseposReadsDegreesMinutesSecondsOfEveryForm) {
    // Odd seconds texts such as "1.2.3", "3e1" and "4x" must read exactly as strtod reads them,
    // because the reference below uses strtod.
    const char* seconds[] = {"09.71000", "0",
                             "59.99999", ".5",
                             "7.",       "12.345678901234",
                             "1.2.3",    "00000000000000000001",
                             "3e1",      "4x",
                             "5E"};
    std::mt19937 random(4);
    std::uniform_int_distribution<int> degrees(0, 89);
    std::uniform_int_distribution<int> minutes(0, 59);
    std::uniform_int_distribution<int> micro(0, 59999999);
    std::vector<std::string> texts;
    for (const char* s : seconds) {
        texts.push_back(std::to_string(degrees(random)) + "-" + std::to_string(minutes(random)) +
                        "-" + s);
    }
    for (int i = 0; i < 2000; ++i) {
        char text[40];
        // The seconds (0-59) and their six fraction digits come from two separate draws.
        std::snprintf(text, sizeof text, "%d-%02d-%02d.%06d", degrees(random), minutes(random),
                      micro(random) / 1000000, micro(random) % 1000000);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        int d = 0;
        int m = 0;
        int used = 0;
        // %n records where the seconds begin, and the reference value then reads them with strtod.
        ASSERT_EQ(std::sscanf(text.c_str(), "%d-%d-%n", &d, &m, &used), 2);
        const double s = std::strtod(text.c_str() + used, nullptr);
        const double arcSeconds = static_cast<double>(d) * 3600 + static_cast<double>(m) * 60 + s;
        const GeoPoint p = parsepos(text + "N", text + "E");
        // Latitude and longitude read the same text with a positive hemisphere, so both must equal
        // the rounded sum of degrees, minutes and seconds.
        EXPECT_EQ(p.lat, signedAngleFromReal(arcSeconds * kUnitsPerArcSecond)) << text;
        EXPECT_EQ(p.lon, p.lat) << text;
    }
}

TEST(NavTextsTest, ParseposWithoutAPositionGivesTheNoPositionValue) {
    // The last five cases are just past the limits: 90-00-01 and 324001 seconds are past a pole,
    // 180-00-01 is past the date line, and 2592000 seconds is two full turns.
    const std::pair<const char*, const char*> cases[] = {
        {"", "70-16-49.0000W"},
        {"41-40-12N", ""},
        {"N", "W"},
        {"41-xx-12N", "70-1-1W"},
        {"abcN", "70W"},
        {"41-40", "70-16-49W"},
        {"9e99N", "1W"},
        {"nanN", "1W"},
        // beyond a pole or the date line
        {"90-00-01.0000N", "70-16-49.0000W"},
        {"179-00-00.0000S", "70-16-49.0000W"},
        {"41-40-12.0000N", "180-00-01.0000W"},
        {"324001.0000N", "253009.5000W"},
        {"41-40-12.0000N", "2592000.0000E"},
    };
    for (const auto& [lat, lon] : cases) {
        EXPECT_EQ(parsepos(lat, lon), kNoPosition) << lat << " " << lon;
    }
}

}  // namespace
}  // namespace corvan
