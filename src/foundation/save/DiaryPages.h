#pragma once

#include <optional>
#include <string>

#include "foundation/GameIds.h"
#include "foundation/save/VersionedTable.h"

namespace umbrine {

/// What a page's trigger asks for; the map object's "condition" is the number in question.
enum class PageCondition {
    kNever = 0,
    kTouch = 1,
    kTrapFlagSet = 2,
    kTreasureGot = 3,
    kDiedAtCheckpoint = 4,
};

/// One page of the diary.
struct ScriptRecord {
    int id = 0;
    std::string picture;  ///< Sprite frame; starts with the chapter's digit.
    std::string figure;   ///< Sprite frame of the drawing beside the page; may be empty.
    PageCondition condition = PageCondition::kNever;
    bool got = false;
    bool isNew = false;

    GameStageId Chapter() const { return picture.empty() ? 0 : picture.front() - '0'; }
};

/// By page id.
extern VersionedTable<int, ScriptRecord> g_ScriptData;

void LinkScriptData();
void writeScriptDataToFile();
/// The pages as the saved file holds them, without changing it or what is in memory.
VersionedTable<int, ScriptRecord> ReadSavedScriptData();

bool GetScriptDataByIDIsGot(int id);
std::optional<ScriptRecord> GetScriptDataByID(int id);

/// Clears the page's new flag. Writes nothing.
void WriterScriptIsNewGetTureByIDToFalse(int id);

}  // namespace umbrine
