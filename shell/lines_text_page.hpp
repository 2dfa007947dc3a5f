#pragma once

#include "config/page_lines.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// A page whose logic lives below the display: the logic decides, and after every command
// the text page shows the title and lines it leaves behind.
class LinesTextPageBase : public Textpage, public PageHandler {
  protected:
    void show(const PageLines& model);

  private:
    PageLines shownModel_;
};

template <typename Logic>
class LinesTextPage : public LinesTextPageBase {
  public:
    void handle(PanelCommand& command, PageId& page) override {
        logic_.handle(command, page);
        show(logic_.shown());
    }
    Logic& logic() { return logic_; }

  private:
    Logic logic_;
};

}  // namespace corvan
