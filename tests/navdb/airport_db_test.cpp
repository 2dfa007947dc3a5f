/*
 * Checks AirportDb against the fixture airport file and against files written to scratch: reading
 * airports and runways into rings, the info and runway lines it formats, the nearest-airport
 * record and the nearest-runway search, learning and importing user airports, reading selection
 * lines, and the near-airport groups. The database keeps a pseudo record at the head of its list.
 * That record is named "*-" plus an airport's ident and shares the airport's position and runway
 * ring. The NavdbTest fixture's host.messages and exitCodes record what a load reported and any
 * exit it asked for, so failures are checked there.
 */
#include "navdb/airport_db.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_format.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

using test::fixtureFolder;

// Walks the airport's runway ring from its head and casts each link to Runway, so the names come
// out in ring order.
std::vector<std::string> runwayNames(const Airport* airport) {
    std::vector<std::string> names;
    ring::forEach(airport->runways,
                  [&](RingLink* e) { names.push_back(static_cast<Runway*>(e)->name); });
    return names;
}

class AirportDbTest : public test::NavdbTest {
  protected:
    Airport* airport(const char* ident) {
        return static_cast<Airport*>(airports.lookup(ident, 0, 0));
    }
    // Built when the fixture is built, so each test reads a fresh database.
    AirportDb airports{fixtureFolder()};
};

TEST_F(AirportDbTest, ReadsAirportsRunwaysAndTheNearestRecord) {
    // The three airports plus the pseudo record give four records, and KHYA's two runways plus one
    // each at KCQX and 2B1 give four runways. Before any search the pseudo record is first and is
    // named after 2B1, the record after it.
    EXPECT_EQ(airports.header(), "APT         3,      4 2013.10 - 2013.11");
    EXPECT_EQ(airports.size(), 4);
    EXPECT_EQ(airports.runwayCount(), 4);
    EXPECT_STREQ(airports.head()->ident, "*-2B1");
    EXPECT_EQ(airports.head(), airports.nearestRecord());
    EXPECT_STREQ(airports.step(1, airports.head())->ident, "2B1");
    // Building the database makes it the current one.
    EXPECT_EQ(currentAirportDb(), &airports);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(AirportDbTest, RunwaysAreKeptInNameOrder) {
    Airport* hya = airport("KHYA");
    EXPECT_EQ(runwayNames(hya), (std::vector<std::string>{"06", "24"}));
    const Runway* r06 = hya->firstRunway();
    EXPECT_EQ(r06->heading, angleFromReal(63 * kUnitsPerDegree));
    EXPECT_EQ(r06->length, 5425);
    EXPECT_EQ(r06->width, 150);
    EXPECT_EQ(r06->code, 'A');
    EXPECT_EQ(r06->e1, 54);
    EXPECT_EQ(r06->e3, 300);
    EXPECT_EQ(r06->cls, 3);
    EXPECT_EQ(r06->airport, hya);
}

// Runways read in any order, some in order already and two of the same name: the ring
// is in name order, those of one name in the order read.
TEST_F(AirportDbTest, RunwaysOfAnyOrderEndInNameOrder) {
    // One airport line, then six runway lines whose lengths 1 to 6 show the order they were read
    // in, and the trailer.
    std::string file = "* KXXX NAME,CITY,FIELD 41-40-09.00000N 70-16-49.00000W\n";
    const std::pair<const char*, int> runways[] = {{"18", 1}, {"27", 2}, {"09", 3},
                                                   {"36", 4}, {"09", 5}, {"01", 6}};
    for (const auto& [name, length] : runways) {
        file +=
            formatText("%s 90 %d 100 A 41-40-09.00000N 70-16-49.00000W 50 0 0 5\n", name, length);
    }
    file += "# 1 1 6 2013.10 TO 2013.11\n";
    AirportDb read(writeFile("aptfile.lst", file));
    auto* airport = static_cast<Airport*>(read.lookup("KXXX", 0, 0));
    ASSERT_NE(airport, nullptr);
    std::vector<std::pair<std::string, int>> order;
    ring::forEach(airport->runways, [&](RingLink* e) {
        const auto* r = static_cast<Runway*>(e);
        order.emplace_back(r->name, r->length);
    });
    // Sorted by name, with the two 09 runways kept in reading order (3 before 5).
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                         {"01", 6}, {"09", 3}, {"09", 5}, {"18", 1}, {"27", 2}, {"36", 4}}));
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(AirportDbTest, InfoShowsNameRunwaysAndRemarks) {
    EXPECT_EQ(airports.info(airport("KHYA")),
              "KHYA ~ HYANNIS, BARNSTABLE ~ BARNSTABLE MUNI"
              "\r\n06  A    54  5425   150 A ANY  ~"
              "\r\n24  A    50  5425   150 A ANY  *"
              "\r\nRWY SURFACE: ASPHALT \r\nLIGHTING: MEDIUM \r\n??? : UNKNOWN_KEY");
    EXPECT_EQ(airports.info(airport("KCQX")),
              "KCQX ~ CHATHAM, CHATHAM ~ CHATHAM MUNI\r\n24  T    64  3001   100 T ANY   ");
    // A name without commas is shown whole as its second part.
    EXPECT_EQ(airports.info(airport("2B1")),
              "2B1 ~ CAPE_COD_AIRFIELD,  ~ \r\n17  G    30  2700    60 G ANY  ~\r\nLIGHTING: NONE");
}

TEST_F(AirportDbTest, PlannerRunwayLine) {
    // With the second argument true the line ends in PATN where info shows ANY.
    EXPECT_EQ(AirportDb::runwayline(*airport("KHYA")->firstRunway(), true),
              "06  A    54  5425   150 A PATN ~");
}

TEST_F(AirportDbTest, WithoutTheKeyFileEveryRemarkIsUnknown) {
    std::filesystem::remove(scratch() / "aptkey.lst");
    AirportDb bare(scratch());
    auto* hya = static_cast<Airport*>(bare.lookup("KHYA", 0, 0));
    const std::string info = bare.info(hya);
    EXPECT_NE(info.find("\r\n??? : ASPHALT \r\n??? : MEDIUM \r\n??? : UNKNOWN_KEY"),
              std::string::npos)
        << info;
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(AirportDbTest, NearestRunwayFollowsTheNearestAirport) {
    const GeoPoint nearHya06 = pointFromDegrees(41.666, -70.291);
    // The pseudo record takes KHYA's name with the *- prefix, its position and its runway ring,
    // and a dist of -0.1, below any real distance.
    Runway* r = airports.nearestrunway(nearHya06, 100, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "06");
    EXPECT_EQ(r->airport, airport("KHYA"));
    Airport* head = airports.nearestRecord();
    EXPECT_STREQ(head->ident, "*-KHYA");
    EXPECT_EQ(head->pos, airport("KHYA")->pos);
    EXPECT_EQ(head->runways, airport("KHYA")->runways);
    EXPECT_FLOAT_EQ(head->dist, -0.1f);
    EXPECT_EQ(airports.info(head).substr(0, 22), "*-KHYA ~ HYANNIS, BARN");
    // Flying on to Chatham.
    for (int i = 0; i < 5; ++i) {
        // Searched five times with the default arguments from near Chatham, after which the pseudo
        // record is renamed for KCQX.
        r = airports.nearestrunway(pointFromDegrees(41.689, -69.986));
    }
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "24");
    EXPECT_STREQ(head->ident, "*-KCQX");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AirportDbTest, TheLastAirportReadIsFoundWithItsRunways) {
    // 2B1 is the last airport in the file, and its runway 17 is still found.
    Runway* r = airports.nearestrunway(pointFromDegrees(41.684, -70.402), 100, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "17");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AirportDbTest, PseudoRecordsSortFirst) {
    airports.nearestrunway(pointFromDegrees(41.666, -70.291), 100, 10);
    // Sorted from near Chatham, the pseudo record still comes first and KCQX is next.
    NavRecord* head = airports.sortbyrange(pointFromDegrees(41.69, -69.99), 100);
    EXPECT_STREQ(head->ident, "*-KHYA");
    EXPECT_STREQ(airports.step(1, head)->ident, "KCQX");
}

TEST_F(AirportDbTest, LearnedRunwayMakesAUserAirportOnce) {
    // The text gives e1 120, latitude 41.5, longitude -70.5 and heading 250. The learned airport
    // gets a single runway named 25 from that heading, with length 1000, width 50 and code L,
    // placed at the airport's position.
    const std::string text = "120 41.5 -70.5 250.0 0 0 #000 3.0 1500 LEARNED";
    const int before = airports.size();
    Airport* learned = airports.learn("#000", 0, true, text);
    ASSERT_NE(learned, nullptr);
    EXPECT_STREQ(learned->ident, "#000");
    EXPECT_EQ(learned->text, text);
    EXPECT_EQ(learned->flags, 3);
    EXPECT_EQ(learned->pos, pointFromDegrees(41.5, -70.5));
    EXPECT_NE(learned->groupEntry, nullptr);
    EXPECT_EQ(airports.size(), before + 1);
    ASSERT_EQ(runwayNames(learned), std::vector<std::string>{"25"});
    const Runway* r = learned->firstRunway();
    EXPECT_EQ(r->heading, angleFromReal(250 * kUnitsPerDegree));
    EXPECT_EQ(r->length, 1000);
    EXPECT_EQ(r->width, 50);
    EXPECT_EQ(r->code, 'L');
    EXPECT_EQ(r->e1, 120);
    EXPECT_NEAR(distance(r->pos, learned->pos), 0.0, 0.001);
    // The same text again gives the same airport.
    EXPECT_EQ(airports.learn("#000", 0, true, text), learned);
    EXPECT_EQ(airports.size(), before + 1);
}

TEST_F(AirportDbTest, ALearnedRunwayAtAnAirportGivesThatAirport) {
    Airport* hya = airport("KHYA");
    double lat = hya->pos.lat / kUnitsPerDegree;
    double lon = hya->pos.lon / kUnitsPerDegree;
    // A learned runway placed exactly at KHYA's position is matched to KHYA, so no airport is
    // added.
    const std::string text = formatText("50 %0.9f %0.9f 60.0 0 0 LEARNED", lat, lon);
    const int before = airports.size();
    EXPECT_EQ(airports.aptimport(text, "#001", 7, 0, 0, 0), hya);
    EXPECT_EQ(airports.size(), before);
}

TEST_F(AirportDbTest, AnImportNeverTakesOverAnAirportOfTheSameName) {
    Airport* chatham = airport("KCQX");
    const GeoPoint where = chatham->pos;
    // An import named KCQX at another position makes a new airport and leaves the existing KCQX
    // where it was.
    Airport* made =
        static_cast<Airport*>(airports.aptimport("10 41.0 -70.0 90 0 0", "KCQX", 7, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, chatham);
    EXPECT_EQ(chatham->pos, where);
}

// A selection line whose user point text gives no position makes no airport (at 0 N 0 E or
// anywhere): the line keeps its default.
TEST_F(AirportDbTest, AUserPointWithoutAReadablePositionIsNone) {
    const int before = airports.size();
    // Each text is cut short, has a non-number where a number belongs, or puts latitude (95) or
    // longitude (-181) out of range. Only the complete line at the end gives an airport.
    for (const char* text :
         {"garbage", "", "120", "120 41.5", "120 41.5 -70.5", "120 abc -70.5 250",
          "120 41.5 -70.5 heading", "120 95 -70.5 250", "120 41.5 -181 250"}) {
        double value = 0;
        const std::string line = std::string("0 #007 0 0 0 3 ") + text;
        EXPECT_EQ(airports.readselection(line, value), nullptr) << text;
        EXPECT_EQ(airports.size(), before) << text;
    }
    double value = 0;
    EXPECT_NE(airports.readselection("0 #007 0 0 0 3 120 41.5 -70.5 250", value), nullptr);
}

TEST_F(AirportDbTest, AnAirportWithoutRunwaysIsReportedOnce) {
    // The copy is renamed, moved well away from the others and added to the near-airport groups.
    // The search from its position returns null, and the one call gives one message.
    Airport* lonely = static_cast<Airport*>(airports.dup(airport("KCQX")));
    lonely->setIdent("XNOR");
    lonely->pos = pointFromDegrees(42.5, -71);
    airports.groups().addairport(lonely);
    EXPECT_EQ(airports.nearestrunway(pointFromDegrees(42.5, -71), 100, 10), nullptr);
    EXPECT_EQ(host.messages, std::vector<std::string>{"NULL runway in update"});
}

TEST_F(AirportDbTest, DroppingTheAirportWhoseRunwaysTheNearestRecordShowsLeavesNoDanglingRing) {
    // After the search the pseudo record shares the learned airport's runway ring. Dropping the
    // airport clears the pseudo record's ring as well.
    Airport* learned = airports.learn("#002", 0, true, "10 42.0 -71.0 90.0 0 0 LEARNED");
    ASSERT_NE(airports.nearestrunway(pointFromDegrees(42.0, -71.0), 100, 10), nullptr);
    EXPECT_EQ(airports.nearestRecord()->runways, learned->runways);
    airports.drop(learned);
    EXPECT_EQ(airports.nearestRecord()->runways, nullptr);
}

TEST_F(AirportDbTest, ReleasingGroupEntries) {
    airports.nearestrunway(pointFromDegrees(41.666, -70.291), 100, 10);
    Airport* hya = airport("KHYA");
    auto* entry = static_cast<NearAirportEntry*>(hya->groupEntry);
    ASSERT_EQ(airports.groups().nearest(), entry);
    // Releasing the nearest entry clears both the airport's groupEntry and the groups' nearest. A
    // later update() picks 2B1.
    airports.groups().release(entry);
    EXPECT_EQ(hya->groupEntry, nullptr);
    EXPECT_EQ(airports.groups().nearest(), nullptr);
    EXPECT_TRUE(host.messages.empty());
    airports.groups().update();
    EXPECT_EQ(airports.groups().nearestAirport(), airport("2B1"));
    // A stray flag is reported, and the entry still leaves its group.
    Airport* chatham = airport("KCQX");
    // With a flag of 7 the release reports Release1. Across the hot, warm and cold rings one entry
    // is left.
    chatham->groupEntry->flag = 7;
    airports.groups().release(static_cast<NearAirportEntry*>(chatham->groupEntry));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Release1"});
    EXPECT_EQ(ring::count(airports.groups().hot()) + ring::count(airports.groups().warm()) +
                  ring::count(airports.groups().cold()),
              1);
}

TEST_F(AirportDbTest, AMissingFileEndsTheProgramAfterItsMessage) {
    // Without the airport file the load reports a wrong version and asks for exit code 0. The
    // database is left empty, and its search returns null.
    std::filesystem::remove(scratch() / "aptfile.lst");
    AirportDb missing(scratch());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Apt.lst wrong version"});
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_EQ(missing.size(), 0);
    EXPECT_EQ(missing.nearestrunway(pointFromDegrees(41, -70)), nullptr);
}

}  // namespace
}  // namespace corvan
