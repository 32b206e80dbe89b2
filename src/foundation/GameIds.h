#pragma once

namespace umbrine {

/// A stage (chapter) number, 1 to kStageCount.
using GameStageId = int;

/// A checkpoint of a stage as the menus count them, 1 to kCheckpointsPerStage.
using GameSaveId = int;

/// A language number: it names the folder of localised resources and the column of text tables.
using LanguageKinds = int;

inline constexpr GameStageId kFirstStage = 1;
inline constexpr GameStageId kLastStage = 8;
inline constexpr int kStageCount = 8;
inline constexpr GameStageId kLastStageWithDog = 6;

inline constexpr GameSaveId kFirstCheckpoint = 1;
inline constexpr int kCheckpointsPerStage = 7;
/// The menus offer the last stage as this one checkpoint.
inline constexpr GameSaveId kLastStageMenuCheckpoint = 4;

inline constexpr LanguageKinds kEnglish = 0;
inline constexpr LanguageKinds kSimplifiedChinese = 1;
inline constexpr LanguageKinds kArabic = 12;
inline constexpr LanguageKinds kDefaultLanguage = kSimplifiedChinese;
inline constexpr int kLanguageSlots = 20;

}  // namespace umbrine
