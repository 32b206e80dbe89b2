#include "stages/stage7/S7BaseTrap.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "mechanisms/ExtendSprite.h"
#include "scene/BaseScene.h"
#include "stages/stage7/StageSeven.h"

namespace umbrine {

StageSeven* S7BaseTrap::GetStageSeven() const { return dynamic_cast<StageSeven*>(getParent()); }

SquareBox* S7BaseTrap::GetBox(const std::string& name) const {
    StageSeven* stage = Registry();
    return stage ? stage->GetBox(name) : nullptr;
}

void S7BaseTrap::PushBackBox(const std::string& name, SquareBox* box) const {
    if (StageSeven* stage = Registry()) stage->PushBackBox(name, box);
}

S7Battery* S7BaseTrap::GetBattery(const std::string& name) const {
    StageSeven* stage = Registry();
    return stage ? stage->GetBattery(name) : nullptr;
}

void S7BaseTrap::PushBackBattery(const std::string& name, S7Battery* battery) const {
    if (StageSeven* stage = Registry()) stage->PushBackBattery(name, battery);
}

void S7BaseTrap::GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const {
    if (StageSeven* stage = Registry()) stage->GetBatteryStateInfo(info, revivePoint);
}

Ref<Action> S7BaseTrap::GetBlinkAction(float delay, int times, float seconds) {
    return act::repeatForever(act::sequence(act::delay(delay), act::blink(seconds, times)));
}

std::string S7BaseTrap::GetLightingFrameName(int state) {
    switch (state) {
        case kLampEmpty:
            return "Elight.png";
        case kLampRed:
            return "Rlight.png";
        default:
            return "Glight.png";
    }
}

void S7BaseTrap::LoadLightingFrame(Sprite* sprite, int state) {
    sprite->setSpriteFrame(GetLightingFrameName(state));
    sprite->setTag(state);
}

std::string S7BaseTrap::GetPillarSpriteName(int lit) {
    return lit != 0 ? "7EXgyd01.png" : "7EXgyd02.png";
}

void S7BaseTrap::LoadLightingPillar(ExtendSprite* sprite, int lit) {
    sprite->setSpriteFrame(GetPillarSpriteName(lit));
    sprite->setRotation(sprite->initialRotation);
    if (sprite->initialScale) sprite->setScale(sprite->initialScale->x, sprite->initialScale->y);
    sprite->setTag(lit);
}

ExtendSprite* S7BaseTrap::MakeLamp(const MapObject& object, Vec2 position) {
    const int state = object.GetInt("type");
    ExtendSprite* lamp = ExtendSprite::createAt(position, GetLightingFrameName(state));
    lamp->setName(GetLightingFrameName(state));
    lamp->setTag(state);
    return lamp;
}

b2Body* S7BaseTrap::CreatePassingSensor(const MapObject& object) const {
    b2Body* sensor = scene_->CreateRoad(object);
    LetPass(sensor, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad, Passer::kTreadPlate});
    BodyRecord& record = RecordOf(sensor);
    record.dogAligns = false;
    record.climbAllowed = false;
    record.mayCrush = false;
    for (b2Fixture* fixture : FixturesOf(sensor)) fixture->SetSensor(true);
    SaveResetTransform(sensor);
    return sensor;
}

void S7BaseTrap::ShowFirstFrame(Sprite* lamp) { lamp->setSpriteFrame(lamp->getName()); }

}  // namespace umbrine
