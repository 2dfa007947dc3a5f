#pragma once

#include <array>

namespace corvan {

// Where the situation display's elements sit, in logical dots inside its inner area.
struct SituRect {
    int style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SituRect&) const = default;
};

// The elements in creation order.
enum class SituElement : int {
    gsLabel,
    groundSpeed,
    bugLabel,
    bug,
    heightLine,
    sourceLine,
    inputLine,
    position1,
    position2,
    track,
    time,
    altLabel,
    altitude,
    vsLabel,
    verticalSpeed,
    fixLine,
    spareLine,
    smoothingLine,
    navigationLine,
    windFrame,
    wind1,
    wind2,
    wind3,
    rangeLine,
    port,
    pointer,
    lamp3,
    lamp2,
    lamp1,
    heightBar,
    barTopLabel,
    barBottomLabel,
    barSwitch,
    count
};

inline constexpr int situElementCount = static_cast<int>(SituElement::count);

struct SituLayout {
    int rowHeight = 0;    // R
    int labelHeight = 0;  // F
    int portHalf = 0;     // Lh
    int centreLine = 0;   // Y0
    std::array<SituRect, situElementCount> rects{};
    const SituRect& operator[](SituElement e) const { return rects[static_cast<std::size_t>(e)]; }
};

// The layout for character cells of cw x ch dots in an area of W x H, with the port beside
// the texts when sideBySide is set.
SituLayout situLayout(int cw, int ch, int width, int height, double aspect, bool sideBySide);

}  // namespace corvan
