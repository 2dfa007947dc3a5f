#pragma once

#include <functional>
#include <string>

#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The full description of the point selected on the RNAV page, wrapped and scrollable. A
// DATA shows it; the next DATA leaves it.
class DataPage : public Textpage, public PageHandler {
  public:
    DataPage();
    ~DataPage() override;
    DataPage(const DataPage&) = delete;
    DataPage& operator=(const DataPage&) = delete;

    void handle(PanelCommand& command, PageId& page) override;

    // 1 while the description is shown.
    static unsigned char& shownFlag();

    // The RNAV page's description of its selected point (set by the screen root).
    std::function<std::string()> describe;
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// The one DATA page of the program, null while there is none.
DataPage* currentDataPage();

}  // namespace corvan
