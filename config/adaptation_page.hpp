#pragma once

#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// What the adaptation page shows: a title, its lines, the selected line and the line shown
// at the top of the ten visible ones. The text page draws it.
struct PageLines {
    std::string title;
    std::vector<std::string> lines;
    int selected = 0;
    int first = 0;
};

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
    void changeSelected(int command, int steps);

    Adaptation& adaptation_;
    AdaptTable table_ = AdaptTable::General;
    int generalSelection_ = 0;
    PageLines shown_;
};

}  // namespace corvan
