#pragma once

#include <cstdlib>

namespace corvan {

// Calls plot(x, y) for each pixel of the line from (x0, y0) towards (x1, y1), starting at
// (x0, y0). The end point is plotted only when includeEnd is set, so joined segments do not
// draw their shared corner twice. The minor coordinate is rounded to nearest, halves away
// from the start, in exact integer arithmetic.
template <typename Plot>
void forEachLinePoint(int x0, int y0, int x1, int y1, bool includeEnd, Plot&& plot) {
    const long dx = std::labs(static_cast<long>(x1) - x0);
    const long dy = std::labs(static_cast<long>(y1) - y0);
    const int sx = x1 >= x0 ? 1 : -1;
    const int sy = y1 >= y0 ? 1 : -1;
    const long major = dx >= dy ? dx : dy;
    const long minor = dx >= dy ? dy : dx;
    const long steps = includeEnd ? major + 1 : major;
    for (long i = 0; i < steps; ++i) {
        const long offset = major == 0 ? 0 : (2 * minor * i + major) / (2 * major);
        if (dx >= dy) {
            plot(static_cast<int>(x0 + sx * i), static_cast<int>(y0 + sy * offset));
        } else {
            plot(static_cast<int>(x0 + sx * offset), static_cast<int>(y0 + sy * i));
        }
    }
}

}  // namespace corvan
