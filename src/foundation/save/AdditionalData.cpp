/*
 * Holds an account's run state as one flat list of values, addressed by index and typed by
 * position. Loading starts from the default file, then takes the saved list instead if its version
 * and types fit. After that, reads come from memory, and a change through AlterAdditionalData
 * converts the value to its index's type and writes the whole file at once. LinkAdditionalData
 * must run first, since until then the list is empty and changes are ignored.
 */
#include "foundation/save/AdditionalData.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/Strings.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"

namespace umbrine {
namespace {

constexpr const char* kDefaultFile = "myAdditionalData.plist";
constexpr int kNoVersion = -1;

Value::Type TypeOf(Additional index) {
    // The run time, at 10, lies among the ints and needs a test of its own.
    if (index < Additional::kRunStartCheckpoint || index == Additional::kRunTime) {
        return Value::Type::kReal;
    }
    return index < Additional::kFirstCheckpointReached ? Value::Type::kInt : Value::Type::kBool;
}

// Keeps a stored value in the type that IsWhole will ask for on the next load. The int 0 that
// ResetRun passes for the run time, for example, is stored as a float.
Value Converted(const Value& value, Value::Type type) {
    if (type == Value::Type::kReal) return value.asFloat();
    if (type == Value::Type::kInt) return value.asInt();
    return value.asBool();
}

// A file holds one list, under its version as the key.

int VersionOf(const Value& file) {
    // Only the first key counts. An empty file gives -1.
    return file.asMap().empty() ? kNoVersion : StringToInt(file.asMap().begin()->first);
}

const Value& ListOf(const Value& file) { return file[IntToString(VersionOf(file))]; }

bool IsWhole(const Value& list) {
    // Checks the known indices only, so a longer list passes as well.
    for (int index = 0; index < kAdditionalCount; ++index) {
        if (!IsOfType(list[index], TypeOf(Additional{index}))) return false;
    }
    return true;
}

ValueVector Zeroes() {
    ValueVector values;
    for (int index = 0; index < kAdditionalCount; ++index) {
        values.push_back(Converted({}, TypeOf(Additional{index})));
    }
    return values;
}

/// Continuing in a stage that does not exist would leave the player on the loading screen.
void ForgetImpossibleRun() {
    const GameStageId stage = GetAdditionalData(Additional::kLastStage).asInt();
    const GameSaveId point = GetAdditionalData(Additional::kLastCheckpoint).asInt();
    // Stage 0 and checkpoint 0 are let through: they mean that there is no run, as
    // HasRunToContinue reads them. If either number is out of range both are cleared, since one is
    // of no use without the other.
    if (stage >= 0 && stage <= kLastStage && point >= 0) return;
    log::warn("LinkAdditionalData, there is no stage {} with a checkpoint {}", stage, point);
    AlterAdditionalData(Additional::kLastStage, 0);
    AlterAdditionalData(Additional::kLastCheckpoint, 0);
}

}  // namespace

ValueVector g_AdditionalData;
int g_curAdditionalVersion = 0;

void LinkAdditionalData() {
    const Value fresh = readPlist(kDefaultFile);
    const bool hasDefault = IsWhole(ListOf(fresh));
    if (!hasDefault) FileUtils::reportBadResource(kDefaultFile, "not a whole list of values");
    g_curAdditionalVersion = VersionOf(fresh);
    // Without a whole default the list still gets every index in its right type, so later reads
    // and changes work.
    g_AdditionalData = hasDefault ? ListOf(fresh).asVector() : Zeroes();

    bool kept = false;
    SaveFile::OfAccount(save_file::kAdditional).Read([&](const Value& saved) {
        if (!ListOf(saved).isVector()) return false;
        // A list of another version is readable but not used, so the defaults stay. This comes
        // before the check for wholeness because another version may have other values. With no
        // usable default there is nothing to compare with, and a whole list of any version is
        // taken.
        if (hasDefault && VersionOf(saved) != g_curAdditionalVersion) return true;
        if (!IsWhole(ListOf(saved))) return false;
        g_curAdditionalVersion = VersionOf(saved);
        g_AdditionalData = ListOf(saved).asVector();
        kept = true;
        return true;
    });
    // Replaces a list that was missing, unusable or of another version with the one now in memory.
    if (!kept) writeAdditionalDataToFile();
    ForgetImpossibleRun();
}

std::optional<ValueVector> ReadSavedAdditionalData() {
    std::optional<ValueVector> values;
    SaveFile::OfAccount(save_file::kAdditional).Peek([&](const Value& saved) {
        // The version is not compared here, so the values may come from another version than the
        // one in memory.
        if (!IsWhole(ListOf(saved))) return false;
        values = ListOf(saved).asVector();
        return true;
    });
    return values;
}

void writeAdditionalDataToFile() {
    SaveFile::OfAccount(save_file::kAdditional)
        .Write(ValueMap{{IntToString(g_curAdditionalVersion), g_AdditionalData}});
}

Value GetAdditionalData(Additional index) {
    return valueAt(g_AdditionalData, static_cast<std::size_t>(index));
}

void AlterAdditionalData(Additional index, const Value& value) {
    const int at = static_cast<int>(index);
    // The last test matters before loading, when the list is still shorter than the known indices.
    if (at < 0 || at >= kAdditionalCount || at >= std::ssize(g_AdditionalData)) return;
    g_AdditionalData[at] = Converted(value, TypeOf(index));
    writeAdditionalDataToFile();
}

std::array<bool, kCheckpointsPerStage> GetArchivePointByStage(GameStageId stage) {
    std::array<bool, kCheckpointsPerStage> reached{};
    for (int i = 0; i < kCheckpointsPerStage; ++i) {
        // The stages lie one after another, seven flags each: element 2 of the second stage is at
        // 20 + 7 + 2 = 29.
        reached[i] = GetAdditionalData(CheckpointReached(stage, kFirstCheckpoint + i)).asBool();
    }
    return reached;
}

void SetSomeStage_ArchiveIsActive(GameStageId stage, GameSaveId point) {
    const Additional reached = CheckpointReached(stage, point);
    // Skips the file write when a checkpoint is reached again.
    if (!GetAdditionalData(reached).asBool()) AlterAdditionalData(reached, true);
}

bool HasRunToContinue() {
    return GetAdditionalData(Additional::kLastStage).asInt() != 0 &&
           GetAdditionalData(Additional::kLastCheckpoint).asInt() != 0;
}

// Leaves the last stage and checkpoint alone, so HasRunToContinue answers as before. Each change
// below writes the file.
void ResetRun(GameSaveId startCheckpoint) {
    AlterAdditionalData(Additional::kRunStartCheckpoint, startCheckpoint);
    AlterAdditionalData(Additional::kRunTime, 0);
    AlterAdditionalData(Additional::kRunDeaths, 0);
    for (int type = 0; type < kDeadTypeCount; ++type) {
        AlterAdditionalData(RunDeathsBy(RoleDeadType{type}), 0);
    }
}

}  // namespace umbrine
