/*
 * nextField returns the text up to the first comma or, if there is none, the first asterisk, and
 * removes it and the separator. With neither separator it returns an empty field and leaves the
 * text unchanged.
 */
#include "display/next_field.hpp"

#include <gtest/gtest.h>

namespace corvan {
namespace {

TEST(NextField, TakesFieldsUpToCommaThenAsterisk) {
    std::string text = "GPRMC,123519,A*6A";
    EXPECT_EQ(nextField(text), "GPRMC");
    EXPECT_EQ(nextField(text), "123519");
    EXPECT_EQ(text, "A*6A");
    EXPECT_EQ(nextField(text), "A");  // no comma left: the asterisk separates
    EXPECT_EQ(text, "6A");
    EXPECT_EQ(nextField(text), "");  // no separator: text unchanged
    EXPECT_EQ(text, "6A");
}

TEST(NextField, EmptyFieldsAndEmptyText) {
    std::string text = ",,x";
    // A leading comma gives an empty field and removes only that one comma.
    EXPECT_EQ(nextField(text), "");
    EXPECT_EQ(text, ",x");
    std::string empty;
    EXPECT_EQ(nextField(empty), "");
}

}  // namespace
}  // namespace corvan
