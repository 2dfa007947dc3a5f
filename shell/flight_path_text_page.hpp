#pragma once

#include "config/flight_path_page.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The flight path page on the screen: the page's logic decides, the text page shows the
// title, the lines and the edited field it leaves behind after every command.
class FlightPathTextPage : public Textpage, public PageHandler {
  public:
    explicit FlightPathTextPage(FlightPathPage& logic = flightPathPage()) : logic_(logic) {}

    void handle(PanelCommand& command, PageId& page) override;
    // Draws what the logic shows now; also what a redraw of the whole tree calls.
    void refresh() override;
    FlightPathPage& logic() { return logic_; }

  private:
    FlightPathPage& logic_;
    PathPageLines shownModel_;
    bool drawn_ = false;
};

}  // namespace corvan
