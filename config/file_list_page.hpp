#pragma once

#include "config/adaptation.hpp"
#include "config/page_lines.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The file list: the files of one kind with their times, to choose one into the kind's
// item or to ask for its deletion. It is entered with the kind as the command's value by
//   21 from the adaptation page and 17 from the flight path page, which it answers with
//      the same command once a file is chosen (value: the kind) or on cancel (value 0);
//   18 (or 22) from the saved-files page after a deletion, to list again.
class FileListPage : public PageHandler {
  public:
    explicit FileListPage(Adaptation& adaptation = theAdaptation()) : adaptation_(adaptation) {}

    void handle(PanelCommand& command, PageId& page) override;
    const PageLines& shown() const { return shown_; }

  private:
    void list();
    void choose(PanelCommand& command, PageId& page);
    void cancel(PanelCommand& command, PageId& page);
    std::string selectedName() const;

    Adaptation& adaptation_;
    FileKind kind_ = FileKind::None;
    int entry_ = 0;
    PageLines shown_;
};

}  // namespace corvan
