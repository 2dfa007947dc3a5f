/*
 * Draws the flight path page's model after each command; refresh redraws only when the model
 * differs from the one last drawn.
 */
#include "shell/flight_path_text_page.hpp"

#include <algorithm>

#include "display/note_list.hpp"

namespace corvan {

void FlightPathTextPage::handle(PanelCommand& command, PageId& page) {
    logic_.handle(command, page);
    refresh();
}

void FlightPathTextPage::refresh() {
    const PathPageLines& model = logic_.shown();
    // drawn_ forces the first draw even when the model equals the default stored one.
    if (drawn_ && model == shownModel_) {
        return;
    }
    settitle(model.title);
    clear();
    if (!model.description.empty()) {
        const std::vector<std::string> wrapped =
            wrapText(model.description, charsPerLine(), maxWrappedNotes);
        const int from =
            std::clamp(model.scroll, 0, std::max(static_cast<int>(wrapped.size()) - 1, 0));
        for (int i = from; i < static_cast<int>(wrapped.size()) && i < from + lineCount; ++i) {
            addline(wrapped[static_cast<size_t>(i)]);
        }
        setSelected(-1);
    } else {
        for (const std::string& line : model.lines) {
            addline(line);
        }
        setSelected(model.selected);
    }
    showlines();
    if (model.markedLine >= 0 && model.markEnd > model.markStart) {
        marknote(model.markedLine, model.markStart, model.markEnd);
    }
    shownModel_ = model;
    drawn_ = true;
}

}  // namespace corvan
