/*
 * Keeps the one DATA page reachable through a global pointer and handles its panel commands. The
 * first DATA fills the page from the describe link and sets a function-level flag that marks it
 * shown. The next DATA clears the flag and leaves for the RNAV page as a NAV.
 */
#include "shell/data_page.hpp"

#include <algorithm>

#include "panel/message_line.hpp"

namespace corvan {

namespace {
DataPage* thePage = nullptr;
}  // namespace

DataPage* currentDataPage() {
    return thePage;
}

DataPage::DataPage() {
    thePage = this;
}

DataPage::~DataPage() {
    // A DataPage built later may have taken the pointer; it is left alone then.
    if (thePage == this) {
        thePage = nullptr;
    }
}

unsigned char& DataPage::shownFlag() {
    // One flag is shared by every DataPage and kept across entries to the page.
    static unsigned char flag = 0;
    return flag;
}

void DataPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::data:
            if (shownFlag() != 0) {
                shownFlag() = 0;
                command.code = command::nav;
                page = PageId::rnav;
                break;
            }
            settitle("DATA");
            text_ = describe ? describe() : std::string();
            // The descriptions end their lines with CR LF; the page breaks at LF alone.
            text_.erase(std::remove(text_.begin(), text_.end(), '\r'), text_.end());
            setlines(text_);
            // Each new description starts at its first line.
            scroll(0);
            shownFlag() = 1;
            break;
        case command::id:
        case command::rnav:
        case command::panic:
        case command::goTo:
            // The introduction takes the NAV back to the RNAV page.
            command.code = command::nav;
            page = PageId::intro;
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::navData:
            shownFlag() = 0;
            page = PageId::options;
            break;
        case command::navId:
            shownFlag() = 0;
            page = PageId::flightPath;
            break;
        case command::selectKnob:
            // One line per step, however fast the knob turns.
            scroll(command.value <= 0 ? 1 : -1);
            break;
        case command::knob1:
        case command::knob2:
        case command::knob4:
            showMessage("UNUSED CONTROL IN DATA");
            break;
        default:
            shownFlag() = 0;
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
