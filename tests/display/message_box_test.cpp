/*
 * Checks MessageBoxes: splitting text into lines, how long a box stays up, dismissal, the queue
 * that skips a repeat of the text already queued, and drawing the box in the middle of a page in
 * either orientation. The tests run from layout and timing, with no display, up to drawing on a
 * DisplayTest screen.
 */
#include "display/message_box.hpp"

#include <gtest/gtest.h>

#include "tests/display/display_fixture.hpp"

namespace corvan {
namespace {

using Lines = std::vector<std::string>;

TEST(MessageBoxLayout, KeepsLineBreaksAndCutsLongLines) {
    struct Case {
        std::string text;
        int columns;
        Lines lines;
    };
    // Line breaks are kept, including an empty line. Text longer than columns is cut every columns
    // characters, empty text gives one empty line, and 400 characters would make 40 lines but are
    // kept to the first 12.
    const Case cases[] = {
        {"Timer 2 did not start", 40, {"Timer 2 did not start"}},
        {"CComm Construction Failure:\nFailure opening port.\n\nError Code: 2",
         40,
         {"CComm Construction Failure:", "Failure opening port.", "", "Error Code: 2"}},
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"", 10, {""}},
        {std::string(400, 'X'), 10, Lines(12, std::string(10, 'X'))},  // at most 12 lines
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageBoxes::layout(c.text, c.columns), c.lines) << c.text;
    }
}

TEST(MessageBoxes, GoesAfterTenSecondsOrAtTheNextButton) {
    MessageBoxes boxes;
    boxes.showBox("NULL runway in update");
    // tick() is false on each of the first ticksShown - 1 ticks and true on the tick that takes
    // the box down.
    for (int tick = 1; tick < MessageBoxes::ticksShown; ++tick) {
        ASSERT_FALSE(boxes.tick()) << tick;
    }
    EXPECT_TRUE(boxes.up());
    EXPECT_TRUE(boxes.tick());
    EXPECT_FALSE(boxes.up());

    boxes.showBox("Apt.lst wrong version");
    // dismiss() is true only when a box was up to take down.
    EXPECT_TRUE(boxes.dismiss());
    EXPECT_FALSE(boxes.up());
    EXPECT_FALSE(boxes.dismiss());
}

TEST(MessageBoxes, TheSameTextDoesNotStackOthersWaitTheirTurn) {
    MessageBoxes boxes;
    // Showing the text of the box that is already up does not queue it again, however often it
    // repeats.
    for (int i = 0; i < 5; ++i) {
        boxes.showBox("NULL runway in update");
        boxes.tick();
    }
    EXPECT_EQ(boxes.waiting(), 1u);
    boxes.showBox("Error: 12:00:00 garbage");
    boxes.showBox("NULL runway in update");
    // A repeat of the box already up is skipped, while the new text is queued: the count covers
    // the box up plus those waiting.
    EXPECT_EQ(boxes.waiting(), 2u);
    // The second box gets its full ten seconds once the first has gone.
    ASSERT_TRUE(boxes.dismiss());
    EXPECT_EQ(boxes.text(), "Error: 12:00:00 garbage");
    // The tick count starts afresh for the next box, rather than carrying over the first box's
    // ticks.
    for (int tick = 1; tick < MessageBoxes::ticksShown; ++tick) {
        ASSERT_FALSE(boxes.tick()) << tick;
    }
    EXPECT_TRUE(boxes.tick());
}

class MessageBoxDrawing : public test::DisplayTest {};

TEST_F(MessageBoxDrawing, DrawsTheBoxInTheMiddleOfThePageAsTheDisplayIsTurned) {
    MessageBoxes boxes;
    boxes.showBox("PORT 2 BACK");
    const Colour background = theAdaptation().col_select;
    for (bool portrait : {true, false}) {
        // The screen is 640 x 640 so that the 480 x 640 page fits both upright and turned.
        Bitmap screen(640, 640, rgb(1, 2, 3));
        boxes.drawOver(screen, 480, 640, portrait);
        // The middle of the page is inside the box; its corners are not touched.
        auto onScreen = [&](int x, int y) {
            // Turned, page point (x, y) lands at screen (y, 479 - x).
            return portrait ? screen.pixel(x, y) : screen.pixel(y, 480 - 1 - x);
        };
        // (240, 330) is a middle point of the page, so it must lie inside the box.
        EXPECT_EQ(onScreen(240, 330), background) << portrait;
        EXPECT_EQ(onScreen(5, 5), rgb(1, 2, 3)) << portrait;
        EXPECT_EQ(onScreen(475, 635), rgb(1, 2, 3)) << portrait;
        // The frame is black, and the text leaves ink in the box's first line.
        EXPECT_EQ(onScreen(21, 320), rgb(0, 0, 0)) << portrait;
        int ink = 0;
        for (int x = 40; x < 160; ++x) {
            for (int y = 300; y < 340; ++y) {
                ink += onScreen(x, y) == rgb(0, 0, 0) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 50) << portrait;
    }
}

TEST_F(MessageBoxDrawing, DrawsNothingWhenNoBoxIsUp) {
    MessageBoxes boxes;
    Bitmap screen(640, 640, rgb(1, 2, 3));
    boxes.drawOver(screen, 480, 640, false);
    // With no box up, drawOver leaves every pixel as it was.
    EXPECT_EQ(screen, Bitmap(640, 640, rgb(1, 2, 3)));
}

}  // namespace
}  // namespace corvan
