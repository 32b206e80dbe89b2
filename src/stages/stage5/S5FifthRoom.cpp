/*
 * Turns a room whose box rides in a platform's groove until it is pushed out. Configure builds the
 * parts and keeps the platform's start; FlipRooms mirrors the plate, the platform and, while it is
 * in the groove, the box. EndContact detects the push-out and sets the platform off, and Resetting
 * turns the room back before it resets the parts.
 */
#include "stages/stage5/S5FifthRoom.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

// The gate is the cover the fourth room registers under 4. The lever has the same number without a
// clash, as levers and covers are registered by separate calls.
enum GroupButtonId { kGateId = 4, kSwitchId = 4 };
constexpr const char* kPlatformSound = "sound/5Sszyd01";
constexpr const char* kReleaseSound = "sound/5Sjgqd01";
constexpr int kGrooveCorners = 5;

}  // namespace

void S5FifthRoom::Configure(const ObjectGroup& group) {
    ConfigureMiddleFlip(group);
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (BuildLeverAndCovers(object)) continue;
        if (name == "box1") {
            box_ = CreateBox1(object, SquareBox::Box_Push_Able{object.GetInt("type")});
        } else if (name == "plat1") {
            plat1_ = CreatePlat(object);
        } else if (name == "padel1") {
            platform_ = CreatePadel(object);
            platform_->SetEffectName(kPlatformSound);
            platformOrigin_ = RecordOf(platform_->GetBody()).resetPosition;
            platformAngle_ = RecordOf(platform_->GetBody()).resetAngle;
            platformType_ = platform_->GetType();
        } else if (name == "trigger") {
            trigger_ = CreateTrigger(object);
        }
    }
    NameLeverAndCovers(group);
    CreateDustPlay(group);
}

void S5FifthRoom::CreateOnoffSwitch() { CreateRoomLever(kSwitchId); }

void S5FifthRoom::FlipRooms(bool) {
    if (!IsGrooveOpened(kGateId)) return;
    // Mirroring destroys shapes, so Box2D ends the contact of box and groove. Without this flag
    // EndContact could take that for a push-out.
    flipping_ = true;
    flipped_ = !flipped_;
    if (plat1_) Mirror(plat1_);
    // Measured afresh because the platform may have travelled since it was made, while the plate
    // above uses its stored offset.
    MirrorFromHere(platform_->GetKinematic());
    if (!outOfGroove_) MirrorFromHere(box_);
    flipping_ = false;
    EndFlip();
}

bool S5FifthRoom::IsBoxAndGroove(b2Contact* contact) const {
    b2Body* platform = platform_->GetBody();
    if (!IsContainBody(contact, box_->getB2Body(), platform)) return false;
    const b2Fixture* groove = GetOtherFixture(contact, box_->getB2Body());
    // The shape type is checked before the cast below, which is valid for polygons alone. A
    // four-cornered part of the same platform is not the groove.
    if (groove->GetBody() != platform || groove->GetType() != b2Shape::e_polygon) return false;
    return static_cast<const b2PolygonShape*>(groove->GetShape())->m_count == kGrooveCorners;
}

void S5FifthRoom::EndContact(b2Contact* contact) {
    if (flipping_ || pushedOut_ || outOfGroove_ || !IsBoxAndGroove(contact)) return;
    // Losing contact is not enough, since the box may merely lift off: at x 470 it still counts as
    // in the groove, at 461 it is out.
    if (box_->getB2Body()->GetPosition().x > kGrooveLeftEdge) return;
    pushedOut_ = outOfGroove_ = true;
    // The platform now stands at its mirrored place, so it must set off downwards, with that place
    // as its new start.
    if (flipped_) {
        platform_->SetType(KinematicPingPong::Type::kDown);
        platform_->RefreshInitValue();
    }
    platform_->ForceForward();
    Audio3D::play2d(kReleaseSound, false, 1.f);
}

void S5FifthRoom::Listening(float dt) { platform_->Listening(dt); }

void S5FifthRoom::Resetting(const ReviveArgs& args) {
    solved_ = false;
    pushedOut_ = false;
    // Comes before the resets because FlipRooms mirrors from where the parts stand now; the resets
    // then have the last word on positions.
    if (flipped_) {
        FlipRooms(false);
        flipped_ = false;
    }
    box_->Resetting();
    switch_->Resetting(args);
    if (plat1_) plat1_->Resetting();
    // A push-out in the turned room made its own origin and direction; the room's are these.
    BodyRecord& platform = RecordOf(platform_->GetBody());
    platform.resetPosition = platformOrigin_;
    platform.resetAngle = platformAngle_;
    platform_->SetType(platformType_);
    platform_->Resetting(args);
    outOfGroove_ = false;
}

// Sets the lever to its finished state; the room is not turned, and the box and platform stay put.
void S5FifthRoom::Breaking(const ReviveArgs& args) {
    solved_ = true;
    switch_->Breaking(args);
}

}  // namespace umbrine
