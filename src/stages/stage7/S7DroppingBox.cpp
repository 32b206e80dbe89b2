/*
 * Holds a box in the air as a static body and turns it dynamic after a counted delay.
 * EnableStoneDropping arms the count, Listening advances it by one per call whatever the frame
 * time, and Resetting returns box and count to the start.
 */
#include "stages/stage7/S7DroppingBox.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/SquareBox.h"

namespace umbrine {
namespace {

constexpr float kBreakAngleOffsetDegrees = 5.f;
constexpr const char* kLandingSound = "sound/Sstld01";

}  // namespace

void S7DroppingBox::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "box1") CreateBox(object);
    }
}

void S7DroppingBox::CreateBox(const MapObject& object) {
    box_ = MakeBox(object, CreateShapeBody(object, b2_staticBody),
                   object.GetInt("type") != static_cast<int>(SquareBox::Box_Push_Able::kFixed));
    addChild(box_, kBoxZ);
    box_->SetEffectName(object.GetString("effect"));
    box_->SetEffectValume(object.GetFloat("volume"));
    box_->SetBreakBoxAngleOffset(kBreakAngleOffsetDegrees);
    // A "drop" of 1.5 gives 90 frames; as the count has to exceed it, the box falls on the 91st
    // armed call.
    dropDelayFrames_ = object.GetFloat("drop") * kFramesPerDropUnit;
}

void S7DroppingBox::Listening(float) {
    // The body type tells whether the box still hangs, so a falling box isn't counted again.
    if (!armed_ || !box_ || box_->getB2Body()->GetType() != b2_staticBody) return;
    if (++framesCounted_ > dropDelayFrames_) {
        SetBodyType(box_->getB2Body(), b2_dynamicBody);
        box_->getB2Body()->SetAwake(true);
        armed_ = false;
    }
}

void S7DroppingBox::BeginContact(b2Contact* contact) {
    // The first contact of any kind plays the sound; later ones stay silent until Resetting.
    if (landingHeard_ || !box_ || !IsContainBody(contact, box_->getB2Body())) return;
    Audio3D::play2d(kLandingSound);
    landingHeard_ = true;
}

void S7DroppingBox::Resetting(const ReviveArgs&) {
    framesCounted_ = 0.f;
    if (box_) {
        SetBodyType(box_->getB2Body(), b2_staticBody);
        box_->Resetting();
    }
    armed_ = false;
    landingHeard_ = false;
}

}  // namespace umbrine
