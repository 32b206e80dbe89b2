/*
 * Ties the ripple node and an optional death zone to a water body whose level can move. Configure
 * records the ripples' offset from that body, and while the level moves, Listening puts them back
 * at the same offset. The death zone needs no such step, since two stiff joints drag it along with
 * the level.
 */
#include "mechanisms/Pool.h"

#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/WaterSpray.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr int kWaterZ = 58;  // among its trap's children
constexpr int kSprayZ = stage_z::kMiddleMap + 1;
constexpr Spring kRigid{.hertz = 10000.f, .dampingRatio = 0.f};

}  // namespace

void Pool::Configure(const MapObject& object) {
    WaterPlane::Configure(object);
    setLocalZOrder(kWaterZ);

    spray_ = MakeMechanism<WaterSpray>();
    spray_->Configure(object);
    scene_->addChild(spray_, kSprayZ);
    sprayOffset_ = spray_->getPosition() - LevelPosition();
}

void Pool::Carry(b2Body* deathZone) {
    deathZone_ = deathZone;
    b2Body* level = GetWaterBody();

    b2DistanceJointDef rod;
    rod.Initialize(deathZone, level, deathZone->GetWorldCenter(), level->GetWorldCenter());
    scene_->CreateJoint(rod, kRigid);
    b2WeldJointDef weld;
    weld.Initialize(deathZone, level, deathZone->GetWorldCenter());
    scene_->CreateJoint(weld, kRigid);

    // Saved before the body turns dynamic and can be pulled away, so that Resetting has the
    // starting transform to restore.
    SaveResetTransform(deathZone);
    SetBodyType(deathZone, b2_dynamicBody);
}

bool Pool::IsLevelMoving() const { return GetWaterMover()->IsActivity(); }

Vec2 Pool::LevelPosition() const { return PixelPositionOf(GetWaterBody()); }

void Pool::PlaceSpray() { spray_->setPosition(LevelPosition() + sprayOffset_); }

void Pool::Listening(float dt) {
    WaterPlane::Listening(dt);
    if (IsLevelMoving()) PlaceSpray();
}

void Pool::Resetting(const ReviveArgs& args) {
    // The level goes back first, because PlaceSpray reads its position.
    WaterPlane::Resetting(args);
    PlaceSpray();
    if (deathZone_) RestoreResetTransform(deathZone_);
}

}  // namespace umbrine
