/*
 * Tests how Adaptation items are written as file lines and page lines, how a whole table text
 * begins and ends, and whether the item tables agree with one another. A file line has the key
 * padded to 15 columns, then the value padded to 12, then a blank and the description; a page line
 * leaves out that blank.
 */
#include <set>

#include <gtest/gtest.h>

#include "config/adaptation.hpp"
#include "config/adaptation_value.hpp"

namespace corvan {
namespace {

// A key that findAdaptItem does not know is reported as a failure tagged with the key.
const AdaptItem& item(std::string_view key) {
    const AdaptItem* found = findAdaptItem(key);
    EXPECT_NE(found, nullptr) << key;
    return *found;
}

TEST(AdaptationFormat, FileLinesAreKeyValueBlankDescriptionToTheColumn) {
    const Adaptation adaptation;
    struct Case {
        std::string_view key;
        std::string line;
    };
    // The defaults of each value kind: whole numbers, colours with each component padded to four
    // columns, decimals with the item's own number of places, flags written as T or F, and text.
    const Case cases[] = {
        {"MaxRange", "MaxRange       500          limit navigational aids to this distance"},
        {"col_sky", "col_sky        225 225 255  sky in attitude indicator"},
        {"Glideslope", "Glideslope     3.0          ILS glide slope (degrees) sim"},
        {"aspect", "aspect         0.80         aspect ratio"},
        {"StdClimb", "StdClimb       500          standard rate of climb"},
        {"Magnetic", "Magnetic       T            magnetic rather than true"},
        {"ForceBank", "ForceBank      F            do not hide bank with moving map"},
        {"Starttime", "Starttime      0            seconds to start of replay"},
        {"brightness", "brightness     1.00         overall brightness"},
        {"fontdata", "fontdata       ft10_15.bmp  font data file"},
        {"col_aim", "col_aim        255 0   255  \"aim\" figure color"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemFileLine(adaptation, item(c.key)), c.line);
    }
}

TEST(AdaptationFormat, PageLinesHaveNoBlankBeforeTheDescription) {
    const Adaptation adaptation;
    EXPECT_EQ(itemPageLine(adaptation, item("MaxRange")),
              "MaxRange       500         limit navigational aids to this distance");
    EXPECT_EQ(itemPageLine(adaptation, item("col_sky")),
              "col_sky        225 225 255 sky in attitude indicator");
}

TEST(AdaptationFormat, LongValuesPushTheDescriptionRight) {
    Adaptation adaptation;
    adaptation.SimData = "A_VERY_LONG_FLIGHT_NAME";
    // A value longer than its 12 columns is written whole, followed by a single blank.
    adaptation.Starttime = -1234567890123;
    EXPECT_EQ(itemFileLine(adaptation, item("SimData")),
              "SimData        A_VERY_LONG_FLIGHT_NAME playback file");
    EXPECT_EQ(itemFileLine(adaptation, item("Starttime")),
              "Starttime      -1234567890123 seconds to start of replay");
}

TEST(AdaptationFormat, TheFileBeginsWithVersionAndStemAndEndsLinesWithCrLf) {
    Adaptation adaptation;
    const std::string text = adaptation.tableText("AA_5A", AdaptTable::Aircraft);
    // The first line is the format version and the stem given to tableText, ended by CR LF like
    // every other line.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "1.001 AA_5A\r\n");
    // No heading text yet: no "#" line.
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_NE(text.find("\r\nSpeedVa        105          Manuvering spee\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    // headings[2] belongs to the Aircraft table; once it holds text, "# " and that text become the
    // second line.
    adaptation.headings[2] = "Cheetah";
    const std::string headed = adaptation.tableText("AA_5A", AdaptTable::Aircraft);
    EXPECT_EQ(headed.substr(0, 24), "1.001 AA_5A\r\n# Cheetah\r\n");
}

TEST(AdaptationFormat, EveryTableStartsWithItsOneHeadingAndKeysAreUnique) {
    std::set<std::string_view> keys;
    // Walks the four AdaptTable values 0 to 3; keys must be unique across all the tables, not only
    // within one.
    for (int table = 0; table < 4; ++table) {
        const auto items = adaptTable(static_cast<AdaptTable>(table));
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().kind, ItemKind::Heading);
        for (const AdaptItem& entry : items.subspan(1)) {
            EXPECT_NE(entry.kind, ItemKind::Heading);
            EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
            EXPECT_LT(entry.description.size(), 60u) << entry.key;
        }
    }
    // The item counts of the four tables without their headings, 82 keys in all.
    EXPECT_EQ(keys.size(), 14u + 23u + 9u + 36u);
}

}  // namespace
}  // namespace corvan
