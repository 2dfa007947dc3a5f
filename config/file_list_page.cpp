/*
 * Drives the file list page: the entry commands set the kind and the code to answer with, list()
 * fills the shown lines from the kind's folder, and the knob, goTo, rnav and data commands move
 * the selection, choose a file into the adaptation item, ask the saved-files page to delete one,
 * or cancel. The chosen name is read back from the selected line, so choosing first checks again
 * that the file exists, and for kind General also that the aircraft and display files it names
 * exist.
 */
#include "config/file_list_page.hpp"

#include <optional>

#include "config/file_kind.hpp"
#include "config/file_listing.hpp"
#include "config/name_editor.hpp"
#include "panel/message_line.hpp"
#include "platform/files.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

constexpr int chooseForPath = 17;
constexpr int deleteRequest = 18;
constexpr int chooseForAdaptation = 21;
constexpr int listAgain = 22;

// Loading a general file loads the aircraft and display files it names, and a missing one
// would end the program: the file such a choice would miss, if any.
std::optional<std::string> missingCompanion(const std::string& generalName) {
    constexpr std::size_t maxGeneralFileBytes = 1 << 20;
    const auto text =
        readExistingFile(filePathOf(FileKind::General, generalName), maxGeneralFileBytes);
    // A general file that cannot be read is itself the missing one, reported with its extension.
    if (!text) {
        return generalName + "." + std::string(fileKindInfo(FileKind::General).extension);
    }
    // Parsed into a scratch adaptation, so a refused choice leaves the live one untouched.
    Adaptation named;
    named.readTableText(*text, AdaptTable::General);
    for (const FileKind kind : {FileKind::Aircraft, FileKind::Display}) {
        const std::string& stem = *fileItemValue(named, kind);
        if (!findExistingFile(filePathOf(kind, stem))) {
            return stem + "." + std::string(fileKindInfo(kind).extension);
        }
    }
    return std::nullopt;
}

}  // namespace

void FileListPage::list() {
    shown_.title = std::string(fileKindInfo(kind_).listTitle);
    shown_.lines.clear();
    for (const ListedFile& file : listFiles(kind_)) {
        shown_.lines.push_back(listingLine(file));
    }
    shown_.settle();
}

std::string FileListPage::selectedName() const {
    // Empty for an empty list or a selection out of range; callers treat empty as nothing to act
    // on.
    if (shown_.selected < 0 || shown_.selected >= static_cast<int>(shown_.lines.size())) {
        return {};
    }
    return nameOfLine(shown_.lines[static_cast<std::size_t>(shown_.selected)]);
}

void FileListPage::choose(PanelCommand& command, PageId& page) {
    const std::string name = selectedName();
    std::string* item = fileItemValue(adaptation_, kind_);
    if (item == nullptr || name.empty()) {
        return;  // nothing listed: nothing to choose
    }
    // The listing may be stale: relist rather than store a name that no longer loads.
    if (!findExistingFile(filePathOf(kind_, name))) {
        showMessage("FILE " + name + " IS GONE");  // removed since it was listed
        list();
        return;
    }
    if (kind_ == FileKind::General) {
        if (const auto missing = missingCompanion(name)) {
            showMessage("MISSING " + *missing);
            return;
        }
    }
    *item = name.substr(0, fileItemCapacity(kind_));
    // Answers the entering page with its own code and the kind as value; cancel sends value 0
    // instead.
    command = {entry_, static_cast<int>(kind_)};
    shown_.lines.clear();
    if (entry_ == chooseForPath) {
        page = PageId::flightPath;
    } else {
        // Any entry code other than 17 and 21 shows a message box, then still goes to the
        // adaptation page.
        if (entry_ != chooseForAdaptation) {
            if (Host* host = currentHost()) {
                host->messageBox("Simfile error in src0");
            }
        }
        page = PageId::adaptation;
    }
}

void FileListPage::cancel(PanelCommand& command, PageId& page) {
    shown_.lines.clear();
    command = {entry_, 0};
    if (kind_ == FileKind::None) {
        return;
    }
    // Only the path kind entered by 17 returns to the flight path page; every other kind goes to
    // the adaptation page, and for kind None the page is left as it is.
    page = kind_ == FileKind::Path && entry_ == chooseForPath ? PageId::flightPath
                                                              : PageId::adaptation;
}

void FileListPage::handle(PanelCommand& command, PageId& page) {
    switch (command.code) {
        case chooseForPath:
        case chooseForAdaptation:
            // Values outside 1 to 5 give None, whose listing is empty under the title UNKNOWN
            // FILES.
            kind_ = fileKindFromValue(command.value);
            entry_ = command.code;
            shown_.selected = 0;
            list();
            break;
        case deleteRequest:
        case listAgain:
            list();
            break;
        case command::goTo:
            choose(command, page);
            break;
        case command::rnav: {
            const std::string name = selectedName();
            if (name.empty()) {
                break;
            }
            // The name reaches the saved-files page through the adaptation, cut to its capacity,
            // and the command is rewritten to a delete request carrying the kind.
            adaptation_.pendingFileName = name.substr(0, Adaptation::pendingNameCapacity);
            command = {deleteRequest, static_cast<int>(kind_)};
            page = PageId::savedFiles;
            break;
        }
        case command::data:
            cancel(command, page);
            break;
        case command::selectKnob:
        case command::knob1:
            shown_.moveSelection(command.value);
            break;
        case command::id:
            showMessage("NO ID IN SIMFILE");
            break;
        case command::navId:
            showMessage("NO PATH IN SIMFILE");
            break;
        case command::knob2:
        case command::knob4:
            showMessage("NO VALUE IN SIMFILE");
            break;
        case command::idPanic:
            page = PageId::intro;
            break;
        case command::panic:
            break;
        // Any command not handled above leaves for the rnav page, dropping the listed lines.
        default:
            shown_.lines.clear();
            page = PageId::rnav;
            break;
    }
}

}  // namespace corvan
