/*
 * Builds the parts that traps are made of from map objects: bodies, the sprites and boxes that
 * show them, ladders, markers and armatures. Bodies and ladders come from `scene_`, so `SetOwners`
 * has to run before those builders. Some builders attach what they make to the trap or the scene,
 * while others hand it back unattached for the caller to add.
 */
#include "scene/BaseTrap.h"

#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "foundation/MapFunctions.h"
#include "roles/PlanconLadder.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

// By default Box2D mixes the frictions of two touching fixtures as the root of their product, so
// against a surface of 0.8 this gives 0.4.
constexpr float kLadderFriction = 0.2f;

// Without an armature nothing is added, and the null goes on to the caller, which has to check it
// before use.
Armature* AddArmature(Node& parent, const MapObject& object, int z) {
    Armature* armature = CreateCentredArmature(object);
    if (!armature) return nullptr;
    // Either flip mirrors it left to right.
    if (object.GetBool("flipX") || object.GetBool("flipY")) armature->setScaleX(-1.f);
    parent.addChild(armature, z);
    return armature;
}

}  // namespace

// Keeps plain pointers without owning them. `MakeMechanism` hands the same three on to nested
// mechanisms, so it needs them set first.
void BaseTrap::SetOwners(BaseScene* scene, BoyRole* boy, DogHuang* dog) {
    scene_ = scene;
    boy_ = boy;
    dog_ = dog;
}

void BaseTrap::ConfigureEffect(const MapObject& object) {
    SetEffectName(object.GetString("effect"));
    SetEffectValume(object.GetFloat("volume", 1.f));
}

b2Body* BaseTrap::CreateShapeBody(const MapObject& object, b2BodyType type) {
    return scene_->CreateShapeBody(object.center(), object.GetString("shape_name"), type);
}

SquareBox* BaseTrap::CreateShapeBox(const MapObject& object, b2BodyType type) {
    SquareBox* box = MakeBox(object, CreateShapeBody(object, type), /*pushable=*/true);
    box->SetEffectName(object.GetString("effect"));
    box->SetEffectValume(object.GetFloat("volume", 1.f));
    return box;
}

NPhysicsSprite* BaseTrap::MakeBodySprite(b2Body* body, const std::string& frameName) {
    NPhysicsSprite* sprite = NPhysicsSprite::create();
    if (!frameName.empty()) sprite->setSpriteFrame(frameName);
    sprite->setB2Body(body);
    sprite->setB2World(scene_);
    return sprite;
}

NPhysicsSprite* BaseTrap::AddBodySprite(b2Body* body, const std::string& frameName, int z) {
    NPhysicsSprite* sprite = MakeBodySprite(body, frameName);
    addChild(sprite, z);
    return sprite;
}

SquareBox* BaseTrap::MakeBox(const MapObject& object, b2Body* body, bool pushable,
                             bool keepFilter) {
    using enum SquareBox::Box_Push_Able;
    SquareBox* box = SquareBox::create(pushable ? kPushable : kFixed);
    const std::string frameName = object.GetString("sprite_filename");
    if (!frameName.empty()) box->setSpriteFrame(frameName);
    box->setB2World(scene_);
    box->setB2Body(body, keepFilter);
    // The start position and the reset transform are both taken from the body as it stands now, so
    // it has to be in its place before the box is made.
    box->setStartPosition(PixelPositionOf(body));
    SaveResetTransform(body);
    return box;
}

b2Body* BaseTrap::CreateMarker(const MapObject& object, UniquenessIdentify identify) {
    b2Body* marker = scene_->CreateRoad(object);
    LetPass(marker, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
    RecordOf(marker).identify = identify;
    // A sensor fixture in Box2D reports contacts but does not push back, so bodies go through the
    // marker while the touch is still noticed.
    marker->GetFixtureList()->SetSensor(true);
    return marker;
}

PlanconLadder* BaseTrap::AddLadder(const MapObject& object) {
    PlanconLadder* ladder = scene_->AddLadderTo(*this, object);
    SetFriction(ladder->getB2Body(), kLadderFriction);
    return ladder;
}

void BaseTrap::PlayFallingDust(Armature* dust) {
    if (!dust) return;
    dust->setVisible(true);
    dust->animation().play("hc");
}

Armature* BaseTrap::CreateAnimation(const MapObject& object) {
    // The order is read once: a trap at z 3 adds its armature at 2, and a later change of the
    // trap's z leaves that number as it is.
    return AddArmature(*this, object, getLocalZOrder() - 1);
}

Armature* BaseTrap::CreateAnimationForLight(const MapObject& object) {
    Armature* light = AddArmature(*this, object, object.GetInt("layerindex"));
    if (!light) return nullptr;
    light->setScale(object.GetInt("Scale_X"), object.GetInt("Scale_Y"));
    light->setRotation(object.GetFloat("rotate"));
    return light;
}

Armature* BaseTrap::CreateArmature(const MapObject& object) {
    // As a child of the scene and not of the trap, it does not move or hide together with the
    // trap.
    return AddArmature(*scene_, object, object.GetInt("localIndex"));
}

b2Body* BaseTrap::OnlyCreateBodyFromTileMap(const MapObject& object, float density, bool sensor,
                                            bool boyPasses, bool boxPasses, bool dogPasses,
                                            bool roadPasses) {
    b2Body* body = scene_->CreateBoxBody(object.rect(), {.density = density, .sensor = sensor});
    SaveResetTransform(body);
    BodyRecord& record = RecordOf(body);
    record.identify = UniquenessIdentify::kTrapSensor;
    record.boyPasses = boyPasses;
    record.boxPasses = boxPasses;
    record.dogPasses = dogPasses;
    record.roadPasses = roadPasses;
    return body;
}

Sprite* BaseTrap::CreateGreenLight(const MapObject& object) {
    auto* light = make<Sprite>();
    light->setSpriteFrame(object.GetString("sprite_filename"));
    light->setPosition(object.center());
    return light;
}

Button* BaseTrap::CreateMyTreasure(const MapObject& object) {
    return scene_->CreateTrapTreasure(object);
}

}  // namespace umbrine
