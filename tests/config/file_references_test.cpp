/*
 * Tests the two helpers for a reference file, where each line pairs a key with a file name.
 * withReferenceRenamed returns a rewritten copy only when some line of that key names the old
 * name, and returns no value otherwise. referencedName gives the name on the key's last line.
 */
#include "config/file_references.hpp"

#include <gtest/gtest.h>

namespace corvan {
namespace {

constexpr const char* general =
    "1.001 CONFIG\r\n"
    "# general adaptation\r\n"
    "Config         CONFIG       current general adaptation file\r\n"
    "Aircraft       AA_5A        aircraft profile data\r\n"
    "Display        AA_5A        display characteristics data\r\n"
    "SimData        AA_5A_2      playback file\r\n";

TEST(FileReferences, OnlyTheKeysLineNamingTheOldNameIsRewritten) {
    const auto renamed = withReferenceRenamed(general, "Aircraft", "AA_5A", "AB_1");
    ASSERT_TRUE(renamed);
    std::string expected = general;
    // The replaced span is 21 characters: the key padded to 15 columns, AA_5A and one space. AB_1
    // with two spaces is also 21 characters, so the rest of the line and its CRLF end must come
    // through unchanged.
    expected.replace(expected.find("Aircraft       AA_5A "), 21, "Aircraft       AB_1  ");
    EXPECT_EQ(*renamed, expected);
}

TEST(FileReferences, AFileNotNamingTheOldNameIsLeftAlone) {
    EXPECT_FALSE(withReferenceRenamed(general, "Aircraft", "C172", "AB_1"));
    EXPECT_FALSE(withReferenceRenamed(general, "SimData", "AA_5A", "X"));  // AA_5A_2 is not it
    EXPECT_FALSE(withReferenceRenamed("", "Aircraft", "AA_5A", "X"));
}

TEST(FileReferences, OddLinesKeepTheirOwnEndsAndTheLastLineNeedsNone) {
    // The match ignores case, so the aa_5a line is rewritten too. Each rewritten line becomes the
    // key padded to 15 columns, the new name and a space, then whatever followed the old name; a
    // name longer than the padding is not cut. The last line, which had no line end, still has
    // none.
    const auto renamed = withReferenceRenamed("1.001 X\nAircraft aa_5a\n#c\nAircraft AA_5A old",
                                              "Aircraft", "AA_5A", "LONG_NAME_OF_AN_AIRCRAFT");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(*renamed,
              "1.001 X\nAircraft       LONG_NAME_OF_AN_AIRCRAFT \n#c\n"
              "Aircraft       LONG_NAME_OF_AN_AIRCRAFT old");
}

TEST(FileReferences, TheLastLineOfAKeyIsTheNameTheFileGives) {
    EXPECT_EQ(referencedName(general, "Display"), "AA_5A");
    // With two lines for one key, the later line decides the result.
    EXPECT_EQ(referencedName("Aircraft A\nAircraft B\n", "Aircraft"), "B");
    // No line has the key PathData, so no name is returned.
    EXPECT_FALSE(referencedName(general, "PathData"));
}

}  // namespace
}  // namespace corvan
