#pragma once

#include "config/pattern_setup.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The pattern setup page on the screen: the page's logic decides, the text page shows the
// title and the label and value lines it leaves behind after every command.
class PatternSetupTextPage : public Textpage, public PageHandler {
  public:
    explicit PatternSetupTextPage(PatternSetup& logic = patternSetup()) : logic_(logic) {}

    void handle(PanelCommand& command, PageId& page) override;
    PatternSetup& logic() { return logic_; }

  private:
    PatternSetup& logic_;
    PageLines shownModel_;
};

}  // namespace corvan
