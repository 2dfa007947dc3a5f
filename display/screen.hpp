#pragma once

#include <string>

#include "platform/bitmap.hpp"

namespace corvan {

// The screen that every figure copies its finished surface to: the host's screen bitmap.
// Null while there is no host (nothing reaches a screen then).
Bitmap* screenBitmap();

// Copies width x height pixels of a surface from (sourceX, sourceY) to (screenX, screenY)
// and has the host show them.
void copyToScreen(const Bitmap& surface, int sourceX, int sourceY, int width, int height,
                  int screenX, int screenY);

// Has the host show what was copied straight into the screen bitmap.
void presentScreen();

// A set-up failure for the pilot: the host's message box (always logged), or stderr alone
// without a host.
void showMessageBox(const std::string& text);

// A drawing failure the program cannot go on from: the message, then exit status 1.
[[noreturn]] void endProgram(const std::string& text);

}  // namespace corvan
