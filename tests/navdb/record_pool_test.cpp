#include "navdb/record_pool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace corvan {
namespace {

struct Cell {
    void* at;
    std::size_t size;
    unsigned char mark;
};

// Cells of every size, some given back and taken again, never overlap one another and
// keep what was written into them; the largest sizes come from the heap.
TEST(RecordPoolTest, CellsKeepTheirContentsWhileOthersComeAndGo) {
    std::vector<Cell> live;
    unsigned char mark = 1;
    auto take = [&](std::size_t size) {
        void* at = record_pool::allocate(size);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
        std::memset(at, mark, size);
        live.push_back({at, size, mark});
        mark = static_cast<unsigned char>(mark % 250 + 1);
    };
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t size : {1u, 8u, 16u, 17u, 100u, 208u, 512u, 513u, 4000u}) {
            for (int i = 0; i < 700; ++i) {
                take(size);
            }
        }
        // Give back every other cell, then take as many again.
        std::vector<Cell> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                record_pool::release(live[i].at, live[i].size);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
    }
    for (const Cell& c : live) {
        const auto* bytes = static_cast<const unsigned char*>(c.at);
        for (std::size_t i = 0; i < c.size; ++i) {
            ASSERT_EQ(bytes[i], c.mark) << "a cell of " << c.size << " bytes was overwritten";
        }
        record_pool::release(c.at, c.size);
    }
}

}  // namespace
}  // namespace corvan
