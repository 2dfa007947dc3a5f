/*
 * Runs the GO TO menu as a two-step dialog on a function-level flag. A GOTO while the flag is 1
 * builds the three items and clears it. The next GOTO sets it back and carries out the selected
 * item through the links the screen root set. Leaving by DATA or to another page resets the flag,
 * so the next entry builds the menu again.
 */
#include "shell/goto_menu.hpp"

#include "panel/message_line.hpp"

namespace corvan {

unsigned char& GotoMenu::menuFresh() {
    static unsigned char fresh = 1;
    return fresh;
}

void GotoMenu::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::id:
            showMessage("NO ID IN NAVPOINT");
            break;
        case command::rnav:
            showMessage("NO RNAV IN NAVPOINT");
            break;
        case command::data:
            menuFresh() = 1;
            page = PageId::data;
            break;
        case command::panic:
        case command::idPanic:
        case command::knob1:
        case command::knob2:
        case command::knob4:
            break;
        case command::goTo:
            menuAction(command, page);
            break;
        case command::selectKnob:
            // The knob value is negated to move the selection.
            scroll(-command.value);
            break;
        default:
            menuFresh() = 1;
            page = PageId::rnav;
            break;
    }
}

void GotoMenu::menuAction(PanelCommand& command, PageId& page) {
    if (menuFresh() == 1) {
        settitle("GO TO MENU");
        clear();
        addline("GO DIRECT");
        addline("HOLD / PATTERN");
        addline("EXECUTE PRE-SET PATTERN");
        menuFresh() = 0;
        setSelected(0);
        showlines();
        return;
    }
    menuFresh() = 1;
    // Any selection other than the three items, such as none, returns to the RNAV page.
    switch (selected()) {
        case 0:
            if (goDirect) {
                goDirect();
            }
            // The RNAV page then sees a NAV.
            command.code = command::nav;
            page = PageId::rnav;
            break;
        case 1:
            if (pointToPattern) {
                pointToPattern(true);
            }
            command.value = 0;
            page = PageId::patternSetup;
            break;
        case 2:
            if (pointToPattern) {
                pointToPattern(false);
            }
            page = PageId::patternSetup;
            // The pattern setup counts the GOTOs that reach it: two here and the one of the
            // dispatch that follows start the pre-set pattern.
            if (patternSetup != nullptr) {
                patternSetup->handle(command, page);
                patternSetup->handle(command, page);
            }
            break;
        default:
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
