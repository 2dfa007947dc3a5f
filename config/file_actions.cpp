/*
 * Renames and deletes the named files of each kind while keeping the general files that refer to
 * them consistent. Both actions refuse protected names and any file the caller's FileInUse reports
 * as busy. Rename adds the new name first and rewrites every general file that named the old name.
 * Only then does it remove the old name and store the new name in the adaptation. Delete refuses
 * silently while the item or any general file still names the file, and each refusal carries a
 * message-line text, a box text, or neither.
 */
#include "config/file_actions.hpp"

#include <unistd.h>

#include "config/file_kind.hpp"
#include "config/file_references.hpp"
#include "platform/files.hpp"
#include "platform/second_file_name.hpp"

namespace corvan {

namespace {

FileRefusal lineMessage(std::string text) {
    return {std::move(text), {}};
}

// CONFIG is the general file every start loads; DEFAULT the path kept for the pilot.
std::optional<FileRefusal> protectedName(FileKind kind, std::string_view name) {
    if (kind == FileKind::General && sameNameIgnoringCase(name, "CONFIG")) {
        return lineMessage("CONFIG NAME PROTECTED");
    }
    if (kind == FileKind::Path && sameNameIgnoringCase(name, "DEFAULT")) {
        return lineMessage("DEFAULT NAME PROTECTED");
    }
    return std::nullopt;
}

// An empty FileInUse counts every file as free.
bool busy(const FileInUse& inUse, FileKind kind, std::string_view name) {
    return inUse && inUse(kind, name);
}

}  // namespace

std::optional<FileRefusal> renameNamedFile(Adaptation& adaptation, FileKind kind,
                                           std::string_view oldName, std::string_view newName,
                                           const FileInUse& inUse) {
    if (kind == FileKind::None || !isSafeStem(newName) || !isSafeStem(oldName)) {
        return lineMessage("NO NAME TO RENAME");
    }
    // This check comes before the protection test, so renaming CONFIG to itself succeeds and does
    // nothing.
    if (newName == oldName) {
        return std::nullopt;  // nothing to do
    }
    if (auto refusal = protectedName(kind, oldName)) {
        return refusal;
    }
    if (busy(inUse, kind, oldName)) {
        return lineMessage("FILE IN USE");
    }
    const std::string oldPath = filePathOf(kind, oldName);
    const std::string newPath = filePathOf(kind, newName);
    const auto existing = findExistingFile(oldPath);
    const auto taken = findExistingFile(newPath);
    // Refused when the new name finds a file other than the old one; when both names find the same
    // file, only the case differs and the rename goes ahead.
    if (taken && (!existing || *taken != *existing)) {
        return lineMessage("NAME " + std::string(newName) + " EXISTS");
    }
    GeneralFiles general = readGeneralFiles();
    // Every general file must be readable before anything changes; otherwise some could keep
    // naming the old file.
    if (!general.unreadable.empty()) {
        return FileRefusal{{}, "Could not open " + general.unreadable};
    }

    // When the old file is missing, no second name is added, but the references and the item are
    // still renamed.
    if (existing && !taken && !addSecondFileName(*existing, newPath)) {
        return lineMessage("COULD NOT RENAME " + std::string(oldName));
    }
    const std::string key(fileKindInfo(kind).itemKey);
    const std::string oldText(oldName);
    for (const GeneralFiles::File& file : general.files) {
        const auto text = withReferenceRenamed(file.text, key, oldText, newName);
        if (text && !replaceFile(file.path, *text)) {
            // Both names stay, so every general file still finds its file.
            return lineMessage("COULD NOT RENAME " + oldText);
        }
    }
    // With both names on the file, removing the old one leaves the file reachable by the new name.
    if (existing && !taken) {
        ::unlink(existing->c_str());
    } else if (existing && taken) {
        // Only the case of the name changed: the file already carries it.
        std::error_code error;
        std::filesystem::rename(*existing, newPath, error);
    }
    // The item, and the table of the kinds the adaptation holds, under the new name.
    adaptation.storeFileName(kind, newName);
    return std::nullopt;
}

std::optional<FileRefusal> deleteNamedFile(const Adaptation& adaptation, FileKind kind,
                                           std::string_view name, const FileInUse& inUse) {
    if (kind == FileKind::None || !isSafeStem(name)) {
        return FileRefusal{};
    }
    if (auto refusal = protectedName(kind, name)) {
        return refusal;
    }
    const std::string* current = fileItemValue(adaptation, kind);
    // A file named by the current item, or one in use, is kept without a message.
    if ((current != nullptr && sameNameIgnoringCase(*current, name)) || busy(inUse, kind, name)) {
        return FileRefusal{};
    }
    // For a general file only the item check above applies; any other kind is also kept while a
    // general file names it.
    if (kind != FileKind::General) {
        const GeneralFiles general = readGeneralFiles();
        if (!general.unreadable.empty()) {
            return FileRefusal{{}, "Could not open " + general.unreadable};
        }
        const std::string_view key = fileKindInfo(kind).itemKey;
        for (const GeneralFiles::File& file : general.files) {
            const auto named = referencedName(file.text, key);
            if (named && sameNameIgnoringCase(*named, name)) {
                return FileRefusal{};
            }
        }
    }
    // A name with no file on disk is not refused, and the call still reports success.
    if (const auto existing = findExistingFile(filePathOf(kind, name))) {
        ::unlink(existing->c_str());
    }
    return std::nullopt;
}

}  // namespace corvan
