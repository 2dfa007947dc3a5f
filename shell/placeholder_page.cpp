/*
 * Shows a fixed not-available notice for any command and leaves the page on NAV.
 */
#include "shell/placeholder_page.hpp"

#include "panel/panel_command.hpp"

namespace corvan {

void PlaceholderPage::handle(PanelCommand& command, PageId& page) {
    if (command.code == command::nav) {
        page = PageId::leave;
        return;
    }
    showNotice();
}

void PlaceholderPage::showNotice() {
    // The notice is written only while the page has no lines, so it is built once.
    if (count() == 0) {
        settitle(titleText_);
        addline("");
        addline("   NOT AVAILABLE IN THIS VERSION");
        addline("");
        addline("   PRESS NAV TO RETURN");
        setSelected(-1);
        showlines();
    }
}

}  // namespace corvan
