/*
 * Tests LineRing, a bounded queue of text lines. It accepts nineteen lines before push returns
 * false, hands them back in order, cuts each to 84 characters and keeps working after its
 * positions wrap.
 */
#include "shell/line_ring.hpp"

#include <gtest/gtest.h>

#include <string>

namespace corvan {
namespace {

TEST(LineRing, NineteenLinesWaitAndTheTwentiethIsDropped) {
    LineRing ring;
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(ring.push("line " + std::to_string(i)));
    }
    EXPECT_FALSE(ring.push("line 19"));
    for (int i = 0; i < 19; ++i) {
        auto line = ring.pop();
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, "line " + std::to_string(i));
    }
    EXPECT_FALSE(ring.pop().has_value());
    EXPECT_TRUE(ring.empty());
}

TEST(LineRing, KeepsWorkingAcrossTheWrap) {
    LineRing ring;
    // Fifty push-pop pairs carry the read and write positions past the end of the storage many
    // times.
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(ring.push(std::to_string(round)));
        ASSERT_EQ(ring.pop(), std::to_string(round));
    }
}

TEST(LineRing, CutsLinesToEightyFourCharacters) {
    LineRing ring;
    ring.push(std::string(100, 'x'));
    EXPECT_EQ(ring.pop(), std::string(84, 'x'));
}

}  // namespace
}  // namespace corvan
