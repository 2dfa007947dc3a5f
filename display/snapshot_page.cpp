/*
 * Shows a SnapshotSurvey as six line figures, a quality label and a prompt. Each panel command
 * goes to the survey, and then all texts are set again. Show switches the survey's collecting on
 * and off with the page's visibility, so fixes count only while the page is shown.
 */
#include "display/snapshot_page.hpp"

namespace corvan {

namespace {
// Six rows from y = 4 end at 4 + 6 × 26 = 160, where the quality and prompt row begins.
constexpr int rowHeight = 26;
}

int SnapshotPage::createx() {
    for (int k = 0; k < SnapshotSurvey::lineCount; ++k) {
        if (lines_[static_cast<std::size_t>(k)].create(1, 4, 4 + rowHeight * k, 416, rowHeight,
                                                       this) == 0) {
            return 0;
        }
    }
    if (quality_.create(1, 4, 160, 52, rowHeight, this) == 0 ||
        prompt_.create(0, 80, 160, 336, rowHeight, this) == 0) {
        return 0;
    }
    // The texts are set once at creation, so the page is filled before the first command or fix.
    showTexts();
    return 1;
}

void SnapshotPage::Show(int on, int draw) {
    Item::Show(on, draw);
    survey_.setCollecting(on != 0);
}

void SnapshotPage::handle(PanelCommand& command, PageId& page) {
    survey_.handle(command, page);
    showTexts();
}

void SnapshotPage::snapshotPosition(double latitude, double longitude) {
    survey_.position(latitude, longitude);
}

void SnapshotPage::snapshotAltitude(double altitudeFeet, int quality) {
    // The texts are redrawn only when the survey's altitude call returns true.
    if (survey_.altitude(altitudeFeet, quality)) {
        showTexts();
    }
}

void SnapshotPage::showTexts() {
    for (int k = 0; k < SnapshotSurvey::lineCount; ++k) {
        lines_[static_cast<std::size_t>(k)].settext(survey_.line(k), -1, 0);
    }
    quality_.settext(survey_.qualityLabel(), -1, 0);
    prompt_.settext(survey_.prompt(), -1, 0);
}

}  // namespace corvan
