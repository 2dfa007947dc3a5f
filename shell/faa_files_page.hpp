#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The header lines of the database files: record counts and the validity dates of the
// data. GOTO fills the page (the options page enters it so) and a second GOTO leaves it.
class FaaFilesPage : public Textpage, public PageHandler {
  public:
    void handle(PanelCommand& command, PageId& page) override;

    // The six header lines, airport file first (set by the screen root).
    std::function<std::vector<std::string>()> headers;
};

}  // namespace corvan
