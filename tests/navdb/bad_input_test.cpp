/*
 * Gives each navdb reader broken files written to scratch and checks what survives. Over-long
 * words and lines are cut to their fields. A line missing words ends reading but keeps the records
 * before it. Broken airport files load what they can without asking to exit. A file without a
 * trailer in its last 72 bytes is rejected. An unreadable position becomes kNoPosition. Every file
 * ends with kTrailer except the one whose case is the trailer itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/navdb/navdb_test_support.hpp"

namespace corvan {
namespace {

const std::string kTrailer = "# 1 9 FROM 2013.10 TO 2013.11\n";

class BadInputTest : public test::NavdbTest {};

// Ident cut to 7 chars, type to 5, frequency to 7, name to 26 and state to 23. The * in the city
// field makes the city equal the name.
TEST_F(BadInputTest, LongWordsAreCutToTheirFields) {
    const std::string ten(10, 'T');
    const std::string name(27, 'N');
    writeFile("vorfile.lst", "ABCDEFGHIJK " + ten + " " + ten + " 41-00-00N 70-00-00W " + name +
                                 " * " + std::string(25, 'S') + "\n" + kTrailer);
    VorDb vors(scratch());
    ASSERT_EQ(vors.size(), 1);
    auto* aid = static_cast<RadioAid*>(vors.head());
    EXPECT_STREQ(aid->ident, "ABCDEFG");
    EXPECT_EQ(aid->type.size(), 5u);
    EXPECT_EQ(aid->frequency.size(), 7u);
    EXPECT_EQ(aid->name.size(), 26u);
    EXPECT_EQ(aid->city, aid->name);
    EXPECT_EQ(aid->state.size(), 23u);
}

TEST_F(BadInputTest, ALineLongerThanItsBufferIsCut) {
    // A 300-char state word overflows the line buffer. F1 keeps 21 chars of it, and the rest makes
    // no record, so F2 is still the second of two.
    writeFile("fixfile.lst", "F1 41-0-0N 70-0-0W " + std::string(300, 'S') +
                                 "\nF2 41-0-0N 70-0-0W MA\n" + kTrailer);
    FixDb fixes(scratch());
    ASSERT_EQ(fixes.size(), 2);
    EXPECT_EQ(static_cast<Fix*>(fixes.lookup("F1", 0, 0))->state.size(), 21u);
}

TEST_F(BadInputTest, ALineWithMissingWordsEndsReadingAndKeepsWhatWasRead) {
    struct Case {
        const char* file;
        std::string content;
        int expected;
    };
    // Each file's first record is complete and the next is not, so each reader keeps one record.
    // The VOR reader never reaches CCC. The airway line breaks on the non-number x.
    const Case cases[] = {
        {"vorfile.lst",
         "AAA VOR 1 41-0-0N 70-0-0W N C MA\nBBB VOR 1 41-0-0N\nCCC VOR 1 41-0-0N 70-0-0W N C MA\n",
         1},
        {"ndbfile.lst", "AA NDB 1 41-0-0N 70-0-0W N C MA\nBB\n", 1},
        {"fixfile.lst", "F1 41-0-0N 70-0-0W MA\nF2 41-0-0N\n", 1},
        {"ilsfile.lst", "I1 A 1 1W 1 41-0-0N 70-0-0W 3 41-0-0N\n", 1},  // only the approach record
        {"awyfile.lst", "V1 1 L 0 0 41-0-0N 70-0-0W A\nV1 x L 0 0 41-0-0N 70-0-0W B\n", 1},
    };
    for (const Case& c : cases) {
        writeFile(c.file, c.content + kTrailer);
    }
    EXPECT_EQ(VorDb(scratch()).size(), cases[0].expected);
    EXPECT_EQ(NdbDb(scratch()).size(), cases[1].expected);
    EXPECT_EQ(FixDb(scratch()).size(), cases[2].expected);
    EXPECT_EQ(IlsDb(scratch()).size(), cases[3].expected);
    EXPECT_EQ(AirwayDb(scratch()).size(), cases[4].expected);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(BadInputTest, BrokenAirportFiles) {
    struct Case {
        std::string content;
        int airports;  // records including the nearest-airport record
        int runways;
    };
    // airports counts the pseudo record, so one airport gives 2. A runway line missing words ends
    // reading. A runway before any airport, an airport line without a position, or a bare trailer
    // gives nothing. Outsized numbers and unreadable runway positions still give a runway.
    const Case cases[] = {
        {"* K1 A,B,C 41-0-0N 70-0-0W\n01 10 100 10 A 41-0-0N 70-0-0W 5\n"
         "02 20 100\n03 30 100 10 A 41-0-0N 70-0-0W 5\n# 1 1 3 A B C\n",
         2, 1},
        {"01 10 100 10 A 41-0-0N 70-0-0W 5\n# 1 1 1 A B C\n", 0, 0},  // runway before airport
        {"* K1\n# 1 1 1 A B C\n", 0, 0},
        {"* K1 A,B,C 41-0-0N 70-0-0W\n01 10 100 10 A 41-0-0N 70-0-0W 5\n# 1 1 9 A B C\n", 2, 1},
        {"* K1 A,B,C 41-0-0N 70-0-0W\n01 99999999 99999 -99999 A x y 5 6 7 8\n# 1 1 1 A B C\n", 2,
         1},
        {"# 1\n", 0, 0},
        {"#\n", 0, 0},
    };
    for (const Case& c : cases) {
        writeFile("aptfile.lst", c.content);
        AirportDb airports(scratch());
        EXPECT_EQ(airports.size(), c.airports) << c.content;
        EXPECT_EQ(airports.runwayCount(), c.runways) << c.content;
        // Visits only the head, if there is one, because the step sets r to nullptr.
        for (NavRecord* r = airports.head(); r != nullptr; r = nullptr) {
            airports.info(r);
        }
        airports.nearestrunway(pointFromDegrees(41, -70), 100, 10);
    }
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(BadInputTest, NoTrailerInTheLast72Bytes) {
    // The trailer is followed by 101 bytes, so it is not within the last 72 and the file is
    // rejected.
    std::string content = "# 1 1 FROM 2013.10 TO 2013.11\n";
    content += std::string(100, ' ') + "\n";
    writeFile("fixfile.lst", content);
    FixDb fixes(scratch());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Fix.lst wrong version"});
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(BadInputTest, AShortFileStillLoads) {
    // Each file is shorter than 72 bytes and still loads.
    writeFile("fixfile.lst", "F1 41-0-0N 70-0-0W MA\n# 1 5 FROM 2013.10 TO 2013.11\n");
    writeFile("marker.lst", "1 0 41-0-0N 70-0-0W 2 0\n# 1 5 FROM 2013.10 TO 2013.11\n");
    EXPECT_EQ(FixDb(scratch()).size(), 1);
    EXPECT_EQ(MarkerList(scratch()).size(), 1);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(BadInputTest, MalformedPositionsGiveNoPosition) {
    // F1's latitude cannot be read, so its position is kNoPosition, while F2 on the next line
    // still reads.
    writeFile("fixfile.lst", "F1 garbage 70-0-0W MA\nF2 41-0-0N 70-0-0W MA\n" + kTrailer);
    FixDb fixes(scratch());
    EXPECT_EQ(fixes.lookup("F1", 0, 0)->pos, kNoPosition);
    EXPECT_NE(fixes.lookup("F2", 0, 0)->pos, kNoPosition);
}

}  // namespace
}  // namespace corvan
