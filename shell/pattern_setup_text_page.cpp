#include "shell/pattern_setup_text_page.hpp"

namespace corvan {

void PatternSetupTextPage::handle(PanelCommand& command, PageId& page) {
    logic_.handle(command, page);
    const PageLines& model = logic_.shown();
    if (model.title == shownModel_.title && model.lines == shownModel_.lines &&
        count() == static_cast<int>(model.lines.size())) {
        return;
    }
    settitle(model.title);
    clear();
    for (const std::string& line : model.lines) {
        addline(line);
    }
    setSelected(model.selected);
    showlines();
    shownModel_ = model;
}

}  // namespace corvan
