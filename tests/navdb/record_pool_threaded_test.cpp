#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "navdb/record_pool.hpp"

namespace corvan {
namespace {

// Cells taken on one thread may be given back on another and taken again there: each is
// handed out once at a time, whichever thread asks, with two threads at work together.
TEST(RecordPoolThreadedTest, CellsMayCrossThreads) {
    constexpr std::size_t kSize = 48;
    constexpr int kCount = 2000;
    std::vector<void*> madeElsewhere(kCount);
    std::thread maker([&] {
        for (void*& at : madeElsewhere) {
            at = record_pool::allocate(kSize);
            std::memset(at, 0x5A, kSize);
        }
    });
    maker.join();
    std::thread other([] {
        for (int round = 0; round < 50; ++round) {
            std::vector<void*> cells;
            for (int i = 0; i < 100; ++i) {
                cells.push_back(record_pool::allocate(kSize));
            }
            for (void* at : cells) {
                record_pool::release(at, kSize);
            }
        }
    });
    for (void* at : madeElsewhere) {
        record_pool::release(at, kSize);
    }
    std::vector<void*> madeHere;
    for (int i = 0; i < 2 * kCount; ++i) {
        madeHere.push_back(record_pool::allocate(kSize));
        std::memset(madeHere.back(), i & 0xFF, kSize);
    }
    other.join();
    const std::set<void*> distinct(madeHere.begin(), madeHere.end());
    EXPECT_EQ(distinct.size(), madeHere.size());
    for (std::size_t i = 0; i < madeHere.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(madeHere[i]);
        ASSERT_EQ(bytes[0], i & 0xFF);
        ASSERT_EQ(bytes[kSize - 1], i & 0xFF);
    }
    for (void* at : madeHere) {
        record_pool::release(at, kSize);
    }
}

}  // namespace
}  // namespace corvan
