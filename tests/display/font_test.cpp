/*
 * Checks the glyph strips and glyph tables against the hand-drawn glyph source files, where '#'
 * marks ink and '.' marks background. The 10 x 15 strip is checked upright and turned, and each
 * strip is checked for its background colour. GlyphTable is loaded from the 6 x 8 font and from a
 * missing file, and a cya value that makes setcolor fail is tried. DisplayTest provides the fake
 * host, the loaded font and the restored adaptation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/glyph_strips.hpp"
#include "display/glyph_table.hpp"
#include "display/item.hpp"
#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using test::DisplayTest;
using test::fontPath;

// The rows of one glyph as drawn in a glyph source file.
std::vector<std::string> glyphRows(const std::string& sourceName, int code, int height) {
    // A missing source file fails the first getline, so the function returns no rows and the
    // caller's size assertion fails.
    std::ifstream in(fontPath(sourceName));
    char label[16];
    // For 'A' the label is "code 0x41"; rfind(label, 0) == 0 below matches it only at the start of
    // a line.
    std::snprintf(label, sizeof label, "code 0x%02X", code);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(label, 0) == 0) {
            std::vector<std::string> rows;
            // Stops early at end of file, so a glyph that is cut short gives fewer rows than
            // height.
            for (int i = 0; i < height && std::getline(in, line); ++i) {
                rows.push_back(line);
            }
            return rows;
        }
    }
    return {};
}

class FontTest : public DisplayTest {};

TEST_F(FontTest, GlyphAInBothStrips) {
    const auto rows = glyphRows("glyphs_10x15.txt", 'A', 15);
    ASSERT_EQ(rows.size(), 15u);
    const Colour panel = theAdaptation().col_panel;

    Item root;
    theAdaptation().portrait = 1;
    ASSERT_EQ(root.create(0, 0, 0, 10, 10, nullptr), 1);
    const Bitmap* upright = glyphStrip(Strip::panel);
    ASSERT_NE(upright, nullptr);
    // The strip is 168 glyphs of 10 columns, starting at code 16, so 'A' (code 65) starts at
    // column (65 - 16) x 10 = 490.
    EXPECT_EQ(upright->width(), 1680);
    EXPECT_EQ(upright->height(), 15);
    for (int r = 0; r < 15; ++r) {
        for (int x = 0; x < 10; ++x) {
            const Colour expected =
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '#' ? 0 : panel;
            ASSERT_EQ(upright->pixel(490 + x, r), expected) << "row " << r << " column " << x;
        }
    }

    // Turned, each glyph cell is 15 columns wide, so 'A' starts at 49 x 15 = 735.
    root.Form(0);  // turned: glyph row r is column 735 + r, glyph column x is row 9 - x
    const Bitmap* turned = glyphStrip(Strip::panel);
    for (int r = 0; r < 15; ++r) {
        for (int x = 0; x < 10; ++x) {
            const Colour expected =
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '#' ? 0 : panel;
            ASSERT_EQ(turned->pixel(735 + r, 9 - x), expected) << "row " << r << " column " << x;
        }
    }
}

TEST_F(FontTest, StripsTakeTheirColours) {
    Item root;
    root.create(0, 0, 0, 10, 10, nullptr);
    // The space glyph (code 32) is all background.
    const int space = (32 - 16) * 10;
    theAdaptation().portrait = 1;
    root.Form(1);
    // Each strip fills background with its own colour: grey with palette shade 2, and select and
    // digit with their adaptation colours.
    EXPECT_EQ(glyphStrip(Strip::grey)->pixel(space, 3), shade(2));
    EXPECT_EQ(glyphStrip(Strip::select)->pixel(space, 3), theAdaptation().col_select);
    EXPECT_EQ(glyphStrip(Strip::digit)->pixel(space, 3), theAdaptation().col_digit);
}

TEST_F(FontTest, SmallFontReadsSevenBandsOfEightRows) {
    const auto rows = glyphRows("glyphs_6x8.txt", 'A', 8);
    ASSERT_EQ(rows.size(), 8u);
    GlyphTable table;
    table.load(fontPath("ft6_8.bmp"), 6, 8);
    // 'A' is glyph 49 of the table; bit glyph x 6 + x of row r is column x of that glyph.
    const int glyph = 'A' - 16;
    for (int r = 0; r < 8; ++r) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(table.background(r, glyph * 6 + x),
                      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '.')
                << "row " << r << " column " << x;
        }
    }
    // Rows beyond the cell height and bytes beyond 14 x 6 stay 0.
    EXPECT_FALSE(table.background(8, 0));
    // 14 x 6 x 8 = 672, the first bit past the 84 bytes of a row.
    EXPECT_FALSE(table.background(0, 14 * 6 * 8));
}

TEST_F(FontTest, MissingFontDrawsSolidInk) {
    GlyphTable table;
    table.load(fontPath("no_such_font.bmp"), 10, 15);
    // With no font file, background() is false at the first bit, at 'A''s column 490 and at 1119,
    // so glyphs draw as solid ink.
    for (int bit : {0, 490, 1119}) {
        EXPECT_FALSE(table.background(0, bit));
    }
}

TEST_F(FontTest, BadCellSizeLeavesTheStripsWithoutBitmaps) {
    // With cya set to 17, setcolor cannot create the strip bitmap: the strip is left null and the
    // last host message names the failed call.
    theAdaptation().cya = 17;
    setcolor(rgb(1, 1, 1), Strip::panel, true);
    EXPECT_EQ(glyphStrip(Strip::panel), nullptr);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), "Item setcolor CreateCompatibleBitmap failed");
}

}  // namespace
}  // namespace corvan
