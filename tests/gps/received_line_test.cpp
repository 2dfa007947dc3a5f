/*
 * Tests how a received line is handled: a line starting with DEROZU sends the receiver
 * initialisation through the port, a replay keeps lines from being parsed, and anything else goes
 * to the SentenceParser.
 */
#include "gps/received_line.hpp"

#include <gtest/gtest.h>

#include "gps/receiver_port.hpp"
#include "gps/sentence_parser.hpp"
#include "tests/gps/gps_test_links.hpp"

namespace corvan {
namespace {

TEST(ReceiverInitialisation, TwoSentencesWithTheTimeAndNoChecksum) {
    std::tm utc{};
    utc.tm_hour = 7;
    utc.tm_min = 5;
    utc.tm_sec = 9;
    utc.tm_mday = 3;
    utc.tm_mon = 0;     // January
    utc.tm_year = 126;  // 2026
    // hhmmss comes from the hour, minute and second fields; ddmmyy comes from the day, tm_mon + 1
    // and the last two digits of tm_year. Both sentences end in a bare star with no checksum
    // digits.
    const std::vector<std::string> sentences = receiverInitialisation(utc);
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0], "$IIGPQ,DEROZU*");
    EXPECT_EQ(sentences[1],
              "$PRWIINIT,V,,,4151.9400,N,06959.8600,W,100.0,0.0,M,0.0,T,070509,030126*");
}

TEST(ReceivedLine, EachDerozuLineSendsTheInitialisationOnce) {
    test::GpsTestLinks links;
    SentenceParser parser(links.parserLinks());
    // The DEROZU line is not a sentence to parse, so the call returns false, yet it writes two
    // sentences.
    EXPECT_FALSE(takeReceivedLine(parser, "DEROZU", false, &links));
    ASSERT_EQ(links.written.size(), 2u);
    EXPECT_EQ(links.written[0], "$IIGPQ,DEROZU*");
    EXPECT_EQ(links.written[1].rfind("$PRWIINIT,V,", 0), 0u);
    // Every such line writes again, not only the first.
    takeReceivedLine(parser, "DEROZU again", false, &links);
    EXPECT_EQ(links.written.size(), 4u);
    takeReceivedLine(parser, "$IIGPQ,DEROZU*", false, &links);  // does not start with it
    takeReceivedLine(parser, "DEROZU", false, nullptr);         // no port: nothing to write to
    EXPECT_EQ(links.written.size(), 4u);
}

TEST(ReceivedLine, NothingIsParsedDuringAReplay) {
    test::GpsTestLinks links;
    SentenceParser parser(links.parserLinks());
    const std::string rmc = "$GPRMC,101530,A,4230.600,N,07115.300,W,0,0,010203,,*";
    // While a replay runs, a valid RMC is neither parsed nor reported; the same line outside a
    // replay gives one fix.
    EXPECT_FALSE(takeReceivedLine(parser, rmc, true, &links));
    EXPECT_TRUE(links.positions.empty());
    EXPECT_TRUE(takeReceivedLine(parser, rmc, false, &links));
    EXPECT_EQ(links.positions.size(), 1u);
}

}  // namespace
}  // namespace corvan
