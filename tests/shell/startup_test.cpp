#include "shell/startup.hpp"

#include <gtest/gtest.h>

namespace corvan {
namespace {

TEST(HardwareName, EmptyCommandLineIsForm1) {
    EXPECT_EQ(hardwareName({}), "form1");
}

TEST(HardwareName, KeepsTheFirstFiftyNineCharacters) {
    const std::string seventy(70, 'h');
    EXPECT_EQ(hardwareName({seventy}), std::string(59, 'h'));
    EXPECT_EQ(hardwareName({"cessna", "172"}), "cessna 172");
}

}  // namespace
}  // namespace corvan
