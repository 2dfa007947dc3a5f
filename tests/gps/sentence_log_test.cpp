/*
 * Tests the sentence page's log. Each sentence kind has a fixed pair of rows, a head row and a
 * continuation row, plus a one-character history code. Long lines wrap at the set width. The
 * history runs over two rows and starts again once full. Nothing is logged while the page is
 * hidden.
 */
#include "gps/sentence_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

struct RowCase {
    const char* name;
    std::string line;
    int headRow;
    char history;
};

TEST(SentenceLog, EachKindHasItsRowsAndHistoryCharacter) {
    // Flips the final checksum character between '0' and '1', so it can never match.
    const std::string rmc = withChecksum("GPRMC,101530,A,4230.600,N,07115.300,W,0,0,010203,,");
    std::string badRmc = rmc;
    badRmc.back() = badRmc.back() == '0' ? '1' : '0';
    // Recognised kinds take the even head rows from 0 to 18 and the history codes '0' to '9', with
    // GSV placed by message number whatever the talker. Anything else, including a damaged
    // checksum and the PRWIZ sentence, goes to row 20 with 'B'.
    const std::vector<RowCase> cases{
        {"rmc", rmc, 0, '0'},
        {"combined-talker rmc", withChecksum("GNRMC,101530,V,,,,,,,010203,,"), 0, '0'},
        {"gga", withChecksum("GPGGA,101530,,,,,0,00,,,,,,,"), 2, '1'},
        {"gsa", withChecksum("GPGSA,A,1,,,,,,,,,,,,,,,"), 4, '2'},
        {"gsv 1", withChecksum("GPGSV,3,1,12,01,40,083,46"), 6, '3'},
        {"gsv 2", withChecksum("GPGSV,3,2,12,01,40,083,46"), 8, '4'},
        {"gsv 3", withChecksum("GPGSV,3,3,12,01,40,083,46"), 10, '5'},
        {"glonass gsv 2", withChecksum("GLGSV,3,2,12,65,40,083,46"), 8, '4'},
        {"pgrme", withChecksum("PGRME,15.0,M,45.0,M,25.0,M"), 12, '6'},
        {"pgrmt", withChecksum("PGRMT,GPS 15x"), 14, '7'},
        {"pgrmb", withChecksum("PGRMB,0.0,200"), 16, '8'},
        {"pgrmm", withChecksum("PGRMM,WGS 84"), 18, '9'},
        {"other", withChecksum("GPVTG,270.0,T,,M"), 20, 'B'},
        {"damaged rmc", badRmc, 20, 'B'},
        {"prwiz", "$PRWIZCH,01,7*", 20, 'B'},
    };
    for (const RowCase& c : cases) {
        test::GpsTestLinks links;
        // The page must be shown for the parser to log, and each sentence then reports exactly one
        // change.
        links.sentencesVisible = true;
        SentenceParser parser(links.parserLinks());
        parser.parse(c.line);
        const SentenceLog& log = parser.sentences();
        EXPECT_EQ(log.row(c.headRow), c.line) << c.name;
        EXPECT_EQ(log.history(), std::string(1, c.history)) << c.name;
        EXPECT_EQ(links.sentenceChanges, 1) << c.name;
    }
}

TEST(SentenceLog, LongLineContinuesOnTheIndentedRow) {
    SentenceLog log;
    log.setCharactersPerLine(47);
    const std::string line =
        withChecksum("GPRMC,101530,A,4230.600,N,07115.300,W,095.0,270.0,010203,015.0,W");
    log.show(line, classifySentence(line), false);
    EXPECT_EQ(log.row(0), line);
    // The continuation row holds whatever lies past the first 47 characters.
    EXPECT_EQ(log.row(1), line.substr(47));
    log.show("$GPRMC,1", classifySentence("$GPRMC,1"), false);
    // A shorter line clears the continuation row left by the long one.
    EXPECT_EQ(log.row(1), "");
}

TEST(SentenceLog, HistoryStartsAgainWhenItFillsItsTwoRows) {
    SentenceLog log;
    log.setCharactersPerLine(10);  // room for 2 x 10 - 4 = 16 characters
    const std::string gga = "$GPGGA,1";
    // Sixteen GGA sentences fill the history exactly; row 22 shows all of it and row 23 the part
    // past the first 10 characters.
    for (int i = 0; i < 16; ++i) {
        log.show(gga, classifySentence(gga), false);
    }
    EXPECT_EQ(log.history(), std::string(16, '1'));
    EXPECT_EQ(log.row(22), std::string(16, '1'));
    EXPECT_EQ(log.row(23), std::string(6, '1'));
    // The seventeenth entry, from a line that matches no kind, empties the history and starts it
    // again with 'B'.
    log.show("junk", classifySentence("junk"), false);
    EXPECT_EQ(log.history(), "B");
}

TEST(SentenceLog, HiddenPageSeesNothing) {
    test::GpsTestLinks links;
    SentenceParser parser(links.parserLinks());
    // Without sentencesVisible set, even a GGA leaves its row and the history empty.
    parser.parse("$GPGGA,1");
    EXPECT_EQ(parser.sentences().row(2), "");
    EXPECT_EQ(parser.sentences().history(), "");
}

}  // namespace
}  // namespace corvan
