/*
 * Checks three small text helpers: Morse text for identifiers, state names from two-letter codes,
 * and user-point names. morsetext turns each letter or digit into dot and dash characters, puts a
 * blank before the first code and three blanks between codes, and gives nothing for an identifier
 * that does not begin with a letter. statename rewrites a known code into its full name in place
 * and leaves any other text unchanged. UserPointNumbers fills an empty name with the lowest free
 * "#nnn" name and keeps a name that is not empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "navdb/morse.hpp"
#include "navdb/state_names.hpp"
#include "navdb/user_points.hpp"

namespace corvan {
namespace {

// These two characters are what morsetext emits for a dot and a dash.
constexpr char kDot = 0x1E;
constexpr char kDash = 0x1D;

TEST(MorseTest, CodesInFontGlyphsSeparatedByThreeBlanks) {
    const std::string a = {kDot, kDash};
    const std::string b = {kDash, kDot, kDot, kDot};
    // "AB" gives one leading blank, A's dot-dash, three blanks, then B's dash-dot-dot-dot.
    EXPECT_EQ(morsetext("AB"), " " + a + "   " + b);
    // Lower-case letters give the same codes as upper-case ones.
    EXPECT_EQ(morsetext("ab"), morsetext("AB"));
    EXPECT_EQ(morsetext("E"), std::string(" ") + kDot);
    const std::string k = {kDash, kDot, kDash};
    const std::string one = {kDot, kDash, kDash, kDash, kDash};
    EXPECT_EQ(morsetext("K1"), " " + k + "   " + one);
}

TEST(MorseTest, IdentifiersNotBeginningWithALetterHaveNone) {
    // Derived (">"), user ("#") and other marked identifiers all give an empty text.
    for (const char* ident : {"", "1B2", "*-KHYA", ">ACK", "#000"}) {
        EXPECT_EQ(morsetext(ident), "") << ident;
    }
}

TEST(StateNameTest, EveryCodeIsFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"AK", "ALASKA"},
        {"NY", "NEW YORK"},
        {"WY", "WYOMING"},
        {"MA", "MASSACHUSETTS"},
        {"OP", "OFFSHORE PACIFIC"},
        {"OH", "OHIO"},
        {"DC", "DIST. OF COLUMBIA"},
        {"AL", "ALABAMA"},
        {"WV", "WEST VIRGINIA"},
    };
    for (const auto& [code, name] : cases) {
        std::string text = code;
        statename(text);
        EXPECT_EQ(text, name);
    }
    // Every code in this list has an entry, so its text must change.
    const char* all[] = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI",
                         "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN",
                         "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OA",
                         "OC", "OG", "OP", "OH", "OK", "OR", "PA", "PR", "RI", "SC", "SD", "TN",
                         "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};
    for (const char* code : all) {
        std::string text = code;
        statename(text);
        EXPECT_NE(text, code) << code;
    }
}

TEST(StateNameTest, UnknownTextsStay) {
    // Only exact upper-case codes are found, so "ny" and the full name "NEW YORK" stay as they
    // are.
    for (const char* code : {"XX", "", "A", "NEW YORK", "ny", "ZZ"}) {
        std::string text = code;
        statename(text);
        EXPECT_EQ(text, code == std::string("ZZ") ? "ZZ" : code);
    }
}

TEST(UserPointTest, NamesAreHandedOutLowestFirst) {
    UserPointNumbers numbers;
    std::string taken = "#001";
    // A name given by the caller is taken as in use, so "#001" is skipped when names are handed
    // out.
    numbers.registerName(taken);
    std::string name;
    numbers.registerName(name);
    EXPECT_EQ(name, "#000");
    name.clear();
    numbers.registerName(name);
    EXPECT_EQ(name, "#002");
    // A released name is free again and is the lowest free one, so it is handed out next.
    numbers.release("#001");
    name.clear();
    numbers.registerName(name);
    EXPECT_EQ(name, "#001");
    std::string other = "KHYA";
    // A name that is not empty and not of the "#" form stays as it was.
    numbers.registerName(other);
    EXPECT_EQ(other, "KHYA");
    // These requests use up every remaining three-digit name.
    for (int i = 0; i < 1000; ++i) {
        std::string next;
        numbers.registerName(next);
    }
    std::string full;
    numbers.registerName(full);
    // After that, the test expects the next name to be "#999".
    EXPECT_EQ(full, "#999");
}

}  // namespace
}  // namespace corvan
