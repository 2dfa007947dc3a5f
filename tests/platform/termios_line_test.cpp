/*
 * Tests how LineParameters (baud, data bits, stop bits, parity) are written into a termios block
 * and read back from it. The table's rows run in order on one block, and each row checks both the
 * errno value returned and the parameters then read back. Because the block carries over, a
 * rejected row must leave the previous row's settings whole.
 */
#include "platform/termios_line.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace corvan {
namespace {

struct LineCase {
    LineParameters wanted;
    int error;
    LineParameters expected;
};

std::string text(const LineParameters& line) {
    return std::to_string(line.baud) + " " + std::to_string(line.dataBits) + " " +
           std::to_string(line.stopBits) + " " + std::to_string(line.parity);
}

// Applied one after the other to the same block, so 0xFFFF keeps what the row before set.
TEST(TermiosLine, AppliesAndReadsBackLineParameters) {
    const unsigned same = 0xFFFF;
    const LineCase cases[] = {
        {{4800, 8, 1, 0}, 0, {4800, 8, 1, 0}},
        {{9600, 7, 2, 2}, 0, {9600, 7, 2, 2}},
        {{same, same, same, same}, 0, {9600, 7, 2, 2}},
        {{same, 5, 3, 1}, 0, {9600, 5, 2, 1}},  // one and a half: the two-stop-bit flag
        {{same, 6, same, 3}, 0, {9600, 6, 2, 3}},
        {{same, same, 1, 4}, 0, {9600, 6, 1, 4}},
        {{115200, 8, same, 0}, 0, {115200, 8, 1, 0}},
        {{same, same, 4, same}, EINVAL, {115200, 8, 1, 0}},
        {{same, same, 0, same}, EINVAL, {115200, 8, 1, 0}},
        {{same, same, same, 5}, EINVAL, {115200, 8, 1, 0}},
        {{same, 9, same, same}, EINVAL, {115200, 8, 1, 0}},
        {{12345, same, same, same}, EINVAL, {115200, 8, 1, 0}},
        {{4800, same, 4, same}, EINVAL, {115200, 8, 1, 0}},  // nothing half-applied
    };
    termios block{};
    ::cfmakeraw(&block);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(text(c.wanted));
        // The EINVAL rows show that a refused request changes nothing; the last row asks for 4800
        // baud, which alone is valid, together with 4 stop bits, and the block still reads back
        // 115200.
        EXPECT_EQ(applyLineParameters(block, c.wanted), c.error);
        EXPECT_EQ(text(lineParametersOf(block)), text(c.expected));
    }
}

TEST(TermiosLine, ParityAlsoChecksInput) {
    termios block{};
    // Parity 2 sets INPCK in the input flags and parity 0 clears it again, so input checking
    // follows the parity setting.
    ASSERT_EQ(applyLineParameters(block, {4800, 8, 1, 2}), 0);
    EXPECT_NE(block.c_iflag & INPCK, 0U);
    ASSERT_EQ(applyLineParameters(block, {4800, 8, 1, 0}), 0);
    EXPECT_EQ(block.c_iflag & INPCK, 0U);
}

}  // namespace
}  // namespace corvan
