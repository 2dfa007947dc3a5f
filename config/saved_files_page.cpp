/*
 * Runs the save, rename and delete dialogs for named files, entered from the flight path,
 * adaptation or file list pages by the command codes below. begin records the operation, file kind
 * and entry code and fills shown_. The knobs edit the name through editor_. GOTO confirms through
 * confirm, which ends in finish on success, on every delete and on a cancel. finish hands back the
 * entry code and kind and leaves for the page that matches the entry. overwriteAsked_ holds the
 * name an overwrite was last asked about.
 */
#include "config/saved_files_page.hpp"

#include <algorithm>

#include "config/file_kind.hpp"
#include "config/file_listing.hpp"
#include "panel/message_line.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// Each Path and Adaptation pair decides which page finish returns to.
constexpr int saveToPath = 15;
constexpr int renameToPath = 16;
constexpr int deleteRequest = 18;
constexpr int saveToAdaptation = 19;
constexpr int renameToAdaptation = 20;

void messageBox(const std::string& text) {
    // With no host, no box is shown.
    if (Host* host = currentHost()) {
        host->messageBox(text);
    }
}

}  // namespace

void SavedFilesPage::begin(const PanelCommand& command, Operation operation) {
    // Every entry starts afresh, whatever an earlier visit left behind.
    operation_ = operation;
    // The entry code is kept, so that finish and a cancel know where to return.
    kind_ = fileKindFromValue(command.value);
    entry_ = command.code;
    overwriteAsked_.clear();
    const FileKindInfo& info = fileKindInfo(kind_);
    const std::string pending = adaptation_.pendingFileName;
    shown_ = {};
    switch (operation) {
        case Operation::save:
            shown_.title = std::string(info.saveTitle);
            editor_.start(newFileName(kind_));
            shown_.lines = {editor_.text(), pending};
            break;
        case Operation::rename:
            shown_.title = std::string(info.renameTitle);
            editor_.start(pending);
            shown_.lines = {editor_.text()};
            break;
        case Operation::remove:
            shown_.title = std::string(info.deleteTitle);
            editor_.start(pending);
            shown_.lines = {pending, "", formatText("DELETE %s? (GOTO = YES)", pending.c_str())};
            break;
    }
}

void SavedFilesPage::showName() {
    shown_.lines.at(0) = editor_.text();
    shown_.cursor = shown_.selected == 0 ? editor_.position() : -1;
}

void SavedFilesPage::forgetOverwriteQuestion() {
    overwriteAsked_.clear();
    if (operation_ == Operation::save && shown_.lines.size() > 2) {
        shown_.lines.resize(2);
    }
}

void SavedFilesPage::finish(PanelCommand& command, PageId& page, PageId next) {
    // The returning page receives the entry code, with the kind as its value.
    command = {entry_, static_cast<int>(kind_)};
    shown_ = {};
    page = next;
}

void SavedFilesPage::refuse(const FileRefusal& refusal) {
    if (!refusal.box.empty()) {
        messageBox(refusal.box);
    }
    if (!refusal.message.empty()) {
        showMessage(refusal.message);
    }
}

void SavedFilesPage::confirmSave(PanelCommand& command, PageId& page, const std::string& name) {
    if (!isSafeStem(name)) {
        showMessage("NO NAME TO SAVE");
        return;
    }
    // The first GOTO on an existing file only asks. A second GOTO with the same name, unedited in
    // between, goes on to save it.
    if (overwriteAsked_ != name && findExistingFile(filePathOf(kind_, name))) {
        shown_.lines.resize(2);
        shown_.lines.push_back("");
        shown_.lines.push_back(formatText("OVERWRITE %s? (GOTO = YES)", name.c_str()));
        overwriteAsked_ = name;
        return;
    }
    adaptation_.storeFileName(kind_, name);
    if (entry_ == saveToPath) {
        finish(command, page, PageId::flightPath);
    } else {
        // Any other entry code shows a message box, yet still returns to the adaptation page.
        if (entry_ != saveToAdaptation) {
            messageBox("Namesave error in src0");
        }
        finish(command, page, PageId::adaptation);
    }
}

void SavedFilesPage::confirmRename(PanelCommand& command, PageId& page, const std::string& name) {
    // A refusal keeps the page open with its message.
    if (auto refusal =
            renameNamedFile(adaptation_, kind_, adaptation_.pendingFileName, name, fileInUse)) {
        refuse(*refusal);
        return;
    }
    if (entry_ == renameToPath) {
        finish(command, page, PageId::flightPath);
    } else {
        if (entry_ != renameToAdaptation) {
            messageBox("Namesave error1 in src0");
        }
        finish(command, page, PageId::adaptation);
    }
}

void SavedFilesPage::confirm(PanelCommand& command, PageId& page) {
    if (shown_.lines.empty()) {
        return;
    }
    // A delete returns to the file list whether or not it was refused.
    if (operation_ == Operation::remove) {
        if (auto refusal =
                deleteNamedFile(adaptation_, kind_, adaptation_.pendingFileName, fileInUse)) {
            refuse(*refusal);
        }
        finish(command, page, PageId::fileList);  // which lists again
        return;
    }
    const std::string name =
        nameOfLine(shown_.lines.at(static_cast<std::size_t>(std::max(shown_.selected, 0))));
    if (operation_ == Operation::save) {
        confirmSave(command, page, name);
    } else {
        confirmRename(command, page, name);
    }
}

void SavedFilesPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case saveToPath:
        case saveToAdaptation:
            begin(command, Operation::save);
            break;
        case renameToPath:
        case renameToAdaptation:
            begin(command, Operation::rename);
            break;
        case deleteRequest:
            begin(command, Operation::remove);
            break;
        case command::goTo:
            confirm(command, page);
            break;
        case command::data:
            // Cancel: back to the page that asked, with what it asked.
            switch (entry_) {
                case saveToPath:
                case renameToPath:
                    finish(command, page, PageId::flightPath);
                    break;
                case saveToAdaptation:
                case renameToAdaptation:
                    finish(command, page, PageId::adaptation);
                    break;
                case deleteRequest:
                    finish(command, page, PageId::fileList);
                    break;
                default:
                    messageBox(formatText("Namesave error1 in src0 %d", entry_));
                    finish(command, page, PageId::adaptation);
                    break;
            }
            break;
        case command::selectKnob:
            if (operation_ == Operation::save && !shown_.lines.empty()) {
                // One line per command whatever the knob's speed, only between the two save lines.
                // The position is cleared.
                shown_.selected =
                    std::clamp(shown_.selected + std::clamp(command.value, -1, 1), 0, 1);
                editor_.clearPosition();
                forgetOverwriteQuestion();
                showName();
            }
            break;
        case command::knob1:
            // The position moves only on the edited name line, and never in a delete.
            if (shown_.selected == 0 && operation_ != Operation::remove && !shown_.lines.empty()) {
                editor_.movePosition(command.value);
                showName();
            }
            break;
        case command::knob2:
        case command::knob4:
            // turnCharacter fails while no position is chosen, which is always the case in a
            // delete.
            if (shown_.lines.empty() || !editor_.turnCharacter(command.value)) {
                showMessage("DIGIT NOT SELECTED");
                break;
            }
            forgetOverwriteQuestion();
            showName();
            break;
        case command::id:
            showMessage("NO ID IN SAVE/RENAME");
            break;
        case command::rnav:
            showMessage("NO RNAV IN SAVE/RENAME");
            break;
        case command::idRnav:
            showMessage("NO DIGIT IN SAVE/RENAME");
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::panic:
            break;
        default:
            // Any other command drops the dialog and leaves for the RNAV page.
            shown_ = {};
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
