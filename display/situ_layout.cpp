/*
 * Computes the dot rectangle of each element of the situation display from the character cell
 * size, the area and the aspect, keeping no state between calls. Each rectangle is stored under
 * its SituElement index, so callers read it back through SituLayout's operator[]. The derived row
 * height, label height, port half-height and centre line are returned with the rectangles.
 */
#include "display/situ_layout.hpp"

#include <cstddef>

namespace corvan {

SituLayout situLayout(int cw, int ch, int W, int H, double aspect, bool sideBySide) {
    SituLayout layout;
    // R is the height of the style-1 value boxes and F that of the style-0 labels: with ch = 16
    // they are 27 and 17.
    const int R = ch + 11;
    const int F = ch + 1;
    const int n = cw != 6 ? 1 : 0;  // 0 with the small font
    // E puts the height and fix lines below the two top rows, and 10 dots lower still unless the
    // font is small.
    const int E = 10 * n + 2 * R;
    const int G = n == 1 ? R : F;
    // With H = 400 and ch = 16, Lh is (400 - 32 - 34) / 2 = 167 and Y0 is 205, so at aspect 1 the
    // stacked port spans y 39 to 371.
    const int Lh = (H - 2 * ch - 34) / 2;
    const int m = static_cast<int>((Lh - 1) * aspect);
    const int Y0 = Lh + ch + 22;
    const int middle = W / 2 - cw;
    layout.rowHeight = R;
    layout.labelHeight = F;
    layout.portHalf = Lh;
    layout.centreLine = Y0;

    const auto set = [&](SituElement e, int style, int x, int y, int w, int h) {
        layout.rects[static_cast<std::size_t>(e)] = {style, x, y, w, h};
    };
    using S = SituElement;
    set(S::gsLabel, 0, 4, 5, 3 * cw + 2, F);
    set(S::groundSpeed, 1, 3 * cw + 8, 0, 7 * cw + 12, R);
    set(S::bugLabel, 0, 4, R + 5, 4 * cw + 2, F);
    set(S::bug, 1, 4 * cw + 8, R, 4 * cw + 12, R);
    set(S::heightLine, 0, 4, E, 10 * cw + 2, F);
    set(S::sourceLine, 0, W - 7 * cw - 2, H - 2 * R - 2 * G, 7 * cw + 2, F);
    set(S::inputLine, 0, W - 10 * cw - 2, H - 2 * R - G, 10 * cw + 2, F);
    set(S::position1, 1, W - 12 * cw - 12, H - 2 * R, 12 * cw + 12, R);
    set(S::position2, 1, W - 12 * cw - 12, H - R, 12 * cw + 12, R);
    set(S::track, 1, middle - (5 * cw + 12) / 2, 0, 5 * cw + 12, R);
    set(S::time, 1, middle - (8 * cw + 12) / 2, H - R, 8 * cw + 12, R);
    set(S::altLabel, 0, W - 13 * cw - 14, 5, 4 * cw + 2, F);
    set(S::altitude, 1, W - 9 * cw - 12, 0, 9 * cw + 12, R);
    set(S::vsLabel, 0, W - 12 * cw - 14, R + 5, 3 * cw + 2, F);
    set(S::verticalSpeed, 1, W - 9 * cw - 12, R, 9 * cw + 12, R);
    set(S::fixLine, 0, W - 8 * cw - 2, E, 8 * cw + 2, F);
    set(S::spareLine, 0, W - 7 * cw - 2, G + E, 7 * cw + 2, F);
    set(S::smoothingLine, 0, 4, H - 2 * R - 2 * G, 6 * cw + 2, F);
    set(S::navigationLine, 0, 4, H - 2 * R - G, 8 * cw + 2, F);
    set(S::windFrame, 1, 0, H - 3 * ch - 13, 6 * cw + 12, R + 2 * F);
    set(S::wind1, 0, 5, H - 3 * ch - 8, 6 * cw + 2, F);
    set(S::wind2, 0, 5, H - 2 * ch - 7, 6 * cw + 2, F);
    set(S::wind3, 0, 5, H - R + 5, 6 * cw + 2, F);
    set(S::rangeLine, 0, middle - (8 * cw + 12) / 2 - 9 * cw - 12, H - R, 9 * cw + 12, R);
    // Side by side, the port has a fixed place and width and ignores W, H and Lh.
    if (sideBySide) {
        set(S::port, 9, 40, 70, 260, static_cast<int>(aspect * 260));
    } else {
        set(S::port, 9, middle - (Lh - 1), Y0 - m, 2 * Lh - 1, 2 * m + 1);
    }
    set(S::pointer, 10, middle - 16, R, 28, 12);
    // The three lamps sit 36 dots apart around the centre line, or 20 apart with the small font.
    if (n == 1) {
        set(S::lamp3, 10, 6, Y0 + 22, 28, 28);
        set(S::lamp2, 10, 6, Y0 - 14, 28, 28);
        set(S::lamp1, 10, 6, Y0 - 50, 28, 28);
    } else {
        set(S::lamp3, 10, 6, Y0 + 12, 28, 28);
        set(S::lamp2, 10, 6, Y0 - 8, 28, 28);
        set(S::lamp1, 10, 6, Y0 - 28, 28, 28);
    }
    set(S::heightBar, 0, W - 20, Y0 - 110, 14, 220);
    set(S::barTopLabel, 0, W - 4 * cw - 22, Y0 - 110, 4 * cw + 2, F);
    set(S::barBottomLabel, 0, W - 4 * cw - 22, Y0 - ch + 109, 4 * cw + 2, F);
    set(S::barSwitch, 10, W - 33, Y0 - 16, 12, 28);
    return layout;
}

}  // namespace corvan
