#include "platform/screen_write_log.hpp"

#include <gtest/gtest.h>

namespace corvan {
namespace {

// A figure's copy at (100, 100) of 50 x 20, then other writes: does the screen still show
// it there?
TEST(ScreenWriteLogTest, AFigureIsStillShownUntilSomethingIsWrittenOverIt) {
    struct Case {
        const char* name;
        int x, y, width, height;
        bool stillShown;
    };
    const Case cases[] = {
        {"beside it", 150, 100, 50, 20, true},       {"above it, touching", 100, 80, 50, 20, true},
        {"over one pixel", 149, 119, 10, 10, false}, {"inside it", 110, 105, 5, 5, false},
        {"around it", 0, 0, 640, 640, false},        {"nothing wide", 100, 100, 0, 20, true},
    };
    for (const Case& c : cases) {
        ScreenWriteLog log;
        ScreenWriteLog::Stamp copied = log.note(100, 100, 50, 20);
        log.note(c.x, c.y, c.width, c.height);
        EXPECT_EQ(log.untouchedSince(copied, 100, 100, 50, 20), c.stillShown) << c.name;
    }
}

TEST(ScreenWriteLogTest, ALookThatFindsNothingStartsTheNextOneAtTheNewestWrite) {
    ScreenWriteLog log;
    ScreenWriteLog::Stamp copied = log.note(0, 0, 10, 10);
    const ScreenWriteLog::Stamp beside = log.note(20, 0, 10, 10);
    ASSERT_TRUE(log.untouchedSince(copied, 0, 0, 10, 10));
    EXPECT_EQ(copied, beside);
    log.note(5, 5, 10, 10);
    EXPECT_FALSE(log.untouchedSince(copied, 0, 0, 10, 10));
}

TEST(ScreenWriteLogTest, WhatTheLogCannotVouchForIsNotStillShown) {
    ScreenWriteLog log;
    ScreenWriteLog::Stamp never = 0;
    EXPECT_FALSE(log.untouchedSince(never, 0, 0, 10, 10));

    ScreenWriteLog::Stamp copied = log.note(0, 0, 10, 10);
    log.noteEverywhere();
    EXPECT_FALSE(log.untouchedSince(copied, 0, 0, 10, 10));

    // So many writes elsewhere that the log no longer reaches back to the copy.
    copied = log.note(0, 0, 10, 10);
    for (int i = 0; i < 1000; ++i) {
        log.note(100, 100, 1, 1);
    }
    EXPECT_FALSE(log.untouchedSince(copied, 0, 0, 10, 10));

    // A copy to another screen says nothing of this one.
    ScreenWriteLog other;
    ScreenWriteLog::Stamp elsewhere = other.note(0, 0, 10, 10);
    ScreenWriteLog fresh;
    EXPECT_FALSE(fresh.untouchedSince(elsewhere, 0, 0, 10, 10));
}

}  // namespace
}  // namespace corvan
