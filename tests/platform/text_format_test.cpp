#include "platform/text_format.hpp"

#include <gtest/gtest.h>

#include <string>

namespace corvan {
namespace {

// Texts of every length come out whole, around the size of the first pass's buffer too.
TEST(TextFormatTest, TextsOfAnyLengthComeOutWhole) {
    for (const size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 2000u}) {
        const std::string word(length, 'x');
        EXPECT_EQ(formatText("<%s>", word.c_str()), "<" + word + ">") << length;
    }
    EXPECT_EQ(formatText("%s", ""), "");
    EXPECT_EQ(formatText("%03.0f`%c", 7.4, 'T'), "007`T");
}

}  // namespace
}  // namespace corvan
