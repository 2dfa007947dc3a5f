#pragma once

#include "config/adaptation.hpp"
#include "config/page_lines.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The adaptation page: the general, aircraft and display items, one per line, changed with
// the knobs; ID, RNAV and GOTO on a file-name line lead to the file pages.
class AdaptationPage : public PageHandler {
  public:
    explicit AdaptationPage(Adaptation& adaptation = theAdaptation()) : adaptation_(adaptation) {}

    void handle(PanelCommand& command, PageId& page) override;

    // On the general page, the kind of file the selected line names; else None.
    FileKind fileKindOfSelection() const;

    AdaptTable table() const { return table_; }
    const PageLines& shown() const { return shown_; }
    // Start-up puts the selection on the first line.
    void select(int line) { shown_.selected = line; }

  private:
    const AdaptItem* selectedItem() const;
    void rebuild();
    void redraw();
    void show();
    void returnToGeneral();
    void leave(PageId& page, PageId next);
    void openFilePage(PanelCommand& command, PageId& page, int code, FileKind kind, PageId next);
    void changeSelected(int command, int steps);

    Adaptation& adaptation_;
    AdaptTable table_ = AdaptTable::General;
    int generalSelection_ = 0;
    PageLines shown_;
};

}  // namespace corvan
