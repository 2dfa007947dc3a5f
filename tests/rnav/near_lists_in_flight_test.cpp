// The near lists followed through the program's own fix path: sentences into the parser,
// fixes into the situation display, the navigation page and the marker lamps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "display/situ.hpp"
#include "gps/flight_display.hpp"
#include "gps/flight_recorder.hpp"
#include "gps/flight_replay.hpp"
#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

namespace fs = std::filesystem;

struct Place {
    double lat;  // degrees, north positive
    double lon;  // degrees, east positive
};

GeoPoint toPoint(Place p) {
    return pointFromDegrees(p.lat, p.lon);
}

// Moved along a true course, flat earth as the program's own geodesy.
Place moved(Place from, double courseDegrees, double miles) {
    GeoPoint p = toPoint(from);
    move(p, {angleFromReal(courseDegrees * kUnitsPerDegree), static_cast<float>(miles)});
    return {p.lat / kUnitsPerDegree, p.lon / kUnitsPerDegree};
}

std::string nmeaAngle(double degrees, int degreeDigits) {
    const double a = std::fabs(degrees);
    const int whole = static_cast<int>(a);
    char text[32];
    std::snprintf(text, sizeof text, "%0*d%07.4f", degreeDigits, whole, (a - whole) * 60);
    return text;
}

std::string dms(double degrees, char positive, char negative) {
    const double a = std::fabs(degrees) * 3600;
    const int d = static_cast<int>(a / 3600);
    const int m = static_cast<int>((a - d * 3600) / 60);
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02d-%07.4f%c", d, m, a - d * 3600 - m * 60,
                  degrees >= 0 ? positive : negative);
    return text;
}

// The program as it runs: the navigation page over a database folder, the situation
// display and the sentence parser feeding it, ten ticks a second.
class NearListsInFlightTest : public test::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "near-flight-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
    }
    void TearDown() override {
        setMessageLine(nullptr);
        page.reset();
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        DisplayTest::TearDown();
    }
    void start(const fs::path& database) {
        page = std::make_unique<NavPage>(database);
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(situ.create(0, 0, 0, 470, 441, &root), 1);
        ASSERT_EQ(page->create(2, 0, 441, 470, 189, &root), 1);
        setMessageLine(&situ);
        page->load(scratch / "selfile.dat");  // none: the program's starting position
        root.Show(1, 1);
    }
    // One second of flight: the receiver's sentences, then the ticks (ten a second; four
    // are one blink of a lamp); the lamps lit in them.
    std::set<int> fly(Place p, double track = 0, int ticks = 10) {
        const int t = 36000 + clock++;
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d%02d", t / 3600, t / 60 % 60, t % 60);
        const std::string lat = nmeaAngle(p.lat, 2) + (p.lat >= 0 ? ",N" : ",S");
        const std::string lon = nmeaAngle(p.lon, 3) + (p.lon >= 0 ? ",E" : ",W");
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, "120.0,%05.1f", track);
        parser.parse(withChecksum("GPRMC," + std::string(time) + ",A," + lat + "," + lon + "," +
                                  numbers + ",121226,015.0,W"));
        parser.parse(withChecksum("GPGGA," + std::string(time) + "," + lat + "," + lon +
                                  ",1,08,0.9,300.0,M,,M,,"));
        std::set<int> lit;
        for (int i = 0; i < ticks; ++i) {
            situ.tick();
            for (int lamp = 1; lamp <= 3; ++lamp) {
                if (situ.lamp(lamp).alternate() != 0) {
                    lit.insert(lamp);
                }
            }
        }
        return lit;
    }
    std::string nearestAirport() const {
        const Airport* a = page->airports().groups().nearestAirport();
        return a != nullptr ? a->ident : "-";
    }

    fs::path scratch;
    std::unique_ptr<NavPage> page;
    Item root;
    Situ situ;
    SentenceParser parser{SentenceParserLinks{&situ}};
    int clock = 0;
};

struct SituFlightDisplay : FlightDisplay {
    void setFlightLabel(const std::string&) override {}
    void replayStarted() override {}
    void replayStopped() override {}
    void pressNav() override {}
};

// The demo flight starts on the runway at Hyannis, 13 NM from where the program starts.
TEST_F(NearListsInFlightTest, TheDemoFlightFindsHyannisFromItsFirstFix) {
    start(fs::path(CORVAN_SOURCE_DIR) / "resources/faadata");
    fs::create_directories(scratch / "flight");
    fs::copy_file(fs::path(CORVAN_SOURCE_DIR) / "resources/flight/PATTERN.flt",
                  scratch / "flight/PATTERN.flt");
    const fs::path previous = fs::current_path();
    fs::current_path(scratch);
    theAdaptation().SimData = "PATTERN";
    theAdaptation().Starttime = 0;
    FlightRecorder recorder;
    SituFlightDisplay display;
    FlightReplay replay(recorder, &situ, &display);
    replay.toggle();
    replay.step();  // the first fix sets the display's clock
    for (int second = 1; second <= 30; ++second) {
        replay.step();
        EXPECT_EQ(nearestAirport(), "KHYA") << "second " << second;
        EXPECT_STREQ(page->airports().nearestRecord()->ident, "*-KHYA");
        ASSERT_NE(page->lastrunway(), nullptr);
    }
    replay.toggle();
    fs::current_path(previous);
}

// A database of airports on a grid of about six miles over 180 NM, so that from any place
// most of it lies in the far groups.
class NearestOnAGridTest : public NearListsInFlightTest {
  protected:
    static constexpr int rows = 30;
    static constexpr Place origin{40.0, -75.0};
    static constexpr double latStep = 0.1;
    static constexpr double lonStep = 0.13;

    void SetUp() override {
        NearListsInFlightTest::SetUp();
        database = scratch / "faadata";
        fs::create_directories(database);
        const fs::path fixtures = fs::path(CORVAN_SOURCE_DIR) / "tests/navdb/fixtures";
        for (const auto& entry : fs::directory_iterator(fixtures)) {
            fs::copy_file(entry.path(), database / entry.path().filename());
        }
        std::ofstream apt(database / "aptfile.lst", std::ios::trunc);
        for (int i = 0; i < rows * rows; ++i) {
            const Place p = airportAt(i);
            const std::string lat = dms(p.lat, 'N', 'S');
            const std::string lon = dms(p.lon, 'E', 'W');
            apt << "* " << ident(i) << " GRID " << lat << ' ' << lon << "\n"
                << "09 90 3000 100 A " << lat << ' ' << lon << " 50 0 0 1\n";
        }
        apt << "# 1 " << rows * rows << ' ' << rows * rows << " 2013.10 TO 2013.11\n";
    }
    static Place airportAt(int i) {
        return {origin.lat + (i / rows) * latStep, origin.lon + (i % rows) * lonStep};
    }
    static std::string ident(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "G%03d", i);
        return text;
    }
    static std::string nearestOnGrid(Place p) {
        int best = 0;
        for (int i = 1; i < rows * rows; ++i) {
            if (distance(toPoint(p), toPoint(airportAt(i))) <
                distance(toPoint(p), toPoint(airportAt(best)))) {
                best = i;
            }
        }
        return ident(best);
    }
    fs::path database;
};

struct GridFlight {
    const char* name;
    std::vector<Place> legs;  // five fixes at each place, a little apart
};

std::ostream& operator<<(std::ostream& out, const GridFlight& f) {
    return out << f.name;
}

class GridFlightTest : public NearestOnAGridTest, public testing::WithParamInterface<GridFlight> {};

TEST_P(GridFlightTest, NearestAirportIsRightAtEveryFix) {
    start(database);
    fly(GetParam().legs.front());  // sets the display's clock
    for (const Place& leg : GetParam().legs) {
        for (int i = 0; i < 5; ++i) {
            const Place p = moved(leg, 70, 0.03 * i);
            fly(p, 70);
            EXPECT_EQ(nearestAirport(), nearestOnGrid(p))
                << "at " << p.lat << " " << p.lon << ", fix " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, GridFlightTest,
    testing::Values(GridFlight{"first fix far from the saved position", {{40.23, -74.71}}},
                    GridFlight{"replay started 170 NM away", {{40.23, -74.71}, {42.61, -71.55}}},
                    GridFlight{"jump of 50 NM, into the middle group",
                               {{40.23, -74.71}, {41.04, -74.38}}},
                    GridFlight{"jump of 1.5 NM", {{41.04, -74.38}, {41.065, -74.38}}}),
    [](const testing::TestParamInfo<GridFlight>& row) {
        std::string name = row.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Approaches over the marker beacons of the demo database, which the builder wrote from
// the public navigation data: outer, middle and inner marker each light their own lamp,
// blue, amber and white from the bottom up.
struct MarkerRun {
    const char* runway;
    double course;               // true
    std::vector<Place> markers;  // outer, middle, inner
};

std::ostream& operator<<(std::ostream& out, const MarkerRun& r) {
    return out << r.runway;
}

class MarkerLampTest : public NearListsInFlightTest,
                       public testing::WithParamInterface<std::vector<MarkerRun>> {};

int lampOfMarker(size_t index) {
    return 3 - static_cast<int>(index);  // outer lamp 3, middle 2, inner 1
}

TEST_P(MarkerLampTest, EachMarkerLightsItsLampOnly) {
    start(fs::path(CORVAN_SOURCE_DIR) / "resources/faadata");
    for (const MarkerRun& run : GetParam()) {
        // From 0.8 NM before the outer marker to 0.5 NM past the last one, at 180 knots.
        std::vector<int> fixesOver(run.markers.size(), 0);
        const Place start = moved(run.markers.front(), run.course + 180, 0.8);
        const double length =
            0.8 + distance(toPoint(run.markers.front()), toPoint(run.markers.back())) + 0.5;
        for (double flown = 0; flown < length; flown += 0.05) {
            const Place p = moved(start, run.course, flown);
            const std::set<int> lit = fly(p, run.course, 4);
            // The nearest marker lights its lamp when it lies within 0.3 NM.
            size_t nearest = 0;
            for (size_t m = 1; m < run.markers.size(); ++m) {
                if (distance(toPoint(p), toPoint(run.markers[m])) <
                    distance(toPoint(p), toPoint(run.markers[nearest]))) {
                    nearest = m;
                }
            }
            const double miles = distance(toPoint(p), toPoint(run.markers[nearest]));
            std::set<int> expected;
            if (miles < 0.3) {
                expected.insert(lampOfMarker(nearest));
                ++fixesOver[nearest];
            }
            // Right at the edge the rounding of the sentence's minutes decides.
            if (std::fabs(miles - 0.3) > 0.002) {
                EXPECT_EQ(lit, expected) << run.runway << ", " << flown << " NM";
            }
        }
        for (size_t m = 0; m < run.markers.size(); ++m) {
            EXPECT_GT(fixesOver[m], 4) << run.runway << " marker " << m;
        }
    }
    // The lamps' dark faces: inner white, middle amber, outer blue.
    const auto face = [&](int lamp) { return situ.lamp(lamp).surface()->pixel(14, 14); };
    const auto red = [](Colour c) { return static_cast<int>(c & 0xFF); };
    const auto blue = [](Colour c) { return static_cast<int>((c >> 16) & 0xFF); };
    EXPECT_GT(blue(face(3)), red(face(3)));
    EXPECT_GT(red(face(2)), blue(face(2)));
    EXPECT_EQ(red(face(1)), blue(face(1)));
}

// Nantucket 24 has an outer and a middle marker, Providence 05 all three; the second
// approach starts 60 NM from the end of the first, as a replay started elsewhere would.
INSTANTIATE_TEST_SUITE_P(
    Approaches, MarkerLampTest,
    testing::Values(std::vector<MarkerRun>{
        {"KACK 24", 224.9, {{41.311142, -69.986719}, {41.264917, -70.048694}}},
        {"KPVD 05",
         32.07,
         {{41.641767, -71.494683}, {41.707825, -71.439989}, {41.711808, -71.43665}}}}));

}  // namespace
}  // namespace corvan
