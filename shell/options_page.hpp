#pragma once

#include <functional>
#include <string>

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// Switches that are not tied to navigation data: the FAA file dates, the way out through
// the introduction, the adaptation page, the GPS views, recording, replay and statistics.
class OptionsPage : public Textpage, public PageHandler {
  public:
    void handle(PanelCommand& command, PageId& page) override;

    // Set by each GOTO on the WAAS item, cleared when the page is entered.
    static unsigned char& waasFlag();

    // Links set by the screen root; unset links do nothing. saveSelections: the RNAV page
    // writes its selections. showRange: the situation display's range line.
    std::function<void()> saveSelections;
    std::function<void(int range)> showRange;

  private:
    void itemAction(PageId& page);
};

}  // namespace corvan
