/*
 * Lays out one text row for each row of the sentence log, one below the other, and fills the rows
 * from the log.
 */
#include "display/sentence_page.hpp"

namespace corvan {

int SentencePage::createx() {
    const int W = logicalWidth_;
    const int H = logicalHeight_;
    // Each character is taken as 10 units wide, and 9 units are kept free: W = 409 gives 40
    // characters and a head-row width of 402.
    const int perLine = (W - 9) / 10;
    const int a = H / SentenceLog::rowCount;
    // Half of the height left over after the equal rows goes above the first row, so the block is
    // centred.
    const int m = (H % SentenceLog::rowCount) / 2;
    const int width = perLine * 10 + 2;
    for (int k = 0; k < SentenceLog::rowCount; ++k) {
        const bool head = k % 2 == 0;
        const bool last = k == SentenceLog::rowCount - 1;
        Textfig& row = rows_[static_cast<std::size_t>(k)];
        // Even rows are head rows at x 4 with the full width; odd rows are continuation rows 40
        // units further in and 40 narrower. The last row sits one unit higher and is 3 units
        // shorter. Creation stops at the first failing row.
        if (row.create(0, head ? 4 : 44, m + k * a - (last ? 1 : 0), head ? width : width - 40,
                       last ? a - 3 : a, this) == 0) {
            return 0;
        }
    }
    // The log learns the line length only after every row exists, and it must learn it before
    // changed() fills the rows.
    if (log_ != nullptr) {
        log_->setCharactersPerLine(perLine);
    }
    changed();
    return 1;
}

void SentencePage::changed() {
    if (log_ == nullptr) {
        return;
    }
    for (int k = 0; k < SentenceLog::rowCount; ++k) {
        rows_[static_cast<std::size_t>(k)].settext(log_->row(k), -1, 0);
    }
}

}  // namespace corvan
