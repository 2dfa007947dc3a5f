/*
 * Brings a text page in line with a page model, skipping everything when nothing changed and
 * rebuilding the lines only when any of them differs.
 */
#include "shell/lines_text_page.hpp"

namespace corvan {

void LinesTextPageBase::show(const PageLines& model) {
    if (model == shownModel_) {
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
    setCursor(model.cursor);
    showlines();
    shownModel_ = model;
}

}  // namespace corvan
