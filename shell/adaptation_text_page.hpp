#pragma once

#include "config/adaptation_page.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The adaptation page on the screen: the page's own logic decides, the text page shows the
// title and lines it leaves behind after every command.
class AdaptationTextPage : public Textpage, public PageHandler {
  public:
    void handle(PanelCommand& command, PageId& page) override;
    AdaptationPage& logic() { return logic_; }

  private:
    void showModel();

    AdaptationPage logic_;
    PageLines shownModel_;
};

}  // namespace corvan
