#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "foundation/GameIds.h"

namespace umbrine {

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
class SaveFile {
public:
    /// Takes a file's content into memory, or returns false when it is not what it should be.
    using Reader = std::function<bool(const Value& content)>;

    /// The current account's file of that name.
    static SaveFile OfAccount(std::string_view name);
    /// A file that all accounts share.
    static SaveFile Shared(std::string_view name);

    const std::string& path() const { return path_; }

    /// Hands the content to `reader`. False when there is no file or it is damaged; a damaged
    /// file is logged and kept under another name, so that writing the default loses nothing.
    bool Read(const Reader& reader) const;

    /// Replaces the file in one step. On failure it logs, and the old file stays.
    bool Write(const Value& content) const;
    bool WriteText(std::string_view text) const;

    /// False, with a log line, when the file is still there.
    bool Remove() const;

private:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    void KeepAside() const;

    std::string path_;
};

}  // namespace umbrine
