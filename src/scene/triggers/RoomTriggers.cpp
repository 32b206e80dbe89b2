/*
 * Ties each map trigger to a RoomRecord, so that the boy's touch lights its rooms on the small map
 * and brings the completeness achievements up to date. The records are read once, in the
 * constructor, and a contact with any other body is ignored.
 */
#include "scene/triggers/RoomTriggers.h"

#include "foundation/Strings.h"
#include "scene/BaseScene.h"
#include "scene/StageAchievements.h"

namespace umbrine {
namespace {

/// Each number is followed by "*"; whatever comes after the last "*" is no room.
std::vector<int> ParseRooms(const std::string& index) {
    std::vector<int> rooms;
    for (const std::string& number : CutStringIntoVessol(index, '*')) {
        rooms.push_back(StringToInt(number));
    }
    // So "3*5*7" gives rooms 3 and 5. The list must not be empty here.
    rooms.pop_back();
    return rooms;
}

}  // namespace

RoomTriggers::RoomTriggers(BaseScene& scene) : scene_(scene) {
    for (const MapObject& object : scene.ObjectsOf("small_map")) {
        triggers_[scene.CreateTriggerBody(object.rect())] = {
            ParseRooms(object.GetString("index")), object.GetInt("target_index"),
            object.GetBool("isMoveToTarget"), object.GetBool("isSecretRoom")};
    }
}

void RoomTriggers::updateSmallMapControll_BegainContact(b2Contact* contact) {
    const RoomRecord* record = FindTrigger(triggers_, BodyMetByBoy(contact));
    if (!record) return;
    MapLayer::getInstance()->roomShouldLight(*record);
    scene_.GetAchievements().updateAchievementDataForCompletenessAndTreasureCount(
        Announce::kAtOnce);
}

}  // namespace umbrine
