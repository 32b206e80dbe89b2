#pragma once

#include <box2d/b2_math.h>

#include <string>
#include <utility>
#include <vector>

#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {

class Armature;
class BoyRole;
class MapObject;

/// A box that the boy can grab, push and pull. The joints and forces are his; the box knows how it
/// likes to be pushed, what is in its way, and what it sounds like.
class SquareBox : public NPhysicsSprite {
public:
    /// Made from a map object's "type": every value but 1 is pushable.
    enum class Box_Push_Able { kPushable = 0, kFixed = 1 };
    enum class BlockedSide { kNone = 0, kLeft = 1, kRight = 2 };

    explicit SquareBox(Box_Push_Able pushAble = Box_Push_Able::kPushable)
        : pushable_(pushAble != Box_Push_Able::kFixed) {}

    static SquareBox* create(Box_Push_Able pushAble);
    static SquareBox* createWithTexture(Texture* texture, Box_Push_Able pushAble);
    static SquareBox* createWithSpriteFrameName(const std::string& frame, Box_Push_Able pushAble);

    using NPhysicsSprite::setB2Body;
    /// Makes the body a box. Unless `keepFilter`, it also gets a box's filter and friction.
    virtual void setB2Body(b2Body* body, bool keepFilter);
    /// Back to where it was placed. It keeps its velocity.
    virtual void Resetting();

    void Grabbing(BoyRole* boy) { holder_ = boy; }
    void Freeing();
    bool IsBoxBePushed() const { return holder_ != nullptr; }
    /// The holder calls it every frame.
    void Listening(float dt);

    bool GetPushable() const { return pushable_; }
    /// A box that is made unpushable also becomes a wall to the boy.
    void SetPushable(bool pushable);
    /// Whether the boy's side rays take the box for a wall.
    void SetRaycastBlock(bool blocks);

    BlockedSide GetBlockedSide() const { return blockedSide_; }
    void SetBlockedSide(BlockedSide side) { blockedSide_ = side; }
    /// While set, the box does not look for blockers and the boy cannot move it at all.
    bool GetIsSetBlockCustom() const { return customBlock_; }
    void SetIsSetBlockCustom(bool custom) { customBlock_ = custom; }
    /// Whether it can be grabbed only while at rest.
    bool IsFilterKinetic() const { return grabOnlyAtRest_; }
    void SetIsFilterKinetic(bool onlyAtRest) { grabOnlyAtRest_ = onlyAtRest; }
    /// Degrees by which his grip may be steeper than usual before it breaks.
    float GetBreakBoxAngleOffset() const { return breakAngleOffset_; }
    void SetBreakBoxAngleOffset(float degrees) { breakAngleOffset_ = degrees; }
    /// Pixels a second that are added to his pushing speed.
    float GetPushBoxPowerOffset() const { return pushPowerOffset_; }
    void SetPushBoxPowerOffset(float speed) { pushPowerOffset_ = speed; }
    /// Whether the box is driven along its own ground and drags the boy, not the other way round.
    bool IsUseNewPowerApplyPlan() const { return newPowerPlan_; }
    void SetUseNewPowerApplyPlan(bool use) { newPowerPlan_ = use; }
    /// The direction along the ground under the box in which its holder is heading.
    b2Vec2 GetMoveDirect() const { return moveDirection_; }

    /// Set while the boy leans on the box at the right distance.
    bool GetGrabBoxSpaceState() const { return grabSpaceFixed_; }
    void FixGrabBoxSpace() { grabSpaceFixed_ = true; }
    void SetFixGrabBoxSpaceFalse() { grabSpaceFixed_ = false; }

    /// The sound that loops while it is pushed or pulled.
    const std::string& GetEffectName() const { return pushSound_; }
    void SetEffectName(std::string name) { pushSound_ = std::move(name); }
    float GetEffectValume() const { return pushSoundVolume_; }
    void SetEffectValume(float volume) { pushSoundVolume_ = volume; }
    /// Takes both from the keys "effect_name" and "effect_volum".
    void ConfigurePushSound(const MapObject& object);
    void AddDropEffect(std::string name) { landingSounds_.push_back(std::move(name)); }
    /// Adds the object's "dropEffect0", "dropEffect1" and so on, up to the first that it lacks.
    void AddDropEffects(const MapObject& object);
    /// One of the landing sounds at random; empty if there is none.
    std::string GetDropEffect() const;

    void CreateDust(Node* parent);
    /// Raises dust on both sides; the offsets count from the middles of the box's two halves.
    void PlayDropDust(Vec2 leftOffset, Vec2 rightOffset);

private:
    void CollideBlockCount();
    void CountMoveDirect();

    BoyRole* holder_ = nullptr;
    BlockedSide blockedSide_ = BlockedSide::kNone;
    Weak<Armature> leftDust_;
    Weak<Armature> rightDust_;
    bool pushable_;
    bool grabSpaceFixed_ = false;
    std::string pushSound_;
    float pushSoundVolume_ = 1.f;
    bool customBlock_ = false;
    bool grabOnlyAtRest_ = true;
    float breakAngleOffset_ = 0.f;
    float pushPowerOffset_ = 0.f;
    b2Vec2 moveDirection_{1.f, 0.f};
    bool newPowerPlan_ = false;
    std::vector<std::string> landingSounds_;
};

}  // namespace umbrine
