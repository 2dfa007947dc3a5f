/*
 * Tests how GSV and GSA sentences fill the sky plot's satellite table. Each GSV message of a
 * three-message set fills four of the twelve slots with a PRN, a signal level and a position on
 * the plot. Each GSA sentence replaces the set of PRNs marked in use. Sentences from other
 * systems, and a fourth GSV message, leave the table unchanged.
 */
#include "gps/satellite_table.hpp"

#include <gtest/gtest.h>

#include "gps/nmea_checksum.hpp"
#include "gps/sentence_parser.hpp"

namespace corvan {
namespace {

TEST(SatelliteTable, EachMessageFillsItsFourSlots) {
    SentenceParser parser;
    parser.parse(withChecksum("GPGSV,3,3,12,10,00,090,46,11,90,000,00,12,45,180,01,,,,"));
    const auto& slots = parser.skyPlot().satellites.slots();
    // Message 3 fills slots 8 to 11, since message n starts at slot 4(n − 1); the earlier slots
    // stay empty.
    EXPECT_EQ(slots[8].prn, 10);
    EXPECT_EQ(slots[8].level, 10);        // (46 + 4) / 5
    // The plot radius is (90 − elevation) / 90, laid along the azimuth: elevation 0 gives radius
    // 1, and elevation 90 gives the centre.
    EXPECT_NEAR(slots[8].east, 1, 1e-9);  // horizon, due east
    EXPECT_NEAR(slots[8].north, 0, 1e-9);
    EXPECT_EQ(slots[9].prn, 11);
    EXPECT_EQ(slots[9].level, 0);
    EXPECT_NEAR(slots[9].east, 0, 1e-12);  // overhead
    EXPECT_NEAR(slots[9].north, 0, 1e-12);
    // SNR 01 gives a level of (1 + 4) / 5 = 1.
    EXPECT_EQ(slots[10].level, 1);
    // Elevation 45 at azimuth 180 gives radius (90 − 45) / 90 = 0.5, pointing south.
    EXPECT_NEAR(slots[10].north, -0.5, 1e-9);
    EXPECT_EQ(slots[11].prn, 0);  // missing fields leave the slot empty
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(slots[static_cast<std::size_t>(i)].prn, 0);
    }
}

TEST(SatelliteTable, MessageFourAndOtherSystemsChangeNothing) {
    SentenceParser parser;
    parser.parse(withChecksum("GPGSV,4,1,16,01,40,083,46,02,17,308,41,03,07,344,39,04,07,001,34"));
    // Copies the slots as they stand after message 1 of a four-message set.
    const auto before = parser.skyPlot().satellites.slots();
    parser.parse(withChecksum("GPGSV,4,4,16,05,40,083,46,06,17,308,41,07,07,344,39,08,07,001,34"));
    parser.parse(withChecksum("GLGSV,3,1,12,65,40,083,46,66,17,308,41,67,07,344,39,68,07,001,34"));
    const auto& after = parser.skyPlot().satellites.slots();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].prn, before[i].prn) << i;
    }
    EXPECT_EQ(after[3].prn, 4);
}

TEST(SatelliteTable, WildNumbersStayOnThePlot) {
    SatelliteTable table;
    // A negative elevation and a huge azimuth and SNR must still land on the plot: level at most
    // 20, and each coordinate within ±1.
    table.satellitesInView("3,1,12,07,-50,99999999,9999,,,,");
    const SatelliteSlot& slot = table.slots()[0];
    EXPECT_EQ(slot.prn, 7);
    EXPECT_LE(slot.level, 20);
    EXPECT_LE(std::abs(slot.east), 1.0);
    EXPECT_LE(std::abs(slot.north), 1.0);
}

TEST(SatellitesInUse, EveryGsaClearsThenSetsPrnOneTo32) {
    SentenceParser parser;
    const SatelliteTable& table = parser.skyPlot().satellites;
    // Only PRNs 1 to 32 are marked, so 35 and 00 are dropped.
    parser.parse(withChecksum("GPGSA,A,3,01,32,35,00,,,,,,,,,2.0,1.0,1.5"));
    EXPECT_TRUE(table.inUse(1));
    EXPECT_TRUE(table.inUse(32));
    EXPECT_FALSE(table.inUse(0));
    EXPECT_FALSE(table.inUse(35));
    // A new GSA clears the previous set before marking its own.
    parser.parse(withChecksum("GPGSA,A,3,05,,,,,,,,,,,,2.0,1.0,1.5"));
    EXPECT_FALSE(table.inUse(1));
    EXPECT_TRUE(table.inUse(5));
}

TEST(SatellitesInUse, OnlyTheGpsSystemOfCombinedSentencesCounts) {
    SentenceParser parser;
    const SatelliteTable& table = parser.skyPlot().satellites;
    parser.parse(withChecksum("GNGSA,A,3,13,16,,,,,,,,,,,1.05,0.64,0.83,1"));
    // The trailing system number decides: 1 counts and 4 does not, while GL sentences never count.
    parser.parse(withChecksum("GNGSA,A,3,07,12,,,,,,,,,,,1.05,0.64,0.83,4"));  // BeiDou
    parser.parse(withChecksum("GLGSA,A,3,02,,,,,,,,,,,,1.05,0.64,0.83"));
    EXPECT_TRUE(table.inUse(13));
    EXPECT_TRUE(table.inUse(16));
    EXPECT_FALSE(table.inUse(7));
    EXPECT_FALSE(table.inUse(2));
    // an older combined sentence without a system number is read as the GPS one
    parser.parse(withChecksum("GNGSA,A,3,07,,,,,,,,,,,,1.05,0.64,0.83"));
    EXPECT_TRUE(table.inUse(7));
    // The last GSA replaced the whole set, so 13 is gone.
    EXPECT_FALSE(table.inUse(13));
}

}  // namespace
}  // namespace corvan
