/*
 * Tests SerialInputs with real reader threads on pseudo terminals. Port 3 opens at once; port 2
 * points at a symlink that does not exist yet, so opening it fails with one host message. The test
 * creates the link, then sends lines on port 3 and calls retryMissing until port 2 appears. Lines
 * from both ports must then reach the callback, which counts them in atomics because it is called
 * from the readers' threads.
 */
#include "shell/serial_inputs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/fake_host.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

// A receiver found while another port's reader is busy with its lines: finding it disturbs
// nothing the running reader looks at, and both ports' lines come through.
TEST(SerialInputsThreaded, APortFoundLaterLeavesTheRunningReaderAlone) {
    const std::string link = testing::TempDir() + "corvan_late_receiver";
    std::filesystem::remove(link);
    test::PseudoTerminal running;
    test::PseudoTerminal late;
    ASSERT_TRUE(running.valid() && late.valid());
    test::ScopedEnvironment first("CORVAN_COM3", running.slavePath());
    test::ScopedEnvironment second("CORVAN_COM2", link);
    test::FakeHost host;
    std::atomic<int> fromRunning{0};
    std::atomic<int> fromLate{0};
    // Only the exact text "late" counts for the late port; every other line counts for the running
    // one.
    SerialInputs inputs(host, [&](std::string_view line) {
        (line == "late" ? fromLate : fromRunning).fetch_add(1);
    });
    ASSERT_NE(inputs.openPort(3, 4800, false), nullptr);
    EXPECT_EQ(inputs.openPort(2, 4800, true), nullptr);
    ASSERT_EQ(host.messages.size(), 1u);

    std::filesystem::create_symlink(late.slavePath(), link);
    for (int tick = 0; tick < 10 && inputs.port(2) == nullptr; ++tick) {
        running.send("$GPRMC\n$GPGGA\n");
        inputs.retryMissing();
    }
    ASSERT_NE(inputs.port(2), nullptr);
    late.send("late\n");
    running.send("$GPGSA\n");
    // Waits at most 300 × 10 ms for the late line and 21 running lines.
    for (int wait = 0; wait < 300 && (fromLate == 0 || fromRunning < 21); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(fromLate.load(), 1);
    EXPECT_EQ(fromRunning.load(), 21);
    // The retry reports port 2 as back, once.
    EXPECT_EQ(inputs.takeStatus(), std::vector<std::string>{"PORT 2 BACK"});
    inputs.closeAll();
    std::filesystem::remove(link);
}

}  // namespace
}  // namespace corvan
