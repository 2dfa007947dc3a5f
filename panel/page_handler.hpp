#pragma once

#include "panel/page_id.hpp"
#include "panel/panel_command.hpp"

namespace corvan {

// A page's reaction to a panel command while it is the active page. It may change the
// active page; the new page then sees the same (possibly rewritten) command.
class PageHandler {
  public:
    virtual ~PageHandler() = default;
    virtual void handle(PanelCommand& command, PageId& page) = 0;
};

}  // namespace corvan
