#pragma once

#include <string>

#include "config/adaptation.hpp"
#include "config/file_actions.hpp"
#include "config/name_editor.hpp"
#include "config/page_lines.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The saved-files page: saves under a new name, renames, or asks before deleting a file of
// one kind. It is entered with the kind as the command's value by
//   19 save, 20 rename   from the adaptation page, which it answers with the same command;
//   15 save, 16 rename   from the flight path page, likewise;
//   18 delete            from the file list, which it sends back 18 to list again.
class SavedFilesPage : public PageHandler {
  public:
    explicit SavedFilesPage(Adaptation& adaptation = theAdaptation()) : adaptation_(adaptation) {}

    void handle(PanelCommand& command, PageId& page) override;
    const PageLines& shown() const { return shown_; }

    // Files the program has open elsewhere; they are neither renamed nor deleted.
    FileInUse fileInUse;

  private:
    enum class Operation { save, rename, remove };

    void begin(const PanelCommand& command, Operation operation);
    void confirm(PanelCommand& command, PageId& page);
    void confirmSave(PanelCommand& command, PageId& page, const std::string& name);
    void confirmRename(PanelCommand& command, PageId& page, const std::string& name);
    void refuse(const FileRefusal& refusal);
    void showName();
    void forgetOverwriteQuestion();
    void finish(PanelCommand& command, PageId& page, PageId next);

    Adaptation& adaptation_;
    Operation operation_ = Operation::save;
    FileKind kind_ = FileKind::None;
    int entry_ = 0;
    // The name the overwrite question was asked about; GOTO on it again saves.
    std::string overwriteAsked_;
    NameEditor editor_;
    PageLines shown_;
};

}  // namespace corvan
