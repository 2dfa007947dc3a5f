#pragma once

#include <string>

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// A page whose work this version of the program does not do yet: it says so under its
// title, and NAV leaves it for the situation display like any page.
class PlaceholderPage : public Textpage, public PageHandler {
  public:
    explicit PlaceholderPage(std::string title) : titleText_(std::move(title)) {}

    void handle(PanelCommand& command, PageId& page) override;

  private:
    void showNotice();

    std::string titleText_;
};

}  // namespace corvan
