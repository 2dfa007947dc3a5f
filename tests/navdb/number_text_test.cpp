// Numbers at the start of database words read exactly as the C library reads them, on the
// quick road for plain decimals and on the general one for every other form.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "navdb/number_text.hpp"

namespace corvan {
namespace {

// What strtod makes of the word, with the finite-number rule of the files.
bool referenceReal(const std::string& word, double& value) {
    // A word counts as read only when strtod moved past its start and gave a finite value, so
    // "inf", "nan" and the overflowing "1e400" all fail, while "1e-400", which underflows to a
    // finite result, is accepted.
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

bool referenceInteger(const std::string& word, long& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so it is cleared first; otherwise a stale
    // value would fail a good word. "99999999999999999999" overflows, sets ERANGE and is rejected.
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || errno != 0) {
        return false;
    }
    value = v;
    return true;
}

void expectSameReal(const std::string& word) {
    // Both outputs start at the same value, so a word that fails must leave the output unchanged,
    // just as referenceReal does.
    double expected = -123.25;
    double got = -123.25;
    const bool expectedOk = referenceReal(word, expected);
    EXPECT_EQ(leadingReal(word, got), expectedOk) << '"' << word << '"';
    // Bits are compared rather than values, so "-0" must read as negative zero and not as 0.0.
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << '"' << word << "\" read " << got << ", not " << expected;
}

TEST(NumberText, WordsOfEveryFormReadAsTheCLibraryReadsThem) {
    // A trailing letter after the digits ("57.98827E", "12e+") ends the number there, because an
    // exponent needs digits. Leading blanks are skipped, as strtod skips them. Hex, infinity and
    // nan forms, and long digit runs whose last bit depends on rounding, reach the general reader.
    for (const char* word : {"41",
                             "57.98827",
                             "57.98827E",
                             "57.98827N",
                             "70-16-57.9W",
                             "-0",
                             "-12.5",
                             "1.",
                             ".5",
                             "-.5",
                             "0.1",
                             "0.3",
                             "12e3",
                             "12E",
                             "12e+",
                             "12e-3-40",
                             "1e-400",
                             "1e400",
                             "+5",
                             "+",
                             "-",
                             ".",
                             "",
                             "abc",
                             "0x1A",
                             "0X1p3",
                             "inf",
                             "-infinity",
                             "nan",
                             "123456789012345",
                             "1234567890123456",
                             "9007199254740993",
                             "0.000000000000001",
                             "00000000000000001.5",
                             "116.20",
                             "350",
                             "3.000",
                             " 7",
                             "5 ",
                             "--5",
                             "1.2.3"}) {
        expectSameReal(word);
    }
}

TEST(NumberText, RandomPlainDecimalsReadToTheSameBits) {
    // The fixed seed makes every run produce the same 20000 words.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(1, 17);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int n = 0; n < 20000; ++n) {
        // About one word in four gets a leading minus sign.
        std::string word = random() % 4 == 0 ? "-" : "";
        const int digits = length(random);
        // point runs from 0 to digits. At 0 the word starts with "."; at digits the loop never
        // reaches it, so the word has no point. For example, 3 digits with point 1 gives a word
        // such as "4.07".
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point) {
                word += '.';
            }
            word += static_cast<char>('0' + digit(random));
        }
        expectSameReal(word);
    }
}

TEST(NumberText, IntegersReadAsTheCLibraryReadsThem) {
    // With base 10, "0x1A" reads 0 and "1.5" reads 1, both stopping at the first character that is
    // not a digit. " 3" reads 3 because strtol skips leading blanks.
    for (const char* word : {"0", "42", "-7", "+7", "0x1A", "12abc", "", "-", "+", "abc",
                             "99999999999999999999", "-99999999999999999999", "1.5", " 3"}) {
        // As with reals, both outputs start at 77, so a failed read must leave got untouched.
        long expected = 77;
        long got = 77;
        const bool expectedOk = referenceInteger(word, expected);
        EXPECT_EQ(leadingInteger(word, got), expectedOk) << '"' << word << '"';
        EXPECT_EQ(got, expected) << '"' << word << '"';
    }
}

}  // namespace
}  // namespace corvan
