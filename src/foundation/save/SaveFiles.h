#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "foundation/GameIds.h"

namespace umbrine {

class SaveWriter;

/// The names of the per-account files, without the account's prefix.
namespace save_file {

inline constexpr const char* kGameData = "gameData.plist";
inline constexpr const char* kTreasureVersion = "treasureVersion.plist";
inline constexpr const char* kTreasures = "treasure_data_realRead.json";
inline constexpr const char* kHints = "BubbleData_real.plist";
inline constexpr const char* kDiaryPages = "myScriptData_real.plist";
inline constexpr const char* kAchievements = "myAchievementData_real.plist";
inline constexpr const char* kAdditional = "myAdditionalData_real.plist";
inline constexpr const char* kNotesPosition = "curNotesPos.plist";
inline constexpr const char* kNewItemCounts = "newCount.plist";
inline constexpr const char* kSecretRoomCount = "mySecretRoomCountData.plist";

std::string SmallMap(GameStageId stage);

}  // namespace save_file

/// The file name behind the current account's name. That name comes from outside, so whatever in
/// it could lead to another folder is escaped.
std::string AddExForAccountName(std::string_view name);

/// A plist or JSON file in the writable path. Every save is read and written through this.
///
/// Beside each file lies its last good copy, which carries a check of its content: a write puts
/// the copy down first and the file second, so that whichever a cut-short write or a damaged disk
/// spoils, the other still holds all that had been saved.
class SaveFile {
public:
    /// Takes a file's content into memory, or returns false when it is not what it should be.
    using Reader = std::function<bool(const Value& content)>;
    /// Told of the file that could not be written.
    using FailureNotice = std::function<void(const std::string& path)>;

    /// The largest save is a few dozen kilobytes; anything far longer is damaged.
    static constexpr std::size_t kMostBytes = 4 << 20;
    /// How many damaged versions of one file are kept aside, the newest first.
    static constexpr int kDamagedCopies = 3;

    /// The current account's file of that name.
    static SaveFile OfAccount(std::string_view name);
    /// A file that all accounts share.
    static SaveFile Shared(std::string_view name);

    const std::string& path() const { return path_; }
    std::string copyPath() const { return path_ + ".good"; }

    /// Hands the content to `reader`: that of the last write while it is still on its way to the
    /// disk, else that of the good copy, else that of the file. False when none is there or fit;
    /// a damaged file is logged and kept under another name, so that writing the default loses
    /// nothing. Whichever of the two is missing or spoilt is mended.
    bool Read(const Reader& reader) const;
    /// What the disk holds, once every write made so far is down; it changes nothing there.
    bool Peek(const Reader& reader) const;

    /// Replaces the copy and then the file, each in one step; the file only once the copy, if
    /// there is one. On failure it logs and the old file stays, and the notice is given, once
    /// until a write of this file succeeds again. While writing behind, it returns true at once
    /// and the notice comes on the main thread.
    bool Write(const Value& content) const;
    bool WriteText(std::string_view text) const;

    /// Lets writes return at once and go to the disk behind the game, in the order they were
    /// made: syncing a file can take longer than a frame. Reads and removals wait for them.
    static void WriteBehind(bool behind);
    /// Waits until every write made so far is on the disk, and gives the notices of those that
    /// failed.
    static void Flush();

    /// False, with a log line, when the file or its copy is still there.
    bool Remove() const;

    /// Who tells the player that the game could not be saved.
    static void SetFailureNotice(FailureNotice notice);

private:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    /// The one that writes behind the game.
    static SaveWriter& Writer();

    bool ReadFrom(const Reader& reader, bool mend) const;
    bool WriteNow(std::string_view text) const;
    void KeepAside() const;

    std::string path_;
};

}  // namespace umbrine
