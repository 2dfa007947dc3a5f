#pragma once

#include <functional>

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// What GOTO does with the point selected on the RNAV page: go direct, hold or fly a pattern
// there, or run the pattern set up before. The first GOTO builds the menu, the next one
// carries out the selected item.
class GotoMenu : public Textpage, public PageHandler {
  public:
    void handle(PanelCommand& command, PageId& page) override;

    // 1: the next GOTO builds the menu; 0: it carries out the selected item.
    static unsigned char& menuFresh();

    // The pages this menu works with, set by the screen root; a link left unset does
    // nothing. goDirect: the pattern setup starts a direct track to the RNAV page's point.
    // pointToPattern(withHeight): the RNAV page hands its point, moved by its offset, to the
    // pattern setup, and with withHeight the situation display's selected height is switched
    // on with the RNAV page's height. patternSetup: the pattern setup page's handler.
    std::function<void()> goDirect;
    std::function<void(bool withHeight)> pointToPattern;
    PageHandler* patternSetup = nullptr;

  private:
    void menuAction(PanelCommand& command, PageId& page);
};

}  // namespace corvan
