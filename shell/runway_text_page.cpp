/*
 * Passes each command to the runway page logic and then redraws. Nothing is redrawn when title,
 * lines and selection all match what was shown. Otherwise the title and lines change only where
 * they differ, and the selection is always reset.
 */
#include "shell/runway_text_page.hpp"

namespace corvan {

void RunwayTextPage::handle(PanelCommand& command, PageId& page) {
    logic_.handle(command, page);
    const PageLines& model = logic_.shown();
    if (model.title == shownModel_.title && model.lines == shownModel_.lines &&
        model.selected == shownModel_.selected) {
        return;
    }
    if (model.title != shownModel_.title) {
        settitle(model.title);
    }
    if (model.lines != shownModel_.lines) {
        clear();
        for (const std::string& line : model.lines) {
            addline(line);
        }
    }
    setSelected(model.selected);
    showlines();
    shownModel_ = model;
}

}  // namespace corvan
