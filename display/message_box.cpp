/*
 * Queues message texts and paints the front one as a framed box straight onto the screen bitmap.
 * showBox adds texts, tick counts 100 ms steps for the box that is up, and dismiss drops it; each
 * resets the count so the next box gets its full time. drawOver lays out the front text to fit the
 * page width and plots it through PagePlot, which turns page points for a landscape screen.
 */
#include "display/message_box.hpp"

#include <algorithm>

#include "config/adaptation.hpp"
#include "display/glyph_copy.hpp"
#include "display/glyph_table.hpp"

namespace corvan {

namespace {

constexpr int sideMargin = 20;  // between the box and the page edge
constexpr int padding = 12;     // between the frame and the text
constexpr int frameWidth = 3;
constexpr int lineGap = 4;
constexpr std::size_t maxLines = 12;

// Logical page coordinates to the screen: upright as they are, turned a quarter turn
// counter-clockwise as every figure is on a landscape screen.
class PagePlot {
  public:
    PagePlot(Bitmap& screen, int pageWidth, bool portrait)
        : screen_(screen), pageWidth_(pageWidth), portrait_(portrait) {}

    void pixel(int x, int y, Colour colour) const {
        // Landscape: logical (x, y) goes to screen (y, pageWidth - 1 - x), so on a 480 page the
        // logical top-left (0, 0) lands at screen (0, 479), the bottom-left.
        const int screenX = portrait_ ? x : y;
        const int screenY = portrait_ ? y : pageWidth_ - 1 - x;
        screen_.setPixel(screenX, screenY, colour);
    }

    void fill(int x, int y, int width, int height, Colour colour) const {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                pixel(column, row, colour);
            }
        }
    }

  private:
    Bitmap& screen_;
    int pageWidth_;
    bool portrait_;
};

}  // namespace

void MessageBoxes::showBox(const std::string& text) {
    // A text that is already up or queued is dropped without a trace, and so is a ninth waiting
    // text.
    if (std::find(boxes_.begin(), boxes_.end(), text) != boxes_.end() ||
        boxes_.size() >= maxWaiting) {
        return;
    }
    // Only a box that goes up at once restarts the count, so a box added behind it does not
    // lengthen the current box's time.
    if (boxes_.empty()) {
        ticksUp_ = 0;
    }
    boxes_.push_back(text);
}

bool MessageBoxes::tick() {
    // The count goes up before the test, so the 100th tick after a box goes up takes it away.
    if (!up() || ++ticksUp_ < ticksShown) {
        return false;
    }
    return dismiss();
}

bool MessageBoxes::dismiss() {
    if (!up()) {
        return false;
    }
    boxes_.pop_front();
    // Reset so the waiting box that is now up gets its own full 10 seconds.
    ticksUp_ = 0;
    return true;
}

std::vector<std::string> MessageBoxes::layout(const std::string& text, int columns) {
    std::vector<std::string> lines;
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    std::size_t start = 0;
    // The <= lets an empty text, or one ending in a line feed, yield a final empty line.
    while (start <= text.size() && lines.size() < maxLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line(text.data() + start, end - start);
        // Do-while, so an empty line still takes a row; with 4 columns, "abcdefghij" gives "abcd",
        // "efgh" and "ij".
        do {
            lines.emplace_back(line.substr(0, width));
            line.remove_prefix(std::min(width, line.size()));
        } while (!line.empty() && lines.size() < maxLines);
        start = end + 1;
    }
    return lines;
}

void MessageBoxes::drawOver(Bitmap& screen, int pageWidth, int pageHeight, bool portrait) const {
    if (!up()) {
        return;
    }
    loadFontOnce();
    const Adaptation& adaptation = theAdaptation();
    // At least 1, so the column count below never divides by zero.
    const int cxa = std::max(adaptation.cxa, 1);
    const int cya = std::max(adaptation.cya, 1);
    const int boxWidth = pageWidth - 2 * sideMargin;
    // A 480 page gives a 440 box with 410 pixels for text: 41 columns when cxa is 10.
    const auto lines = layout(boxes_.front(), (boxWidth - 2 * (frameWidth + padding)) / cxa);
    const int rowHeight = cya + lineGap;
    const int boxHeight =
        static_cast<int>(lines.size()) * rowHeight - lineGap + 2 * (frameWidth + padding);
    const int left = sideMargin;
    // Centred vertically; a box taller than the page starts at the top.
    const int top = std::max((pageHeight - boxHeight) / 2, 0);

    const PagePlot plot(screen, pageWidth, portrait);
    // Black first and then the inside in the select colour, which leaves a black ring frameWidth
    // pixels wide.
    plot.fill(left, top, boxWidth, boxHeight, rgb(0, 0, 0));
    plot.fill(left + frameWidth, top + frameWidth, boxWidth - 2 * frameWidth,
              boxHeight - 2 * frameWidth, adaptation.col_select);
    const GlyphTable& font = glyphTable();
    int y = top + frameWidth + padding;
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const int glyph = glyphOf(static_cast<unsigned char>(line[i]));
            const int x = left + frameWidth + padding + static_cast<int>(i) * cxa;
            for (int row = 0; row < cya && row < GlyphTable::rowCount; ++row) {
                for (int column = 0; column < cxa; ++column) {
                    // Only glyph pixels that are not background are plotted, in black, so the
                    // select colour shows between strokes.
                    if (!font.background(row, glyph * cxa + column)) {
                        plot.pixel(x + column, y + row, rgb(0, 0, 0));
                    }
                }
            }
        }
        y += rowHeight;
    }
}

}  // namespace corvan
