#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "shell/line_ring.hpp"

namespace corvan {
namespace {

// Two ports' reader threads fill the ring while the window thread drains it: every line
// that was accepted arrives whole and once, and each port's lines keep their order.
TEST(LineRingThreaded, TwoProducersAndOneConsumer) {
    LineRing ring;
    constexpr int perPort = 20000;
    std::atomic<int> accepted[2] = {0, 0};
    std::atomic<int> producersDone{0};
    auto produce = [&](int port) {
        for (int i = 0; i < perPort; ++i) {
            if (ring.push("$PORT" + std::to_string(port) + "," + std::to_string(i))) {
                accepted[port].fetch_add(1);
            } else {
                std::this_thread::yield();
            }
        }
        producersDone.fetch_add(1);
    };
    std::thread first(produce, 0);
    std::thread second(produce, 1);

    int last[2] = {-1, -1};
    int received[2] = {0, 0};
    for (;;) {
        const bool finished = producersDone.load() == 2;
        auto line = ring.pop();
        if (!line) {
            if (finished) {
                break;
            }
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(line->rfind("$PORT", 0), 0u) << *line;
        const int port = (*line)[5] - '0';
        ASSERT_TRUE(port == 0 || port == 1) << *line;
        const int number = std::stoi(line->substr(7));
        EXPECT_GT(number, last[port]) << *line;
        last[port] = number;
        ++received[port];
    }
    first.join();
    second.join();
    EXPECT_EQ(received[0], accepted[0].load());
    EXPECT_EQ(received[1], accepted[1].load());
    EXPECT_GT(received[0], 0);
    EXPECT_GT(received[1], 0);
}

}  // namespace
}  // namespace corvan
