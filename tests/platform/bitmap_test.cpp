/*
 * Checks that a Bitmap ignores writes outside its size, reads zero there, and stores a colour with
 * red in the lowest byte.
 */
#include "platform/bitmap.hpp"

#include <gtest/gtest.h>

namespace corvan {
namespace {

TEST(Bitmap, PixelsOutsideAreIgnoredAndReadAsZero) {
    Bitmap bitmap(4, 3, rgb(1, 2, 3));
    bitmap.setPixel(4, 0, rgb(255, 0, 0));
    bitmap.setPixel(-1, 2, rgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(4, 0), 0u);
    EXPECT_EQ(bitmap.pixel(3, 2), rgb(1, 2, 3));
    bitmap.setPixel(3, 2, rgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(3, 2), 0x0000FFu);  // red in the low byte
}

}  // namespace
}  // namespace corvan
