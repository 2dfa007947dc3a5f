/*
 * Tests the NMEA field helpers: the tokenizer that splits a sentence at commas and at the star,
 * the number readers that take only a plain decimal prefix, and the conversions from
 * degree-and-minute text and clock text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/nmea_conversions.hpp"
#include "gps/nmea_number.hpp"
#include "gps/nmea_tokenizer.hpp"

namespace corvan {
namespace {

TEST(NmeaTokenizer, FieldsEndAtCommaThenStar) {
    NmeaTokenizer tokens("$GPGSA,A,3,,07*5C");
    std::vector<std::string> fields;
    for (int i = 0; i < 6; ++i) {
        fields.emplace_back(tokens.nextField());
    }
    // The checksum after the star is not a field, so the sixth read, past the star, is empty.
    EXPECT_EQ(fields, (std::vector<std::string>{"$GPGSA", "A", "3", "", "07", ""}));
}

TEST(NmeaTokenizer, FieldAfterLastCommaWithoutStarCannotBeRead) {
    NmeaTokenizer tokens("a,b");
    EXPECT_EQ(tokens.nextField(), "a");
    // A field after the last comma counts only when a star ends it, so "b" is not returned.
    EXPECT_EQ(tokens.nextField(), "");
    EXPECT_EQ(tokens.rest(), "b");  // left as it was
}

struct NumberCase {
    const char* text;
    double value;
    int integer;
};

TEST(FieldNumbers, ReadTheDecimalPrefixOnly) {
    // Exponents, inf, nan and hex are not read: "1e5" stops at 'e' and "0x1p3" stops at 'x'. An
    // integer too large for int reads as 0, while the double keeps the value.
    const std::vector<NumberCase> cases{
        {"", 0, 0},
        {"12.5", 12.5, 12},
        {" -3.25", -3.25, -3},
        {"+7", 7, 7},
        {"08", 8, 8},
        {"1e5", 1, 1},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0x1p3", 0, 0},
        {".5", 0.5, 0},
        {".", 0, 0},
        {"12abc", 12, 12},
        {"99999999999", 99999999999.0, 0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_DOUBLE_EQ(fieldDouble(c.text), c.value) << c.text;
        EXPECT_EQ(fieldInt(c.text), c.integer) << c.text;
    }
    // The double reader has no length cap: 400 nines give a value above 1e300.
    EXPECT_GT(fieldDouble(std::string(400, '9')), 1e300);
}

TEST(Conversions, DegreesFromDegreesAndMinutes) {
    // The minutes follow the degrees: 42 + 30.6 / 60 = 42.51, and 121 + 48.675 / 60 = 121.81125.
    EXPECT_NEAR(degreesFromDdmm("4230.600"), 42.51, 1e-12);
    EXPECT_NEAR(degreesFromDdmm("07115.300"), 71.255, 1e-12);
    EXPECT_NEAR(degreesFromDdmm("12148.6750"), 121.81125, 1e-12);
    EXPECT_DOUBLE_EQ(degreesFromDdmm("0000.000"), 0);
    EXPECT_DOUBLE_EQ(degreesFromDdmm(""), 0);
}

TEST(Conversions, DisplayTextShowsDegreesAndMinutes) {
    EXPECT_EQ(degreesDisplayText(42.51), "42d 30.6000\"");
    EXPECT_EQ(degreesDisplayText(121.81125), "121d 48.6750\"");
    EXPECT_EQ(degreesDisplayText(5), "5d  0.0000\"");
    // A value too large to show gives empty text.
    EXPECT_EQ(degreesDisplayText(1e300), "");
}

TEST(Conversions, SecondsFromClockText) {
    // 10 × 3600 + 15 × 60 + 30 = 36930.
    EXPECT_DOUBLE_EQ(secondsFromHhmmss("101530"), 36930);
    EXPECT_DOUBLE_EQ(secondsFromHhmmss("000000.00"), 0);
    EXPECT_NEAR(secondsFromHhmmss("235959.75"), 86399.75, 1e-9);
    EXPECT_DOUBLE_EQ(secondsFromHhmmss("120000"), 43200);
}

TEST(Conversions, TimeOfDayHasHoursBelow24AndMinutesAndSecondsBelow60) {
    EXPECT_TRUE(isTimeOfDay("235959.99"));
    // Empty text passes the check.
    EXPECT_TRUE(isTimeOfDay(""));
    EXPECT_FALSE(isTimeOfDay("240000"));
    EXPECT_FALSE(isTimeOfDay("106000"));
    EXPECT_FALSE(isTimeOfDay("105960"));
    EXPECT_FALSE(isTimeOfDay("-000001"));
}

}  // namespace
}  // namespace corvan
