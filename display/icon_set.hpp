#pragma once

#include "platform/canvas.hpp"

namespace corvan {

// Draws the program's icon of an id as a 32 x 32 picture with its top-left corner at
// (x, y), leaving the background as it is. False (and nothing drawn) for an unknown id.
bool drawIcon(int id, Canvas& canvas, int x, int y);

}  // namespace corvan
