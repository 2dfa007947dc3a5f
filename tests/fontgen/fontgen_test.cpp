#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/fontgen/font_file_writer.hpp"
#include "tools/fontgen/glyph_source.hpp"

namespace corvan::fontgen {
namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped font files are exactly what the tool makes of the shipped glyph sources.
class ShippedFont : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ShippedFont, MatchesItsGlyphSource) {
    const std::string folder = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/";
    std::ifstream in(folder + GetParam().first);
    GlyphSource font;
    std::string error;
    ASSERT_TRUE(readGlyphSource(in, font, error)) << error;
    EXPECT_EQ(fontFileBytes(font), fileBytes(folder + GetParam().second))
        << "regenerate with tools/fontgen";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ShippedFont,
                         testing::Values(std::pair{"glyphs_10x15.txt", "ft10_15.bmp"},
                                         std::pair{"glyphs_6x8.txt", "ft6_8.bmp"}));

TEST(FontFile, LaysOutBandsBottomRowFirstWithSetBitsAsBackground) {
    std::istringstream source(
        "cell 2 2\n"
        "code 0x10\n#.\n..\n"
        "code 0x70\n..\n.#\n");
    GlyphSource font;
    std::string error;
    ASSERT_TRUE(readGlyphSource(source, font, error)) << error;
    const auto bytes = fontFileBytes(font);
    ASSERT_EQ(bytes.size(), 62u + 7 * 2 * 4);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[10], 62);
    // First stored row: the bottom row of band 6, whose first glyph is 0x70: ink at x 1.
    EXPECT_EQ(bytes[62], 0xBF);
    EXPECT_EQ(bytes[63], 0xFF);
    // Last stored row: the top row of band 0, glyph 0x10: ink at x 0.
    EXPECT_EQ(bytes[62 + 13 * 4], 0x7F);
}

TEST(GlyphSourceReader, RejectsMalformedSources) {
    const char* const bad[] = {
        "code 0x41\n",                                       // no cell size first
        "cell 11 15\n",                                      // wider than the glyph table allows
        "cell 2 2\ncode 0x80\n..\n..\n",                     // code out of range
        "cell 2 2\ncode 0x41\n..\n.\n",                      // short row
        "cell 2 2\ncode 0x41\n..\n",                         // missing row
        "cell 2 2\ncode 0x41\n..\n..\ncode 0x41\n..\n..\n",  // twice
        "cell 2 2\nglyph 0x41\n",                            // unknown keyword
    };
    for (const char* text : bad) {
        std::istringstream source(text);
        GlyphSource font;
        std::string error;
        EXPECT_FALSE(readGlyphSource(source, font, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace corvan::fontgen
