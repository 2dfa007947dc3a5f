/*
 * Tests that GpsdSentenceFilter drops the JSON report lines beginning with '{' and keeps the
 * sentence lines and the empty line unchanged, however the input is split, and that reset discards
 * a partly received report.
 */
#include "platform/gpsd_sentence_filter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace corvan {
namespace {

constexpr const char* stream =
    "{\"class\":\"VERSION\",\"release\":\"3.22\"}\r\n"
    "$GPRMC,120000,A*00\r\n"
    "{\"class\":\"DEVICES\",\"devices\":[{\"path\":\"/dev/ttyUSB0\"}]}\r\n"
    "{\"class\":\"WATCH\",\"enable\":true}\r\n"
    "$GPGGA,120000*00\r\n"
    "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\r\n"
    "\r\n"
    "{\"class\":\"TPV\"}\r\n";
constexpr const char* sentences =
    "$GPRMC,120000,A*00\r\n"
    "$GPGGA,120000*00\r\n"
    "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\r\n"
    "\r\n";

TEST(GpsdSentenceFilter, KeepsSentencesAndDropsReportsHoweverTheStreamIsCut) {
    const std::string all(stream);
    // The whole stream at once, then in pieces of 1, 2, 7 and 33 bytes, so lines and reports are
    // cut at many places; a fresh filter each time keeps the runs apart.
    for (std::size_t piece :
         {all.size(), std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{33}}) {
        GpsdSentenceFilter filter;
        std::string kept;
        for (std::size_t at = 0; at < all.size(); at += piece) {
            filter.take(std::string_view(all).substr(at, piece), kept);
        }
        EXPECT_EQ(kept, sentences) << "pieces of " << piece;
    }
}

TEST(GpsdSentenceFilter, ResetForgetsAReportCutOffByAHangUp) {
    GpsdSentenceFilter filter;
    std::string kept;
    filter.take("{\"class\":\"VERS", kept);
    // Without the reset the following sentence would be taken as the rest of the cut report.
    filter.reset();
    filter.take("$GPRMC,1*00\r\n", kept);
    EXPECT_EQ(kept, "$GPRMC,1*00\r\n");
}

}  // namespace
}  // namespace corvan
