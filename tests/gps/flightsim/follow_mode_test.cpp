/*
 * Tests how follow mode reads a guidance answer line, and that it fails with a message naming the
 * socket when nothing answers there.
 */
#include "tools/flightsim/follow_mode.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

namespace corvan::flightsim {
namespace {

TEST(FollowMode, ReadsTheGuidanceAnswer) {
    struct Case {
        const char* line;
        bool ok;
        const char* mode;
        FollowedCues cues;
    };
    // A line that lacks its vertical value is refused, and mode OFF yields zero cues even though
    // its line carries nonzero numbers.
    const Case cases[] = {
        {"mode LAND steer 0.120 speed -0.020 vertical 0.300 countdown 7 leg ON DOWN",
         true,
         "LAND",
         {0.12, -0.02, 0.3}},
        {"mode OFF steer 0.500 speed 0.100 vertical 0.100 countdown - leg -", true, "OFF", {}},
        {"mode PATH steer 0.1 speed 0.2 countdown - leg steer 9", false, "", {}},
        {"error unknown request", false, "", {}},
        {"", false, "", {}},
    };
    for (const Case& c : cases) {
        // Cues start at 9, so any value the parser leaves unset would show up.
        FollowedCues cues{9, 9, 9};
        std::string mode;
        ASSERT_EQ(parseGuidanceLine(c.line, cues, mode), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(mode, c.mode);
            EXPECT_DOUBLE_EQ(cues.steering, c.cues.steering) << c.line;
            EXPECT_DOUBLE_EQ(cues.speed, c.cues.speed) << c.line;
            EXPECT_DOUBLE_EQ(cues.vertical, c.cues.vertical) << c.line;
        }
    }
}

TEST(FollowMode, NoSocketIsAnError) {
    FollowSettings s;
    s.socket = "/nonexistent/corvan.sock";
    // A zero second length and a patience of 2 keep the test from waiting long before the error.
    s.secondLength = 0;
    s.patience = 2;
    s.seconds = 5;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string error;
    EXPECT_FALSE(followGuidance(s, fds[1], error));
    EXPECT_EQ(error, "no answer from /nonexistent/corvan.sock");
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
}  // namespace corvan::flightsim
