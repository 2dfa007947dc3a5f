#pragma once

#include "config/runway_page.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The runway and approach selection page on the screen: the page's logic decides, the text
// page shows the title and lines it leaves behind after every command.
class RunwayTextPage : public Textpage, public PageHandler {
  public:
    explicit RunwayTextPage(RunwayPage& logic = runwayPage()) : logic_(logic) {}

    void handle(PanelCommand& command, PageId& page) override;
    RunwayPage& logic() { return logic_; }

  private:
    RunwayPage& logic_;
    PageLines shownModel_;
};

}  // namespace corvan
