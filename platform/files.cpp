/*
 * Writes files whole through a temporary file made beside the target, synced, given the target's
 * permissions and renamed into place, then syncs the folder. When the name must be new, it uses a
 * no-replace rename or a hard link instead. Lookups of existing files and folders fall back to a
 * case-insensitive match picked by name order. writeTemporaryBeside and isReplacementTemporary
 * share one name pattern, so leftovers can be swept. The write path is writeTemporaryBeside
 * followed by commitTemporary or by the rename in createNewFile, and no state survives between
 * calls.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace corvan {

namespace fs = std::filesystem;

namespace {

// Loops because write may take fewer bytes than asked. An interrupted call is retried, and any
// other error returns false with the file partly written. Empty contents write nothing and
// succeed.
bool writeAll(int descriptor, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too.
void syncFolder(const fs::path& folder) {
    // An empty parent means the target was a bare name in the working folder. A failure to open or
    // sync the folder is ignored, because the rename has already happened.
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// A replaced file keeps its permissions; a new one gets the usual rw-r--r--.
mode_t modeFor(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        // Keeps the permission, set-id and sticky bits but drops the file type. stat follows a
        // symlink, so a linked target gives the mode of the file it points to.
        return existing.st_mode & 07777;
    }
    return 0644;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            // ASCII only: bytes outside A-Z, UTF-8 included, must match exactly. Names of
            // different lengths never match.
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        };
        return lower(x) == lower(y);
    });
}

// What names a temporary file as one of ours: ".<target>.tmp.<six letters or digits>".
constexpr std::string_view temporaryMark = ".tmp.";
// mkostemp replaces exactly six X characters, and isReplacementTemporary counts on the same
// number.
constexpr std::size_t temporaryRandom = 6;

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The entry of the wanted kind named exactly, else the first in name order whose name
// matches ignoring case.
std::optional<fs::path> findIgnoringCase(const fs::path& path,
                                         bool (*wantedKind)(const fs::path&)) {
    // The exact name is tried first, so the common case needs no folder scan.
    if (wantedKind(path)) {
        return path;
    }
    const std::string wanted = path.filename().string();
    // A path ending in a separator has no file name to match.
    if (wanted.empty()) {
        return std::nullopt;
    }
    const fs::path folder = path.parent_path();
    std::error_code error;
    // A folder that cannot be opened, such as a missing one, gives nothing rather than the name as
    // given.
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Plain byte order decides between several matches. Example: for "TRACK.cfg", both
        // "Track.cfg" and "track.CFG" match, and "Track.cfg" wins because 'T' sorts before 't'.
        if (sameIgnoringCase(name, wanted) && wantedKind(entry.path()) &&
            (!found || name < *found)) {
            found = name;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // The folder part is kept as given, so only the last component takes the case that was found.
    return folder / *found;
}

}  // namespace

std::optional<fs::path> writeTemporaryBeside(const fs::path& target, std::string_view contents) {
    // Hidden and without the target's extension, so that a leftover never shows up in a
    // listing of "*.cfg" and the like.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() +
                                                   std::string(temporaryMark) + "XXXXXX"))
                              .string();
    // mkostemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer.
    // Example: target "/data/route.cfg" gives the pattern "/data/.route.cfg.tmp.XXXXXX".
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file with mode 0600 under a name that did not exist. The real mode is
    // set below with fchmod.
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    const fs::path temporary(name.data());
    // Short-circuit order: the mode is set and the data synced only after the write succeeded. The
    // sync must come before the rename, or a power cut could leave the target name pointing at
    // unwritten data.
    const bool written = writeAll(descriptor, contents) &&
                         ::fchmod(descriptor, modeFor(target)) == 0 && ::fsync(descriptor) == 0;
    // The close always runs and is checked, since a delayed write error may only show there.
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

bool commitTemporary(const fs::path& temporary, const fs::path& target) {
    // rename swaps the target atomically within one file system, which holds because the temporary
    // was made in the target's folder.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool replaceFile(const fs::path& target, std::string_view contents) {
    const auto temporary = writeTemporaryBeside(target, contents);
    return temporary && commitTemporary(*temporary, target);
}

bool createNewFile(const fs::path& target, std::string_view contents) {
    const auto temporary = writeTemporaryBeside(target, contents);
    if (!temporary) {
        return false;
    }
    int named =
        ::renameat2(AT_FDCWD, temporary->c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    // EINVAL or ENOSYS means the no-replace flag or the call itself is unsupported. EEXIST and
    // other errors stop here and leave the existing name alone.
    if (named != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the no-replace rename: a hard link refuses an existing
        // name just the same.
        named = ::link(temporary->c_str(), target.c_str());
    }
    ::unlink(temporary->c_str());  // after a rename it is gone already
    // After a successful link both names exist, and the unlink above dropped only the temporary
    // one. After any failure the temporary is gone too.
    if (named != 0) {
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool isReplacementTemporary(const std::string& name) {
    const std::size_t tail = temporaryMark.size() + temporaryRandom;
    // The shortest possible name is a leading dot, one character of target name, ".tmp." and six
    // characters, which is 13 in all. Example: ".a.cfg.tmp.Q7z1kP" passes, while ".tmp.Q7z1kP", at
    // 11 characters, is too short.
    if (name.size() < 1 + 1 + tail || name.front() != '.' ||
        name.compare(name.size() - tail, temporaryMark.size(), temporaryMark) != 0) {
        return false;
    }
    return std::all_of(
        name.end() - static_cast<std::ptrdiff_t>(temporaryRandom), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
}

int removeLeftoverTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    // Iteration stops at the first error instead of throwing.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        // is_regular_file follows symlinks, so the extra symlink test keeps a link named like a
        // leftover, and the file it points to, in place.
        if (isReplacementTemporary(entry->path().filename().string()) &&
            entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
            fs::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

std::optional<fs::path> findExistingFile(const fs::path& path) {
    return findIgnoringCase(path, isRegularFile);
}

fs::path pathForReplacing(const fs::path& path) {
    return findExistingFile(path).value_or(path);
}

std::optional<std::string> readExistingFile(const fs::path& path, std::size_t maxBytes) {
    const auto existing = findExistingFile(path);
    if (!existing) {
        return std::nullopt;
    }
    std::ifstream stream(*existing, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // The length the file system reports is no bound: a file may grow while it is read, and
    // files under /proc report none. Read in chunks to the end or to the limit.
    std::string contents;
    char chunk[4096];
    // A maxBytes of 0 reads nothing and gives an empty string for an existing file.
    while (contents.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof chunk, maxBytes - contents.size());
        stream.read(chunk, static_cast<std::streamsize>(wanted));
        contents.append(chunk, static_cast<std::size_t>(stream.gcount()));
        // A short read sets eof and fail, which ends the loop at the end of the file. Only bad, a
        // real read error, turns the result into nothing.
        if (!stream) {
            break;
        }
    }
    if (stream.bad()) {
        return std::nullopt;
    }
    return contents;
}

std::optional<fs::path> findOrMakeFolder(const fs::path& path) {
    if (auto existing = findIgnoringCase(path, isFolder)) {
        return existing;
    }
    std::error_code error;
    // The folder is made under the exact name given, and its parent is not created. The isFolder
    // check afterwards confirms that a folder is really there.
    fs::create_directory(path, error);
    if (error || !isFolder(path)) {
        return std::nullopt;
    }
    return path;
}

bool isSafeStem(std::string_view stem) {
    const bool oddCharacter = std::any_of(stem.begin(), stem.end(), [](char c) {
        // Bytes 0x80 and above pass, so UTF-8 stems are allowed. ".." is refused anywhere in the
        // stem, so "a..b" fails just as ".." does.
        return c == '/' || c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    return !stem.empty() && !oddCharacter && stem.find("..") == std::string_view::npos;
}

}  // namespace corvan
