#include "platform/fixed_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace corvan {
namespace {

std::string printed(double value, int width, int precision, bool zeroPad) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, zeroPad ? "%0*.*f" : "%*.*f", width, precision, value);
    return buffer;
}

void expectAsPrinted(double value) {
    for (int precision = 0; precision <= 3; ++precision) {
        for (const int width : {0, 3, 5}) {
            for (const bool zeroPad : {false, true}) {
                ASSERT_EQ(fixedText(value, width, precision, zeroPad),
                          printed(value, width, precision, zeroPad))
                    << std::hexfloat << value << " width " << width << " precision " << precision
                    << (zeroPad ? " zero-padded" : "");
            }
        }
    }
}

// The pages' own numbers, and the places where rounding can go wrong: exact ties (to the
// even digit), decimals just off a tie, a carry into a new digit, a negative zero.
TEST(FixedTextTest, WritesWhatPrintfWrites) {
    const double cases[] = {0,      -0.0,   0.5,    1.5,    2.5,   0.25,     0.35,
                            0.05,   0.15,   9.95,   99.95,  999.5, 359.5,    0.0005,
                            0.0015, 1e-300, 123.45, -0.04,  -2.5,  -359.49,  12.3456,
                            1e15,   4.5e15, 9e15,   1.1e16, 1e300, 0.999999, 1e-7};
    for (const double value : cases) {
        expectAsPrinted(value);
    }
}

// Every halfway point of each precision from 0 to 4, and every one of the whole and tenth
// digits up to 400 (headings, distances), with the doubles on either side.
TEST(FixedTextTest, EveryTieAndItsNeighboursAsPrintfWrites) {
    for (const double step : {1.0 / 2000, 1.0 / 20}) {
        for (int k = 0; k < 8000; ++k) {
            const double tie = k * step;
            expectAsPrinted(tie);
            expectAsPrinted(std::nextafter(tie, 0.0));
            expectAsPrinted(std::nextafter(tie, 1e9));
            expectAsPrinted(-tie);
        }
    }
}

TEST(FixedTextTest, NumbersOfEveryMagnitudeAsPrintfWrites) {
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> exponent(-12, 18);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        expectAsPrinted(mantissa(random) * std::pow(10.0, exponent(random)));
    }
}

TEST(FixedTextTest, WhatItCannotWriteItselfGoesToTheLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(fixedText(inf, 5, 1), printed(inf, 5, 1, false));
    EXPECT_EQ(fixedText(-inf, 0, 0), printed(-inf, 0, 0, false));
    EXPECT_EQ(fixedText(std::nan(""), 4, 1), printed(std::nan(""), 4, 1, false));
    EXPECT_EQ(fixedText(2.25, 0, 6), "2.250000");
    EXPECT_EQ(fixedText(1e308, 0, 1), printed(1e308, 0, 1, false));
}

}  // namespace
}  // namespace corvan
