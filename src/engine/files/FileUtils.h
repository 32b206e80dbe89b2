#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrine {

/// Finds, reads and writes files. A relative name is looked for in each search path in turn; the
/// resource root is always one of them. Every folder given back is absolute and ends in a slash.
class FileUtils {
public:
    /// Sets where the resources lie, and makes that folder the only search path.
    static void setResourceRoot(const std::string& folder);
    static const std::string& resourceRoot();

    /// Sets where saves go. The folder is made by the first write.
    static void setWritablePath(const std::string& folder);
    static const std::string& writablePath();

    /// A relative folder lies below the resource root. A folder is never listed twice: adding it
    /// again does nothing, or moves it when `front` is set.
    static void addSearchPath(const std::string& folder, bool front = false);
    static void setSearchPaths(const std::vector<std::string>& folders);
    static const std::vector<std::string>& searchPaths();

    /// The absolute path of a file, or "" if there is none. Neither logs, nor remembers a miss.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name) { return !fullPath(name).empty(); }

    /// Like `fullPath`, for a file that ought to be there: a miss is reported.
    static std::string require(const std::string& name);

    /// The whole file; nothing, and a report, if it is missing or unreadable.
    static std::optional<std::string> read(const std::string& name);
    /// The same, for a file that may not be longer than `mostBytes`: a longer one is reported and
    /// gives nothing, and no more than that is ever read of it.
    static std::optional<std::string> read(const std::string& name, std::size_t mostBytes);

    /// Replaces the file at an absolute path as a whole, and puts the file and its folder on the
    /// disk before it returns. A failure is logged and leaves the old file as it was.
    static bool write(const std::string& path, std::string_view content);

    /// Takes an absolute path. False if something is still there afterwards.
    static bool remove(const std::string& path);
    /// Takes absolute paths. False if the file was not there or would not go.
    static bool rename(const std::string& from, const std::string& to);

    /// A text that carries a check of itself: a first line with its CRC-32 and its length. It is
    /// at most `kMostCheckBytes` longer than the text.
    static std::string withCheck(std::string_view text);
    /// The text that `withCheck` gave this from, or nothing if the check fails.
    static std::optional<std::string> withoutCheck(const std::string& checked);
    static constexpr std::size_t kMostCheckBytes = 32;

    /// Deletes the drafts that writes left in a folder when they were cut short, and gives how
    /// many. Only the process that has claimed the folder may call it.
    static int removeDrafts(const std::string& folder);

    /// Claims the writable path for this process until it ends or claims another, so that no two
    /// processes write the same files. False, with a log line, while another process has it; a
    /// folder that cannot be claimed at all, such as one that cannot be made, is not refused.
    static bool claimWritablePath();

    /// The path of a file that `file` names from its own folder.
    static std::string beside(const std::string& file, const std::string& name);

    /// Logs that a file, or a named thing that files should have supplied, cannot be used.
    static void reportBadResource(const std::string& name, std::string_view reason);

    /// Every name reported so far, once each.
    static const std::vector<std::string>& badResources();

    /// Forgets the folders and the reports.
    static void reset();
};

}  // namespace umbrine
