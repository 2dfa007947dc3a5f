/*
 * Checks a screen against a stored PNG pixel by pixel, or rewrites the stored picture when asked
 * to, and builds paths below the source tree.
 */
#include "tests/support/golden.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/png_file.hpp"

namespace corvan::test {

void compareWithGolden(const Bitmap& screen, const std::string& folder, const std::string& name) {
    // The copy is saved before any comparison, so it exists even when the check fails.
    if (const char* saveFolder = std::getenv("CORVAN_SCREENSHOT_DIR")) {
        ASSERT_TRUE(writePng(screen, std::string(saveFolder) + "/" + name + ".png"));
    }
    const std::string golden = std::string(CORVAN_SOURCE_DIR) + "/" + folder + "/" + name + ".png";
    // Update mode rewrites the golden picture and skips the comparison.
    if (const char* update = std::getenv("CORVAN_UPDATE_GOLDEN");
        update != nullptr && *update == '1') {
        ASSERT_TRUE(writePng(screen, golden));
        return;
    }
    Bitmap expected;
    ASSERT_TRUE(readPng(golden, expected)) << "no golden picture " << golden;
    // A size mismatch stops the test before pixels are counted; otherwise every differing pixel is
    // counted, so the report gives the full number.
    ASSERT_EQ(expected.width(), screen.width());
    ASSERT_EQ(expected.height(), screen.height());
    int differing = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            differing += expected.pixel(x, y) != screen.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << name;
}

std::string sourcePath(const std::string& relative) {
    return std::string(CORVAN_SOURCE_DIR) + "/" + relative;
}

std::string fontPath(const std::string& name) {
    return std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/" + name;
}

}  // namespace corvan::test
