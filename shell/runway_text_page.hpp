#pragma once

#include "config/runway_page.hpp"
#include "shell/lines_text_page.hpp"

namespace corvan {

// The runway and approach selection page on the screen: the page's logic decides, the text
// page shows the title and lines it leaves behind after every command.
class RunwayTextPage : public LinesTextPageBase {
  public:
    explicit RunwayTextPage(RunwayPage& logic = runwayPage()) : logic_(logic) {}

    void handle(PanelCommand& command, PageId& page) override {
        logic_.handle(command, page);
        show(logic_.shown());
    }
    RunwayPage& logic() { return logic_; }

  private:
    RunwayPage& logic_;
};

}  // namespace corvan
