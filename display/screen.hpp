#pragma once

#include <string>

#include "platform/bitmap.hpp"
#include "platform/screen_write_log.hpp"

namespace corvan {

// Names a write to the screen (0: nothing was written).
using ScreenStamp = ScreenWriteLog::Stamp;

// True while there is a host whose screen figures copy their finished surfaces to.
bool haveScreen();

// The screen for a figure that draws width x height pixels at (x, y) straight into it: the
// write is noted first. Null while there is no host.
Bitmap* screenForWriting(int x, int y, int width, int height);

// Copies width x height pixels of a surface from (sourceX, sourceY) to (screenX, screenY)
// and has the host show them. The stamp names this write (0 without a host).
ScreenStamp copyToScreen(const Bitmap& surface, int sourceX, int sourceY, int width, int height,
                         int screenX, int screenY);

// True when the screen still shows what the write stamped put at the rectangle: nothing was
// written over any of it since. The stamp then moves up to the newest write.
bool screenStillShows(ScreenStamp& stamp, int x, int y, int width, int height);

// Has the host show what was copied straight into the screen bitmap.
void presentScreen();

// A set-up failure for the pilot: the host's message box (always logged), or stderr alone
// without a host.
void showMessageBox(const std::string& text);

// A drawing failure the program cannot go on from: the message, then exit status 1.
[[noreturn]] void endProgram(const std::string& text);

}  // namespace corvan
