#include "navdb/nav_record.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace corvan {
namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Fields compare as strcmp compares them: by unsigned characters, a prefix first.
TEST(NavRecordTest, FieldsCompareAsStrcmp) {
    const char* const texts[] = {"",     "0",    "09",    "09L",   "27",   "A",    "\x7f",
                                 "\x80", "\xff", "A\xff", "A\x01", "KBOS", "KBOSX"};
    for (const char* a : texts) {
        for (const char* b : texts) {
            EXPECT_EQ(sign(compareFields(a, b)), sign(std::strcmp(a, b))) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace corvan
