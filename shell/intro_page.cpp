/*
 * Shows the start-up warning and turns panel buttons on it into actions. DATA minimises the window
 * through the registered host. GOTO posts the close command unless the exit flag set by the
 * entering ID + PANIC is 1. Other commands, such as NAV, return to the RNAV page.
 */
#include "shell/intro_page.hpp"

#include <cstdio>

#include "panel/message_line.hpp"
#include "platform/host.hpp"

namespace corvan {

int& IntroPage::exitFlag() {
    static int flag = 0;
    return flag;
}

void IntroPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::id:
        case command::rnav:
        case command::navId:
            showMessage("ONLY NAV, DATA OR GOTO BUTTONS");
            break;
        case command::data:
            // With no host registered, nothing happens.
            if (Host* host = currentHost()) {
                host->minimise();
            }
            break;
        case command::panic:
            showMessage("ONLY NAV OR GOTO BUTTONS");
            break;
        case command::goTo:
            if (exitFlag() != 1) {
                if (Host* host = currentHost()) {
                    host->post(command::closeProgram, 0);
                }
            }
            // The flag is cleared either way, so after one GOTO is let through, the next one ends
            // the program.
            exitFlag() = 0;
            break;
        case command::idPanic:
            exitFlag() = command.value;
            // The lines are built only while the page is empty, so re-entering keeps them and only
            // updates the flag.
            if (count() == 0) {
                char title[64];
                // With version 1.004, the title ends "VER 1.004".
                std::snprintf(title, sizeof title, "CORVAN INTRODUCTION    VER %0.3f", version);
                settitle(title);
                clear();
                for (const char* line :
                     {"              WARNING", "", "   NOT FOR USE AS PRIMARY NAVIGATION", "",
                      "   MAKE SURE HARDWARE AND WIRES DO NOT",
                      "     INTERFERE WITH FLIGHT CONTROLS", "", "  PRESS NAV  - TO CONTINUE",
                      "  PRESS DATA - TO MINIMIZE", "  PRESS GOTO - OFF LINE USE (RETURN)"}) {
                    addline(line);
                }
                setSelected(0);
                showlines();
            }
            break;
        case command::selectKnob:
        case command::knob1:
        case command::knob2:
        case command::knob4:
            showMessage("NO SELECT IN INTRODUCTION");
            break;
        default:
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
