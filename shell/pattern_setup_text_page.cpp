/*
 * Lays out and draws the pattern setup page as a text figure for each label and each value, one
 * for the turn text, and a square pictogram. All of them are fed from the pattern setup logic
 * after each command. Drawing is skipped when the snapshot of lines, highlights, pattern and
 * direction equals the last one drawn.
 */
#include "shell/pattern_setup_text_page.hpp"

#include <algorithm>
#include <string>

#include "config/adaptation.hpp"

namespace corvan {

namespace {
constexpr int valueChars = 10;
constexpr int turnChars = 16;
}  // namespace

int PatternSetupTextPage::createx() {
    const int cxa = theAdaptation().cxa;
    const int rowHeight = lineHeight();
    // Labels are valueColumn - 1 character widths wide from the left edge, and values start
    // valueColumn widths in; each figure is two dots wider than its text.
    const int labelChars = PatternSetup::valueColumn - 1;
    const int valueLeft = lineLeft + PatternSetup::valueColumn * cxa;
    for (int k = 0; k < fieldCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A figure that fails to be created fails the whole page.
        if (labels_[i].create(0, lineLeft, lineTop(k), labelChars * cxa + 2, rowHeight, this) ==
                0 ||
            values_[i].create(0, valueLeft, lineTop(k), valueChars * cxa + 2, rowHeight, this) ==
                0) {
            return 0;
        }
    }
    if (turn_.create(0, lineLeft, lineTop(PatternSetup::turnLine), turnChars * cxa + 2, rowHeight,
                     this) == 0) {
        return 0;
    }
    // The picture is square, as large as the page leaves right of the values.
    const int innerWidth = logicalWidth_ - 2 * border_;
    const int innerHeight = logicalHeight_ - 2 * border_;
    const int top = lineTop(0);
    const int right = valueLeft + valueChars * cxa + 2;
    // Example: innerHeight 400 with top 20 leaves 376, and innerWidth 600 with right 300 leaves
    // 292. A 292-dot picture then starts at x 300, just right of the values; if side is not
    // positive, no picture is created.
    const int side = std::min(innerHeight - top - 4, innerWidth - right - 8);
    if (side > 0 && picture_.create(0, innerWidth - side - 8, top, side, side, this) == 0) {
        return 0;
    }
    return Textpage::createx();
}

void PatternSetupTextPage::handle(PanelCommand& command, PageId& page) {
    logic_.handle(command, page);
    show();
}

void PatternSetupTextPage::show() {
    Drawn now{logic_.shown(), {}, &logic_.shownPattern(), logic_.context().direction};
    for (int k = 0; k < fieldCount; ++k) {
        now.highlighted[static_cast<std::size_t>(k)] = logic_.highlighted(k);
    }
    // The first call always draws, since drawn_ starts empty.
    if (everDrawn_ && now == drawn_) {
        return;
    }
    const PageLines& model = now.lines;
    if (model.title != titleText()) {
        settitle(model.title);
    }
    // The notes keep the lines whole, for whoever reads the page.
    clear();
    for (const std::string& line : model.lines) {
        addline(line);
    }
    for (int k = 0; k < fieldCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string line = k < static_cast<int>(model.lines.size()) ? model.lines[i] : "";
        const auto column = static_cast<std::size_t>(PatternSetup::valueColumn);
        // With valueColumn 20, the label gets characters 0 to 18 and the value gets everything
        // from 20 on.
        labels_[i].settext(line.substr(0, std::min(line.size(), column - 1)), 0, 0);
        values_[i].settext(line.size() > column ? line.substr(column) : std::string(), 0,
                           now.highlighted[i] ? -1 : 0);
    }
    const auto turnLine = static_cast<std::size_t>(PatternSetup::turnLine);
    turn_.settext(model.lines.size() > turnLine ? model.lines[turnLine] : std::string(), 0, 0);
    const bool smallFont = theAdaptation().cxa == 6;
    picture_.setPicture(&logic_.context(), now.pattern->pictogram(), smallFont ? 0.03 : 0.06);
    picture_.render(0);
    drawn_ = now;
    everDrawn_ = true;
}

}  // namespace corvan
