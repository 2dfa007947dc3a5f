/*
 * Handles panel commands on the options page. Entering the page lists seven items, the select knob
 * scrolls them, and GOTO runs the selected item by changing page or by posting a command to the
 * host. Knob 4 adjusts the adaptation's port range and reports it through showRange; unset links
 * are skipped.
 */
#include "shell/options_page.hpp"

#include <algorithm>

#include "config/adaptation.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

constexpr int waasItem = 3;
constexpr int maxPortRange = 99;

// Posts are dropped silently when there is no current host.
void post(int code, int value) {
    if (Host* host = currentHost()) {
        host->post(code, value);
    }
}

}  // namespace

unsigned char& OptionsPage::waasFlag() {
    // One flag shared by every OptionsPage, zero until the first GOTO on the WAAS item.
    static unsigned char flag = 0;
    return flag;
}

void OptionsPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::id:
            showMessage("NO ID IN OPTION");
            break;
        case command::rnav:
            showMessage("NO RNAV IN OPTION");
            break;
        case command::data:
            // Item 0 opens the FAA dates and item 2 the adaptation page; the command is rewritten
            // to GOTO in every case.
            if (selected() == 0) {
                page = PageId::faaFiles;
            } else if (selected() == 2) {
                page = PageId::adaptation;
            } else {
                showMessage("NO DATA IN OPTION");
            }
            // The next page takes it as a GOTO.
            command.code = command::goTo;
            break;
        case command::panic:
            break;
        case command::goTo:
            itemAction(page);
            break;
        case command::navData:
            settitle("OPTIONS");
            waasFlag() = 0;
            clear();
            for (const char* item :
                 {"SHOW FAA DATES", "EXIT,INTRODUCTION   (ID & PANIC)", "ADAPTATION", "WAAS HIDDEN",
                  "RECORD              (NAV & RNAV)", "PLAYBACK            (DATA & GOTO)",
                  "STATISTICS"}) {
                addline(item);
            }
            setSelected(0);
            showlines();
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::navId:
            page = PageId::options;
            break;
        case command::selectKnob:
            scroll(-command.value);
            break;
        case command::knob1:
            showMessage("NO SMALL SELECT IN OPTION");
            break;
        case command::knob2:
            showMessage("NO VALUE IN OPTION");
            break;
        case command::knob4: {
            int& range = theAdaptation().PortRange;
            // Turning subtracts the knob value and clamps the result to 0..99, computed in long; a
            // range of 5 turned by 7 becomes 0.
            const long wanted = static_cast<long>(range) - command.value;
            range = static_cast<int>(std::clamp(wanted, 0L, static_cast<long>(maxPortRange)));
            if (showRange) {
                showRange(range);
            }
            break;
        }
        // Any other command leaves the page for the RNAV page.
        default:
            page = PageId::rnav;
            break;
    }
}

void OptionsPage::itemAction(PageId& page) {
    // Cases follow the order of the items listed when the page is entered.
    switch (selected()) {
        case 0:
            page = PageId::faaFiles;
            break;
        case 1:
            post(command::idPanic, 1);
            break;
        case 2:
            // The RNAV selections are saved before the adaptation page opens.
            if (saveSelections) {
                saveSelections();
            }
            page = PageId::adaptation;
            break;
        case waasItem: {
            const bool wasSet = waasFlag() != 0;
            // Each GOTO flips the flag: the first after entering posts toggleMap and notes WAAS
            // MAP, the next posts toggleData and notes WAAS DATA.
            waasFlag() = wasSet ? 0 : 1;
            if (wasSet) {
                post(command::toggleData, 0);
                setnote(waasItem, "WAAS DATA");
            } else {
                post(command::toggleMap, 0);
                setnote(waasItem, "WAAS MAP");
            }
            showlines();
            break;
        }
        case 4:
            post(command::record, 0);
            break;
        case 5:
            post(command::replay, 0);
            break;
        case 6:
            post(command::snapshot, 0);
            break;
        default:
            break;
    }
}

}  // namespace corvan
