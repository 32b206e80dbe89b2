// The lighting of the small map's rooms, and what it saves and awards.

#include "app/Controller.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Messages.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"
#include "ui/hud/GameLayer.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

constexpr int kWhole = 100;  // per cent
constexpr int kInsideTheGateRoom = 109;
constexpr const char* kSecretRoomsKey = "secretRoomCount";

// The race through the second stage, which ends in its last room.
constexpr GameStageId kRaceStage = 2;
constexpr int kRaceGoalRoom = 135;
constexpr float kRaceSeconds = 539.f;

// The award is recorded before the HUD shows it, so a later call for the same id returns at the
// first line.
void AwardIfNew(AchievementId id) {
    if (GetAchievementDataByIDIsGot(id)) return;
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(id);
    GameLayer::getInstance()->showAchievement("");
}

}  // namespace

// The secret count rises only for rooms that became lit in this call, so walking in again does not
// count twice. The marker moves even when no room became lit.
void MapLayer::roomShouldLight(const RoomRecord& record) {
    if (!enabled_) return;
    for (int id : record.rooms) {
        const bool becameLit = roomLight(getValueVectorFromID(id), id);
        if (becameLit && record.isSecretRoom) addSecretRoomCountAndToFile();
    }
    if (record.isMoveToTarget) {
        g_curSmallMapIndex = record.targetIndex;
        MoveMarkerTo(record.targetIndex);
    }
}

// A room missing from the list (index -1) is ignored. A room with a cell is dark while its cover
// is visible; one without a cell counts as dark only in the last stage. There, kUnmappedRoom is
// lit and saved on the first visit without any cover to remove, and on the second its saved flag
// leads to OnLaterVisit.
bool MapLayer::roomLight(int index, int roomId) {
    if (index < 0) return false;
    const bool lastStage = stage_ >= kLastStage;
    const Node* cell = lastStage && roomId == kUnmappedRoom ? nullptr : FindCell(roomId);
    Node* cover = cell ? cell->getChildByName(kCoverName) : nullptr;
    const bool isDark = cell ? cover && cover->isVisible() : lastStage;
    if (list_.rooms[index].lit || !isDark) {
        OnLaterVisit(roomId);
        return false;
    }
    // Comes before the completeness check, so that this room is already counted in it.
    alterRoomLightToFile(roomId);
    if (cover) cover->setVisible(false);
    if (getCompleteness() >= kWhole && !allRoomsLit_) allRoomShouldLight();
    OnFirstVisit(roomId);
    return true;
}

void MapLayer::allRoomShouldLight() {
    // Set before the loop, because roomLight would otherwise call this method again from inside
    // it. Ids in the grid that the list lacks give -1 and are skipped.
    allRoomsLit_ = true;
    for (int id = 1; id <= rows_ * columns_; ++id) roomLight(getValueVectorFromID(id), id);
    SendMessage(message::kAllSmallMapCouldOpen);
}

void MapLayer::OnFirstVisit(int roomId) {
    if (stage_ != kFirstStage) return;
    if (roomId == kMapFoundRoom && !couldOpen_) {
        SendMessage(message::kSmallMapCouldOpen);
        couldOpen_ = true;
    }
    if (roomId == kInsideTheGateRoom) AwardIfNew(AchievementId::kEnteredTheTomb);
}

// On a replay the goal room is already lit, so the race is judged here. With a highest stage of 3
// and a start no later than the first checkpoint, 539 seconds still win the award and 540 do not.
void MapLayer::OnLaterVisit(int roomId) const {
    if (stage_ != kRaceStage || roomId != kRaceGoalRoom) return;
    const bool isReplay = stage_ < GetAdditionalData(Additional::kHighestStage).asInt();
    if (isReplay && Controller::GetBornPoint() <= kFirstCheckpoint &&
        g_curLostTime <= kRaceSeconds) {
        AwardIfNew(AchievementId::kStage2ReplayInTime);
    }
}

int MapLayer::getCompleteness() const {
    if (!enabled_ || roomsNeeded_ <= 0) return 0;
    // Rounds down: 7 lit of 9 needed give 700 / 9 = 77. With more lit than needed, 10 of 9 would
    // give 111, which is cut to 100.
    return std::min(getAlreadyLightRoomCount() * kWhole / roomsNeeded_, kWhole);
}

int MapLayer::getValueVectorFromID(int roomId) const {
    const auto found = std::ranges::find(list_.rooms, roomId, &RoomList::Room::id);
    return found == list_.rooms.end() ? -1 : static_cast<int>(found - list_.rooms.begin());
}

bool MapLayer::IsLit(int roomId) const {
    const int index = getValueVectorFromID(roomId);
    return index >= 0 && list_.rooms[index].lit;
}

// The room must be in the list, since -1 is not tested here; roomLight has ruled it out before
// calling.
void MapLayer::alterRoomLightToFile(int roomId) {
    list_.rooms[getValueVectorFromID(roomId)].lit = true;
    writeSmallMapDataToFile();
}

void MapLayer::linkSecretRoomCountFromFile() {
    const auto reader = [this](const Value& content) {
        secretRooms_ = CountOf(content[kSecretRoomsKey]);
        return content.isMap();
    };
    // When the read fails, the file is written with the count held at that moment.
    if (!SaveFile::OfAccount(save_file::kSecretRoomCount).Read(reader)) writeSecretRoomToFile();
}

void MapLayer::addSecretRoomCountAndToFile() {
    ++secretRooms_;
    writeSecretRoomToFile();
}

void MapLayer::writeSecretRoomToFile() const {
    SaveFile::OfAccount(save_file::kSecretRoomCount)
        .Write(ValueMap{{kSecretRoomsKey, secretRooms_}});
}

}  // namespace umbrine
