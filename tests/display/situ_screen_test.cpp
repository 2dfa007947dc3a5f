/*
 * Compares whole screens with stored golden pictures. The situation display is checked in both
 * orientations at start, after straight flight, and after a climbing turn with a selected height,
 * a moved bug and a message. The same turn is checked with the 6 x 8 font, and the sky plot and
 * sentence pages are checked as the sentence parser feeds them. The PNG reader and writer that the
 * comparisons rest on are also round-tripped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/gps_views.hpp"
#include "display/sentence_page.hpp"
#include "display/sky_plot_page.hpp"
#include "gps/sentence_parser.hpp"
#include "tests/display/situ_fixture.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/png_file.hpp"

namespace corvan {
namespace {

using test::SituTest;

void compareWithGolden(const Bitmap& screen, const std::string& name) {
    // Every golden picture in this file is looked up by name in the one display folder.
    test::compareWithGolden(screen, "tests/display/golden", name);
}

class SituScreenTest : public SituTest, public testing::WithParamInterface<int> {
  protected:
    // A climbing right turn at 90 knots, one fix a second and ten ticks between fixes.
    void flyTurn(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Time 61200 s reads as 17:00:00 on the clock, and each loop adds one second.
            const double t = 61200 + second_;
            // Altitude rises 8.3 ft a second, about 500 ft a minute.
            fly(t, lat_, lon_, 90, track_, 1500 + 8.3 * second_);
            ticks(10);
            ++second_;
            // After the fourth second the track turns 3 degrees a second, a full circle in 120 s.
            track_ += second_ > 4 ? 3 : 0;
            // At 90 knots a second covers 90 / 3600 = 0.025 NM, and / 60 turns that into degrees
            // of latitude.
            lat_ += 90.0 / 3600 / 60 * std::cos(track_ * 3.1415926535 / 180);
            // Longitude is counted positive west, so eastward motion subtracts; dividing by 0.79
            // widens the step for the latitude near 37.7 degrees.
            lon_ -= 90.0 / 3600 / 60 * std::sin(track_ * 3.1415926535 / 180) / 0.79;
        }
    }
    int second_ = 0;
    // Each screen run starts on a 250-degree track at the same point, so the pictures match their
    // golden files.
    double track_ = 250;
    double lat_ = 37.69;
    double lon_ = 121.82;
};

TEST_P(SituScreenTest, FlightScreens) {
    // Parameter 0 is landscape and 1 is portrait; the orientation also names the golden file.
    theAdaptation().portrait = GetParam();
    const std::string orientation = GetParam() != 0 ? "portrait" : "landscape";
    createSitu();
    // One tick draws the first frame before the start screen is taken.
    situ.tick();
    compareWithGolden(host.screen(), "situ_" + orientation + "_start");
    flyTurn(4);
    compareWithGolden(host.screen(), "situ_" + orientation + "_straight");
    // A selected height of 2000 ft, switched on, puts the height bar into the turn picture.
    situ.setHeight(true, 2000);
    test::SituTest::press(27, 4);  // bug 16 degrees right
    flyTurn(8);
    situ.message("KEY BOUNCE");
    // The message shows on the next tick, so one tick is run before the picture.
    ticks(1);
    compareWithGolden(host.screen(), "situ_" + orientation + "_turn");
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, SituScreenTest, testing::Values(0, 1));

// The 6 x 8 font: smaller boxes, lamps and symbols, the same picture.
TEST_F(SituScreenTest, SmallFontScreen) {
    Adaptation& a = theAdaptation();
    a.portrait = 1;
    a.cxa = 6;
    a.cya = 8;
    a.fontdata = test::fontPath("ft6_8.bmp");
    // The loaded font is forgotten first so that loadFontOnce reads the 6 x 8 file rather than
    // keeping the cached one.
    forgetLoadedFont();
    loadFontOnce();
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    // 640 - 10 - (8 x 9 + 33) gives a view 525 high, against 441 for the 15-dot font.
    ASSERT_EQ(situ.create(0, 0, 0, 470, 640 - 10 - (8 * 9 + 33), &root), 1);
    setMessageLine(&situ);
    root.Show(1, 1);
    flyTurn(8);
    situ.message("KEY BOUNCE");
    ticks(1);
    compareWithGolden(host.screen(), "situ_small_font");
}

class GpsViewScreenTest : public SituTest, public testing::WithParamInterface<int> {};

TEST_P(GpsViewScreenTest, SkyPlotAndSentences) {
    theAdaptation().portrait = GetParam();
    const std::string orientation = GetParam() != 0 ? "portrait" : "landscape";
    SentenceParser parser;
    ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
    SkyPlotPage sky;
    SentencePage sentences;
    GpsViews views(sky, sentences);
    // The views are passed in the fourth link slot; the other slots stay empty.
    parser.setLinks({nullptr, nullptr, nullptr, &views, nullptr});
    sky.setData(&parser.skyPlot());
    sentences.setLog(&parser.sentences());
    ASSERT_EQ(sky.create(2, 0, 0, viewWidth, viewHeight, &root), 1);
    ASSERT_EQ(sentences.create(2, 0, 0, viewWidth, viewHeight, &root), 1);
    EXPECT_EQ(parser.skyPlot().charactersPerLine, 46);
    root.Show(1, 1);
    // Only the sky page is shown for the first picture.
    sentences.Show(0, 0);
    sky.Show(1, 1);
    const char* lines[] = {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74",
                           "$GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00*74",
                           "$GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,00,,,,*4D",
                           "$GPGSA,A,3,16,18,22,24,,,,,,,,,3.6,2.1,2.2*3C",
                           "$GPRMC,101530,V,4230.600,N,07115.300,W,095.0,270.0,010203,015.0,W*",
                           "$GPGGA,101530,4230.600,N,07115.300,W,1,04,2.1,1524.0,M,,M,,*"};
    for (const char* line : lines) {
        parser.parse(line);
    }
    // The status line reads NO HARDWARE after these sentences are parsed.
    EXPECT_EQ(sky.status().text(), "NO HARDWARE");
    compareWithGolden(host.screen(), "sky_" + orientation);
    sky.Show(0, 0);
    sentences.Show(1, 1);
    // The same lines are fed again now that the sentence page is shown, before its picture is
    // taken.
    for (const char* line : lines) {
        parser.parse(line);
    }
    compareWithGolden(host.screen(), "sentences_" + orientation);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, GpsViewScreenTest, testing::Values(0, 1));

TEST(PngFile, WritesAndReadsBackEveryPixel) {
    Bitmap picture(37, 5, rgb(10, 20, 30));
    // One pixel per column on a moving row, with colours that change along x, catches swapped
    // rows, columns or channels.
    for (int x = 0; x < 37; ++x) {
        picture.setPixel(x, x % 5,
                         rgb(static_cast<unsigned>(x * 7), 255, static_cast<unsigned>(x)));
    }
    const std::string path = testing::TempDir() + "/png_round_trip.png";
    ASSERT_TRUE(test::writePng(picture, path));
    Bitmap back;
    ASSERT_TRUE(test::readPng(path, back));
    // The bitmaps compare as wholes, so size and every pixel must survive the round trip.
    EXPECT_EQ(back, picture);
    std::filesystem::remove(path);
}

// A picture written by another program (the window's screenshot, compressed as any PNG
// writer does) reads as well.
TEST(PngFile, ReadsPicturesOfOtherWriters) {
    Bitmap picture;
    ASSERT_TRUE(
        test::readPng(test::sourcePath("tests/e2e/golden/introduction_portrait.png"), picture));
    EXPECT_EQ(picture.width(), 640);
    EXPECT_EQ(picture.height(), 640);
    // The bottom-right pixel lies outside the display area and reads black.
    EXPECT_EQ(picture.pixel(639, 639), rgb(0, 0, 0));  // right of and below the display
}

}  // namespace
}  // namespace corvan
