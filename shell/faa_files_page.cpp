#include "shell/faa_files_page.hpp"

namespace corvan {

void FaaFilesPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::id:
        case command::rnav:
        case command::data:
        case command::panic:
        case command::navData:
        case command::navId:
        case command::selectKnob:
        case command::knob1:
        case command::knob2:
        case command::knob4:
            break;
        case command::goTo:
            if (count() > 0) {
                clear();
                page = PageId::rnav;
                break;
            }
            settitle("FAA FILES");
            clear();
            if (headers) {
                for (const std::string& line : headers()) {
                    addline(line);
                }
            }
            showlines();
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        default:
            clear();
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
