#include "shell/faa_files_page.hpp"

namespace corvan {

namespace {

// A header wider than the page loses the padding of its numbers, not its dates.
std::string fitted(const std::string& line, std::size_t width) {
    if (line.size() <= width) {
        return line;
    }
    std::string squeezed;
    for (const char c : line) {
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') {
            squeezed += c;
        }
    }
    return squeezed;
}

}  // namespace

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
                // Back to the navigation page as a NAV: handed on as a GOTO it would go on
                // to the GO TO menu or the runway page.
                clear();
                command.code = command::nav;
                page = PageId::rnav;
                break;
            }
            settitle("FAA FILES");
            clear();
            if (headers) {
                for (const std::string& line : headers()) {
                    addline(fitted(line, static_cast<std::size_t>(charsPerLine())));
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
