/*
 * Handles panel commands on the adaptation page, which shows one line per non-heading item of the
 * current table and edits those lines in place. handle dispatches each command: knobs change the
 * selected item through the value functions, and DATA moves between the general table and its
 * aircraft or display tables. ID, RNAV and GOTO on a file-name line hand control to a file page by
 * rewriting the command with code 19, 20 or 21. The file page's answer comes back as one of those
 * codes, and the lines are rebuilt, with tables reloaded when 21 returns a chosen file. table_,
 * generalSelection_ and shown_ carry the state between calls, and empty lines mark a page that was
 * left.
 */
#include "config/adaptation_page.hpp"

#include <algorithm>
#include <array>

#include "config/adaptation_value.hpp"
#include "config/file_kind.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

constexpr int visibleLines = 10;

void postReform() {
    if (Host* host = currentHost()) {
        host->post(command::reform, 0);
    }
}

}  // namespace

const AdaptItem* AdaptationPage::selectedItem() const {
    // Page line n is table entry n + 1: the heading is never shown.
    const auto items = adaptTable(table_);
    // The cast turns a negative selection into a huge value that the +1 wraps to 0, so the
    // selected < 0 test below, not the size test, is what rejects it. For example, selected 0 is
    // entry 1, the table's first item after the heading.
    const auto entry = static_cast<std::size_t>(shown_.selected) + 1;
    // Empty lines mean the page was left or not yet built, so no line counts as selected.
    if (shown_.lines.empty() || shown_.selected < 0 || entry >= items.size()) {
        return nullptr;
    }
    return &items[entry];
}

FileKind AdaptationPage::fileKindOfSelection() const {
    const AdaptItem* item = selectedItem();
    // Only Word items on the general table name files; fileKindOfItem maps the item's key to its
    // kind.
    if (table_ != AdaptTable::General || item == nullptr || item->kind != ItemKind::Word) {
        return FileKind::None;
    }
    return fileKindOfItem(item->key);
}

void AdaptationPage::rebuild() {
    constexpr std::array<const char*, 4> titles{"", "ADAPTATION", "ADAPT AIRCRAFT",
                                                "ADAPT DISPLAY"};
    // at() throws for a table outside the four; the hardware table gets an empty title because the
    // page never shows it.
    shown_.title = titles.at(static_cast<std::size_t>(table_));
    shown_.lines.clear();
    for (const AdaptItem& item : adaptTable(table_)) {
        // Skipping the heading keeps page line n equal to entry n + 1, which is the mapping
        // selectedItem relies on.
        if (item.kind != ItemKind::Heading) {
            shown_.lines.push_back(itemPageLine(adaptation_, item));
        }
    }
}

void AdaptationPage::redraw() {
    shown_.settle();
}

void AdaptationPage::show() {
    rebuild();
    redraw();
}

void AdaptationPage::returnToGeneral() {
    if (table_ == AdaptTable::General) {
        return;
    }
    if (table_ == AdaptTable::Display) {
        postReform();  // the edited colours take effect everywhere
    }
    table_ = AdaptTable::General;
    // Restores the general line that DATA left from, which was saved in generalSelection_.
    shown_.selected = generalSelection_;
}

void AdaptationPage::leave(PageId& page, PageId next) {
    shown_.lines.clear();
    page = next;
}

void AdaptationPage::openFilePage(PanelCommand& command, PageId& page, int code, FileKind kind,
                                  PageId next) {
    // The caller passes the rewritten command on, so the code names the file action and the value
    // carries the kind.
    command = {code, static_cast<int>(kind)};
    // The file page answers with a command that rebuilds the lines; should the pilot leave
    // it some other way, the next entry from the options page builds them afresh instead of
    // going back into the file page.
    shown_.lines.clear();
    page = next;
}

void AdaptationPage::changeSelected(int code, int steps) {
    const AdaptItem* item = selectedItem();
    if (item == nullptr) {
        return;
    }
    if (item->kind == ItemKind::Colour) {
        // On a colour, knob1 changes component 0, knob4 component 1 and knob2 component 2; other
        // items ignore knob1 and take knob2 or knob4 through knobChange.
        const int component = code == command::knob1 ? 0 : code == command::knob4 ? 1 : 2;
        adaptation_.changeColour(std::get<Colour Adaptation::*>(item->value), component, steps);
    } else if (code != command::knob1) {
        knobChange(adaptation_, *item, steps);
    }
    // Only the selected line is rebuilt; selectedItem has already checked that the selection lies
    // on a line.
    shown_.lines.at(static_cast<std::size_t>(shown_.selected)) = itemPageLine(adaptation_, *item);
    redraw();
}

void AdaptationPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case command::nav:
            returnToGeneral();
            leave(page, PageId::leave);
            break;
        case command::id:
        case command::rnav: {
            const FileKind kind = fileKindOfSelection();
            const bool save = command.code == command::id;
            // A playback file can be renamed from here but not saved.
            if (kind == FileKind::None || (save && kind == FileKind::Playback)) {
                showMessage(save ? "NO SAVE FOR THIS ITEM" : "NO RENAME FOR THIS ITEM");
                break;
            }
            const AdaptItem* item = selectedItem();
            if (item == nullptr) {
                break;
            }
            // The file page starts from the item's current name, cut to what pendingFileName
            // holds.
            adaptation_.pendingFileName =
                (adaptation_.*std::get<std::string Adaptation::*>(item->value))
                    .substr(0, Adaptation::pendingNameCapacity);
            openFilePage(command, page, save ? 19 : 20, kind, PageId::savedFiles);
            break;
        }
        case command::data:
            if (table_ == AdaptTable::General) {
                const AdaptItem* item = selectedItem();
                // Only the Aircraft and Display lines lead to another table; the new table's
                // selection starts at its first line, and the general selection is kept for the
                // way back.
                if (item != nullptr && (item->key == "Aircraft" || item->key == "Display")) {
                    generalSelection_ = shown_.selected;
                    table_ = item->key == "Aircraft" ? AdaptTable::Aircraft : AdaptTable::Display;
                    shown_.selected = 0;
                }
            } else {
                // DATA on the aircraft or display table goes back to the general table.
                returnToGeneral();
            }
            show();
            break;
        case command::panic:
            break;
        case command::goTo:
            // The lines are empty after the page was left, so GOTO brings the general table back
            // instead of opening a file list.
            if (shown_.lines.empty()) {
                returnToGeneral();
                show();
            } else if (table_ == AdaptTable::General) {
                const FileKind kind = fileKindOfSelection();
                if (kind == FileKind::None) {
                    showMessage("NO WHERE TO GOTO");
                } else {
                    openFilePage(command, page, 21, kind, PageId::fileList);
                }
            }
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        // The file pages answer save, rename and code 22 by coming back here, and the lines
        // cleared by openFilePage are built again.
        case 19:
        case 20:
        case 22:
            show();
            break;
        case 21:
            // When code 21 comes back, its value carries the kind of the file chosen from the
            // list.
            switch (static_cast<FileKind>(command.value)) {
                case FileKind::General:
                    // The general file names the aircraft and display files to go with it.
                    if (adaptation_.loadTable(adaptation_.Config, "cfg", AdaptTable::General) &&
                        adaptation_.loadTable(adaptation_.Aircraft, "cf2", AdaptTable::Aircraft)) {
                        adaptation_.loadTable(adaptation_.Display, "cf3", AdaptTable::Display);
                    }
                    // Posted whatever the loads return, since the display table may have changed.
                    postReform();
                    show();
                    break;
                case FileKind::Aircraft:
                    show();
                    adaptation_.loadTable(adaptation_.Aircraft, "cf2", AdaptTable::Aircraft);
                    break;
                case FileKind::Display:
                    show();
                    adaptation_.loadTable(adaptation_.Display, "cf3", AdaptTable::Display);
                    postReform();
                    break;
                default:
                    show();
                    break;
            }
            break;
        case command::selectKnob:
            // The step is bounded to ±1000 (visibleLines × 100) before it is added; redraw then
            // settles the selection.
            shown_.selected += std::clamp(command.value, -visibleLines * 100, visibleLines * 100);
            redraw();
            break;
        case command::knob1:
        case command::knob2:
        case command::knob4:
            changeSelected(command.code, command.value);
            break;
        default:
            // Any other command leaves for the RNAV page.
            leave(page, PageId::rnav);
            break;
    }
}

}  // namespace corvan
