/*
 * Keeps one process-wide record of folders, failed names and the lock on the writable folder, and
 * does all file work against it. Reads resolve a name through the search paths in order, and a
 * miss, an oversized file or a failed read ends in a report. Writes bypass the search paths: they
 * fill a draft beside the target, sync it and rename it into place. Set the resource root before
 * adding search paths, since relative ones are resolved against it at once.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <utility>

#include "engine/core/Log.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

// The file stays behind when a claim ends; the lock on it, not its presence, marks the folder as
// taken.
constexpr const char* kClaimFile = ".claim";
constexpr const char* kCheckMark = "good";

/// The name of a draft of `file` that the process `pid` writes.
std::string draftOf(const std::string& file, long pid) {
    // Process 42 writes `a.sav` by way of `a.sav.42.tmp`. `removeDrafts` matches this shape, so
    // the two must change together.
    return fmt::format("{}.{}.tmp", file, pid);
}

struct Claim {
    std::string folder;
    // The open descriptor that carries the lock; -1 while nothing is claimed.
    int file = -1;
};

struct Folders {
    // Must stay the first member, because the two after it are initialised from it.
    std::string resourceRoot = (fs::current_path() / "").string();
    std::string writablePath = resourceRoot;
    std::vector<std::string> searchPaths = {resourceRoot};
    std::vector<std::string> badResources;
    Claim claim;
};

// Built at the first call, so the default folders come from the current directory at that moment.
Folders& state() {
    static Folders folders;
    return folders;
}

// An absolute path replaces the current directory, and the empty last part adds the closing slash
// that lets callers append a name directly. From `/game`, `a/../b` becomes `/game/b/`. The work is
// on the text alone, so the folder need not exist.
std::string asFolder(const fs::path& path) {
    return (fs::current_path() / path / "").lexically_normal().string();
}

// Folders do not count as files, and the error argument turns a failed lookup into false where the
// other overload would throw.
bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void addOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // An interrupted call gives -1 with EINTR: nothing is removed from `content`, and the same
        // bytes are tried again. A partial write goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

/// Leaves the reason for a failure in `errno`.
bool writeSynced(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // The content has to be on the disk before `write` renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // Closing comes first in the condition, so the descriptor is released even when writing
    // failed.
    return ::close(file) == 0 && written;
}

/// A rename lasts only once its folder is on the disk too.
bool syncFolder(const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}

}  // namespace

void FileUtils::setResourceRoot(const std::string& folder) {
    state().resourceRoot = asFolder(folder);
    // Comes after the new root is stored, because the root is also what this call puts back into
    // the list.
    setSearchPaths({});
}

const std::string& FileUtils::resourceRoot() { return state().resourceRoot; }

// A claim already held stays on the old folder until `claimWritablePath` is called again.
void FileUtils::setWritablePath(const std::string& folder) {
    state().writablePath = asFolder(folder);
}

const std::string& FileUtils::writablePath() { return state().writablePath; }

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    const std::string path = asFolder(fs::path(resourceRoot()) / folder);
    std::vector<std::string>& paths = state().searchPaths;
    if (front) {
        std::erase(paths, path);
        paths.insert(paths.begin(), path);
    } else {
        addOnce(paths, path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    const std::vector<std::string> wanted = folders;  // may be the very list that is replaced
    state().searchPaths.clear();
    for (const std::string& folder : wanted) addSearchPath(folder);
    // The root ends up last, and so is searched last, unless `folders` named it earlier; then it
    // keeps that place.
    addSearchPath(resourceRoot());
}

const std::vector<std::string>& FileUtils::searchPaths() { return state().searchPaths; }

// The first folder that has the file wins, so earlier search paths hide later ones. An empty name
// finds nothing, as it leads to the folder itself.
std::string FileUtils::fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const std::string& folder : searchPaths()) {
        if (std::string path = folder + name; isFile(path)) return path;
    }
    return "";
}

std::string FileUtils::require(const std::string& name) {
    std::string path = fullPath(name);
    if (path.empty()) reportBadResource(name, "no such file");
    return path;
}

std::optional<std::string> FileUtils::read(const std::string& name) {
    return read(name, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> FileUtils::read(const std::string& name, std::size_t mostBytes) {
    const std::string path = require(name);
    if (path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size. A failed open gives -1, taken
    // here as 0; the read below then fails and reports it. An empty file that opens gives an empty
    // string, not nothing.
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    if (static_cast<std::size_t>(size) > mostBytes) {
        reportBadResource(
            name, fmt::format("{} bytes, more than the {} that it may have", size, mostBytes));
        return std::nullopt;
    }
    std::string content(size, '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) {
        reportBadResource(name, std::strerror(errno));
        return std::nullopt;
    }
    return content;
}

bool FileUtils::write(const std::string& path, std::string_view content) {
    std::error_code ignored;  // opening the file fails too, and says why
    const fs::path folder = fs::path(path).parent_path();
    fs::create_directories(folder, ignored);
    // The draft lies in the target's own folder, since a rename cannot cross file systems.
    const std::string draft = draftOf(path, ::getpid());
    if (writeSynced(draft, content) && rename(draft, path)) {
        if (syncFolder(folder)) return true;
        // The new file is in place and will most likely last; only a power cut could lose it.
        log::warn("Cannot sync the folder of {}: {}", path, std::strerror(errno));
        return true;
    }
    // Logged before the draft is removed, because `remove` may overwrite `errno`.
    log::error("Cannot write {}: {}", path, std::strerror(errno));
    remove(draft);
    return false;
}

bool FileUtils::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// An existing `to` is replaced, which is how `write` swaps its draft in.
bool FileUtils::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string FileUtils::withCheck(std::string_view text) {
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
    // For `abc` the line is `good 352441c2 3`, which with its line break takes 16 bytes. It is 15
    // bytes plus the digits of the length, so `kMostCheckBytes` leaves room for 17 digits.
    return fmt::format("{} {:08x} {}\n", kCheckMark, check, text.size()).append(text);
}

std::optional<std::string> FileUtils::withoutCheck(const std::string& checked) {
    const std::size_t lineEnd = checked.find('\n');
    if (lineEnd == std::string::npos || lineEnd >= kMostCheckBytes) return std::nullopt;
    std::string text = checked.substr(lineEnd + 1);
    // Nothing is parsed: the check is built anew from the text and everything compared, so a
    // difference in mark, CRC, length or layout fails alike.
    if (withCheck(text) != checked) return std::nullopt;
    return text;
}

int FileUtils::removeDrafts(const std::string& folder) {
    // Matches the drafts of any process, including one that is still writing, hence the need for
    // the claim. `a.sav.42.tmp` matches, `a.tmp` does not.
    static const std::regex draft(R"(.+\.[0-9]+\.tmp)");
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) ||
            !std::regex_match(entry.path().filename().string(), draft)) {
            continue;
        }
        if (fs::remove(entry.path(), error)) ++removed;
    }
    if (removed > 0) log::info("Removed {} drafts that were left in {}", removed, folder);
    return removed;
}

bool FileUtils::claimWritablePath() {
    Claim& claim = state().claim;
    const std::string& folder = writablePath();
    // Releasing and claiming again would leave a gap in which another process could take the
    // folder.
    if (claim.file >= 0 && claim.folder == folder) return true;
    // Closing frees the old lock. The -1 keeps a failure below from leaving a closed descriptor on
    // record.
    if (claim.file >= 0) ::close(std::exchange(claim.file, -1));

    std::error_code ignored;  // opening the claim fails too, and says why
    fs::create_directories(folder, ignored);
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock after this process ends.
    const int file = ::open((folder + kClaimFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        log::warn("Cannot claim {}: {}", folder, std::strerror(errno));
        return true;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Read at once, before logging or closing can change `errno`. Only this case refuses the
        // claim; other lock failures return true with nothing claimed.
        const bool taken = errno == EWOULDBLOCK;
        if (taken) {
            log::error("{} is in use by another process, which alone may write there", folder);
        } else {
            log::warn("Cannot claim {}: {}", folder, std::strerror(errno));
        }
        ::close(file);
        return !taken;
    }
    claim = {folder, file};
    return true;
}

// If `maps/a.xml` is found as `/game/maps/a.xml`, the name `../b.png` gives `/game/b.png`. When
// `file` is not found, its name as given supplies the folder. The result is not checked for
// existence.
std::string FileUtils::beside(const std::string& file, const std::string& name) {
    const std::string path = fullPath(file);
    return (fs::path(path.empty() ? file : path).parent_path() / name).lexically_normal().string();
}

void FileUtils::reportBadResource(const std::string& name, std::string_view reason) {
    log::error("Cannot load {}: {}", name, reason);
    addOnce(state().badResources, name);
}

const std::vector<std::string>& FileUtils::badResources() { return state().badResources; }

void FileUtils::reset() {
    // `Claim` does not close its descriptor itself, so overwriting the state alone would leak it
    // and keep the folder locked.
    if (state().claim.file >= 0) ::close(state().claim.file);
    state() = Folders();
}

}  // namespace umbrine
