#pragma once

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The safety warning shown at start and on ID + PANIC; NAV leaves it, DATA minimises the
// window, GOTO ends the program (the second GOTO when entered from the options page).
class IntroPage : public Textpage, public PageHandler {
  public:
    static constexpr double version = 1.004;

    void handle(PanelCommand& command, PageId& page) override;

    // 1 while the next GOTO only clears it instead of ending the program; set from the value
    // of each ID + PANIC that enters the page.
    static int& exitFlag();
};

}  // namespace corvan
