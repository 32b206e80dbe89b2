/*
 * Assembles a pool crossing from map objects and passes steps, contacts and resets on to the parts
 * that need them. Pads are the planks of a ChainBridge with extra flags set on their body records,
 * and the water itself is left to Pool. Drowning is decided here, by matching a contact against
 * the boy and the stored zones.
 */
#include "mechanisms/Duckweed.h"

#include <algorithm>

#include "foundation/physics/Contacts.h"
#include "mechanisms/ChainBridge.h"
#include "mechanisms/Pool.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

constexpr Spring kBlockSpring{.hertz = 8.f, .dampingRatio = 0.6f};
constexpr float kBlockNewtonsPerKg = 1000.f;

}  // namespace

void Duckweed::CreatePads(const MapObject& object, std::span<const int> rottenPads,
                          Color rottenTint) {
    chains_.push_back(AddMechanism<ChainBridge>(object));
    // The last pad is listed twice, so with 5 pads the indices 4 and 5 both name it and 6 is
    // skipped below. Setting the flags or the tint twice changes nothing.
    const std::vector<NPhysicsSprite*>& pads = chains_.back()->GetPlanks();
    for (NPhysicsSprite* pad : pads) RecordOf(pad->getB2Body()).reactsToWater = true;

    for (int index : rottenPads) {
        if (index < 0 || index >= std::ssize(pads)) continue;
        NPhysicsSprite* pad = pads[index];
        RecordOf(pad->getB2Body()).boyPasses = true;
        pad->setColor(rottenTint);
    }
}

void Duckweed::CreatePool(const MapObject& object) { pools_.push_back(AddMechanism<Pool>(object)); }

void Duckweed::CreateBridgeBlock(const MapObject& object) {
    b2Body* pin = scene_->CreateEmptyShapeBody();
    b2Body* block = scene_->CreateRoad(object);
    // This must come before GetMass below: Box2D gives a static body no mass, and the spring would
    // then have a maxForce of 0.
    SetBodyType(block, b2_dynamicBody);
    RecordOf(block).identify = UniquenessIdentify::kDuckweedBlock;
    LetPass(block, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});

    b2MouseJointDef spring;
    spring.bodyA = pin;
    spring.bodyB = block;
    spring.target = ToMetres(object.center());
    // Scaling by mass lets the spring hold blocks of different size alike; a block of 3 kg gets up
    // to 3000 N.
    spring.maxForce = kBlockNewtonsPerKg * block->GetMass();
    scene_->CreateJoint(spring, kBlockSpring);
}

void Duckweed::CreateDrowningZone(const MapObject& object) {
    b2Body* zone = scene_->CreateDeadArea(object);
    BodyRecord& record = RecordOf(zone);
    // As a plain death area it would kill the boy first, and the drowning would not be counted.
    record.identify = UniquenessIdentify::kNone;
    record.mayCrush = false;
    record.deadType = RoleDeadType::kDrowned;
    // With its identity set to none, the zone can be recognised only by its pointer, so
    // BeginContact needs it in this list.
    drowningZones_.push_back(zone);
}

void Duckweed::Listening(float dt) {
    for (Pool* pool : pools_) pool->Listening(dt);
}

void Duckweed::BeginContact(b2Contact* contact) {
    for (Pool* pool : pools_) pool->BeginContact(contact);

    const bool drowns = std::ranges::any_of(drowningZones_, [&](const b2Body* zone) {
        return IsContainBody(contact, boy_->getB2Body(), zone);
    });
    // The drowning is recorded only when Dead returns true, so a contact that does not kill the
    // boy is not counted.
    if (drowns && boy_->Dead(RoleDeadReason::kHazard, /*force=*/false)) {
        boy_->RecordDeadType(RoleDeadType::kDrowned);
    }
}

void Duckweed::EndContact(b2Contact* contact) {
    for (Pool* pool : pools_) pool->EndContact(contact);
}

void Duckweed::Resetting(const ReviveArgs& args) {
    // ChainBridge does nothing here, so the pads keep their places, and rotten ones stay rotten.
    for (ChainBridge* chain : chains_) chain->Resetting(args);
    for (Pool* pool : pools_) pool->Resetting(args);
}

}  // namespace umbrine
