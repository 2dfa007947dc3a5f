/*
 * Lays out a scrolling menu page: a title figure, a frame and ten line figures, whose positions
 * follow the font size. The page keeps a NoteList of notes, changed through setnote, setlines and
 * addline. showlines shows a window of ten notes around the selection. Unselected and empty lines
 * are greyed, the selected line takes the selected look, and a cursor character stands out when
 * set.
 */
#include "display/textpage.hpp"

#include <algorithm>

#include "config/adaptation.hpp"
#include "display/screen.hpp"

namespace corvan {

namespace {
// A character width of 6 selects the small layout.
bool smallFont() {
    return theAdaptation().cxa == 6;
}
int titleGap() {
    return smallFont() ? 2 : 3;
}
}  // namespace

int Textpage::lineHeight() {
    return smallFont() ? 8 : 16;
}

int Textpage::lineTop(int k) {
    return titleGap() + lineHeight() + 2 + (smallFont() ? 2 : 0) + k * lineHeight();
}

int Textpage::createx() {
    // A width of 432 gives 42 characters and 422-pixel lines.
    charsPerLine_ = (logicalWidth_ - 12) / 10;
    const int linePixels = 10 * charsPerLine_ + 2;
    for (int k = lineCount - 1; k >= 0; --k) {
        Textfig& line = lines_[static_cast<std::size_t>(k)];
        // The table is filled only as lines are created. A null entry stops showlines and marknote
        // before layout.
        lineTable_[static_cast<std::size_t>(k)] = &line;
        if (line.create(0, lineLeft, lineTop(k), linePixels, lineHeight(), this) == 0) {
            return 0;
        }
    }
    if (title_.create(0, lineLeft, titleGap(), linePixels, lineHeight() - 1, this) == 0) {
        return 0;
    }
    // Created last, the frame heads the child list and is drawn before the lines.
    return frame_.create(4, 2, lineHeight() + 2, logicalWidth_ - 8,
                         logicalHeight_ - border_ - lineHeight() - 6, this);
}

void Textpage::clear() {
    notes_.clear();
}

void Textpage::addline(const std::string& text) {
    notes_.add(text);
}

void Textpage::setlines(const std::string& text) {
    clear();
    for (const std::string& line : wrapText(text, charsPerLine_, maxWrappedNotes)) {
        notes_.add(line);
    }
    selected_ = -1;
    showlines();
}

void Textpage::settitle(const std::string& text) {
    titleText_ = text;
    // The title is centred but led by at most 18 spaces: 42 characters per line with "MENU" gives
    // 19, clamped to 18. Marks 0, 0 show it greyed.
    const int lead = std::clamp((charsPerLine_ - static_cast<int>(text.size())) / 2, 0, 18);
    title_.settext(std::string(static_cast<std::size_t>(lead), ' ') + text, 0, 0);
}

void Textpage::setnote(int index, const std::string& text) {
    if (index < 0) {
        clear();
        return;
    }
    // Indices above 200 are refused with a message instead of growing the list.
    if (index > maxNoteIndex) {
        showMessageBox("Illegal note set");
        return;
    }
    // Missing notes up to the index are padded as empty strings.
    while (count() <= index) {
        notes_.add("");
    }
    notes_[static_cast<std::size_t>(index)] = text;
}

std::string Textpage::getnote(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return notes_[static_cast<std::size_t>(index)];
}

void Textpage::scroll(int delta) {
    // With selected 5 and delta 2 the selection moves to 3. It is clamped to the list, and an
    // empty list leaves nothing selected (-1).
    selected_ = std::clamp(selected_ - delta, 0, std::max(count() - 1, 0));
    if (count() == 0) {
        selected_ = -1;
    }
    showlines();
}

void Textpage::showlines() {
    // The window puts the selection in the middle: selected 12 of 30 notes gives first 7. With
    // only 12 notes, first is pulled back to 2. Selection -1 gives 0.
    first_ = selected_ - lineCount / 2;
    if (first_ > count() - lineCount) {
        first_ = count() - lineCount;
    }
    if (first_ < 0) {
        first_ = 0;
    }
    for (int k = 0; k < lineCount; ++k) {
        if (lineTable_[static_cast<std::size_t>(k)] == nullptr) {
            return;  // not laid out yet
        }
        Textfig& line = *lineTable_[static_cast<std::size_t>(k)];
        const int note = first_ + k;
        if (note < count()) {
            // End -1 with start 0 gives the selected look with no highlight, and end 0 greys the
            // other lines.
            if (note == selected_ && cursor_ >= 0) {
                line.settext(notes_[static_cast<std::size_t>(note)], cursor_, cursor_ + 1);
            } else {
                line.settext(notes_[static_cast<std::size_t>(note)], 0, note == selected_ ? -1 : 0);
            }
        } else {
            line.settext("", 0, 0);
        }
    }
}

void Textpage::marknote(int index, int start, int end) {
    // Only a note inside the shown window has a line to mark.
    const int k = index - first_;
    if (k >= 0 && k < lineCount && lineTable_[static_cast<std::size_t>(k)] != nullptr) {
        lineTable_[static_cast<std::size_t>(k)]->setmark(start, end);
    }
}

}  // namespace corvan
