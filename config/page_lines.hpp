#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace corvan {

// What a text page shows: a title, its lines, the selected line and the line shown at the
// top of the ten visible ones. The page logic fills it; a text page on the screen draws it.
struct PageLines {
    static constexpr int visibleLines = 10;

    std::string title;
    std::vector<std::string> lines;
    int selected = 0;
    int first = 0;
    // The character of the selected line being edited, highlighted; -1 for none.
    int cursor = -1;

    bool operator==(const PageLines&) const = default;

    // Keeps the selection on a line and shows it five lines down where the list allows.
    void settle() {
        const int count = static_cast<int>(lines.size());
        selected = std::clamp(selected, 0, std::max(count - 1, 0));
        first = std::max(std::min(selected - visibleLines / 2, count - visibleLines), 0);
    }
    // Moves the selection by steps, within the lines.
    void moveSelection(int steps) {
        const long moved = static_cast<long>(selected) + steps;
        selected = static_cast<int>(std::clamp<long>(moved, 0, static_cast<long>(lines.size())));
        settle();
    }
};

}  // namespace corvan
