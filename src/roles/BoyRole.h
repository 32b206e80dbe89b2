#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameIds.h"
#include "foundation/Identify.h"
#include "roles/RoleStates.h"
#include "roles/boy/BoyRoleState.h"
#include "roles/boy/ClimbAnswer.h"
#include "scene/controls/ScreenHandler.h"
#include "scene/physics/Box2dWorld.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {

class ArmaturePool;
class Armature;
class BaseRayCastCallback;
class BaseScene;
class BoyRoleAnim;
class BoyRoleInteraction;
class CallDogArea;
class CBTween;
class DogHuang;
class ObjectGroup;
class PlanconLadder;
class Reviver;
class SquareBox;

/// The player's character. Control messages move him, contacts and rays tell him where he stands,
/// and an armature draws him. Each of his concerns has a file of its own in roles/boy/.
class BoyRole : public NPhysicsSprite, public ScreenHandler {
public:
    /// What walking does to the box he holds.
    enum class DealBoxState { kNone = 0, kPushing = 1, kPulling = 2 };

    /// His body, in pixels. His position is its centre.
    static constexpr float kWidth = 32.f;
    static constexpr float kHeight = 100.f;
    static constexpr float kHalfWidth = kWidth / 2;
    static constexpr float kHalfHeight = kHeight / 2;

    BoyRole();
    ~BoyRole() override;

    // Set-up, in the order of the stage scene's calls.
    static BoyRole* create() { return make<BoyRole>(); }
    bool init() override;
    void setB2Body(b2Body* body) override;
    void setB2World(Box2dWorld* world) override;
    void SetScene(BaseScene* scene) { scene_ = scene; }
    /// Makes the foot dust and, in the chapters with the dog, the button that calls it.
    void SetFinished(GameStageId stage);
    void SetTouchListner(Node* node);
    void SetDog(DogHuang* dog) { dog_ = dog; }
    /// Makes the areas in which the dog can be called; call it after `SetDog`.
    void ConfigureDogCall(const ObjectGroup& group);
    void SetReviver(Reviver* reviver) { reviver_ = reviver; }

    /// The sign turns him. While he holds a box he keeps looking at it, and only his heading turns.
    void setScaleX(float scale) override;
    using NPhysicsSprite::setScale;
    void setScale(float scale) override;

    /// His update, once a frame after the physics steps.
    void RefreshState(float dt);
    BoyRoleState& GetState() { return state_; }
    const BoyRoleState& GetState() const { return state_; }
    BoyRoleAnim& GetAnimation() const { return *armature_; }
    /// While inactive (during the chapter's intro, and while dead) he senses and does nothing.
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    Rect getRect() const;

    // Control.
    void LeftScreen(const _Message& message) override;
    void RightScreen(const _Message& message) override;
    /// Taking control away also stops him.
    void SetControl(bool control);
    void EnableControl(bool control) { state_.SetCanControl(control); }
    bool IsControl() const { return state_.CanControl(); }
    void SetControlDisenableWhenAlterScene();
    /// Whether he is free to take control messages: not in a climb, a landing or his death.
    bool IsEnableTouch() const;
    /// Stops him if he is on the ground, and answers whether he is.
    bool StopMoving();

    // Contacts, handed on by the stage scene.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold);
    void BeginContact(b2Contact* contact);
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse);
    void EndContact(b2Contact* contact);

    // Death.
    /// Asks for his death, which his next update carries out. Refused when he is dying already
    /// and, without `force`, while he climbs over a ledge.
    bool Dead(RoleDeadReason reason, bool force);
    RoleDeadReason GetDeadReason() const { return deadReason_; }
    /// Counts a death of that kind at the checkpoint, and tells the scene.
    void RecordDeadType(RoleDeadType type);
    /// The kind of the death last counted; `kNone` before the first.
    RoleDeadType GetLastDeadType() const { return lastDeadType_; }
    void ReviverStart();
    void ReviverDown();

    // Boxes and ladders.
    SquareBox* GetHeldBox() const { return heldBox_; }
    DealBoxState GetDealBoxState() const { return dealBoxState_; }
    /// Lets go of his box after the physics step.
    void ReleaseCurrentBox();
    void MusicEffectPushStoneBox(bool on);
    bool IsInsideLadder() const { return !ladders_.empty(); }
    /// The first of the ladders that he overlaps, or null.
    PlanconLadder* GetPlanconLadder() const;

    // The dog.
    DogHuang* GetDog() const { return dog_; }
    /// Null in a chapter without call areas.
    CallDogArea* GetCallDogArea() const { return callDogArea_.get(); }
    void SetCallEnable(int id, bool enable);
    /// The call area in which he last tapped.
    const Rect& GetCallRect() const { return callRect_; }
    bool IsDogArrivedCallRectRegoin() const;
    /// The player tapped him: he whistles for the dog.
    void onInteractionClicked();

private:
    // The armature's events end landings, start climbs down and start the revive.
    friend class BoyRoleAnim;

    using Side = RoleDirectionState;

    // BoyRole.cpp
    bool InitAminition();
    void InitRealBody();
    void CreateFootDust();
    void NotifyControlleds();
    void DeleteJoints();
    /// Destroys the joint, if there is one, and forgets it.
    template <class Joint>
    void DestroyJoint(Joint*& joint) {
        if (joint) getB2World()->DestroyJoint(std::exchange(joint, nullptr));
    }
    void Face(Side side);
    void FaceAsDrawn();
    bool HoldsBox() const { return heldBox_ != nullptr && state_.IsHoldingBox(); }
    /// The point that lies `ahead` pixels in his heading and `up` pixels above his centre.
    Vec2 PointAhead(float ahead, float up) const;
    bool IsCurrent(std::string_view movement) const;
    bool IsCurrentStand() const;
    bool IsCurrentOnSlop() const;
    bool IsCurrentRun() const;
    bool IsCurrentLanding() const;
    bool IsCurrentUninterruptible() const;
    void ShowStand();
    void ForceStand();
    void StopAnimationAndStand();

    // BoyRoleGestures.cpp. A handler that answers says whether it did anything.
    void LeftScreenSlide(const _Message& message);
    void LeftScreenDirection(float degrees);
    void RightScreenSlide(const _Message& message);
    void RightScreenDirection(float degrees);
    void RoleLSRelease();
    void RoleLSSlideUp();
    bool RoleLSSlideDown();
    void RoleRSPress();
    void RoleRSRelease();
    bool RoleRSSlideUp();
    bool RoleRSSlideDown();
    void RoleRSJumpTo(Side side, const _Message& message);
    void FreeGrabbedBox();

    // BoyRoleWalking.cpp
    void RoleMoveTo(Side side);
    void MoveTo(Side side);
    void MoveWithBox();
    void StopMoving(b2Body* body);
    void StopMoveingX();
    b2Vec2 GetHImpulse(b2Body* body, b2Vec2 direction, float extraMass) const;
    void PlayFootDust();
    bool Jumping();
    void BiasJumpTo(Side side);
    void JumpTo(Side side);
    void Leap(Side side, b2Vec2 direction, float extraRise);
    b2Vec2 GetVImpulse() const;
    void EnableJumpingCD();

    // BoyRoleSenses.cpp
    void FootRayCounting();
    void FreshRoadNormalWillEntrance(float dt);
    b2Vec2 DirectionAlong(b2Vec2 normal) const;
    void RotateMoveDirect(b2Vec2 normal);
    void SideRayCounting();
    void SetRoleDirectBlock();
    bool HasGroundToJumpFrom();
    b2Vec2 GetAlterToJPAnimationSpeedOffset();
    void FixFootRefrence();
    void FixFootRefrenceRoleStand();

    // BoyRoleBoxes.cpp
    struct BoxHit {
        b2Body* body;
        b2Vec2 point;
    };
    std::optional<BoxHit> ProbeBox();
    bool CheckSquareBox();
    bool GrabSquareBox(b2Body* body, b2Vec2 hitPoint);
    bool CanReach(const SquareBox& box) const;
    b2Joint* CreateBoxJoint(const SquareBox& box, b2Vec2 hitPoint, float reach);
    bool FreeSquareBox();
    void MoveBoxAction(Side side);
    void FreshPushPullBoxState(Side side);
    void StopPushPullAnimateOther();
    void CheckingBreak();
    void CheckingBreakGrabJoint();
    void CheckPrecipice();
    void CheckingBox_Version1();
    void FixGrabBoxPosition(SquareBox* box, b2Vec2 hitPoint);
    void ReleaseGrabBoxState();
    void SafeDeleteGrabBoxJoint();
    void ResettingCurrentBoxFixGrabState();
    void SafeReleaseBoxRelavJointsOnlyFree();

    // BoyRoleLedges.cpp
    bool CanGrabPrecipice() const;
    bool GrabPrecipice_Version2();
    void HangFrom(b2Body* ledge);
    void FreePrecipice(RoleHandState hand);
    void ReleaseCurrentPrecipice();
    ClimbAnswer ClimbingUp_Version1();
    ClimbAnswer ClimbUpOnto(const BaseRayCastCallback& top);
    ClimbAnswer ClimbingDown_Version1();
    ClimbAnswer ClimbDownOnto(const BaseRayCastCallback& floor);
    ClimbAnswer ClimbDownIntoHang(Vec2 hangPoint);
    /// Lets go of whatever he holds, and gives his hands the climb's state.
    void LeaveForClimb(RoleHandState hand);
    void LoadClimb(RoleActionState action, b2Vec2 target, b2Body* platform);
    void StartClimb();
    b2Vec2 StandingPointOn(b2Vec2 surface, b2Vec2 normal) const;
    float GetBodyShifUpper(b2Vec2 normal) const;
    void TweenActionLogic();
    void FinishClimbDown();
    void FinishClimbUp();

    // BoyRoleLadders.cpp
    void AddingLadder(b2Fixture* fixture);
    void RemoveLadder();
    bool GrabLadder_Version1();
    void TakeHoldOf(PlanconLadder& ladder, float liftMetres);
    bool ClimbLadder_Version1(float step, bool up);
    void ReachLadderTop(const PlanconLadder& ladder);
    void FreeLadder_Version1(RoleHandState hand, bool clearClimber);
    void DelayToNextFrameDeleteLadderJoint();
    bool IsInFreeJump() const;
    bool IsStandingFree() const;
    bool RoleLSLadderUp();
    bool RoleLSLadderDown();
    bool RoleLSLadderJump(Side side, const _Message& message);
    void RoleRSLadderUp();
    void RoleRSLadderDown();
    void RoleRSReleaseLadder(const _Message& message);
    void MusicEffectClimbLadder();

    // BoyRoleContacts.cpp
    void TryLanding(b2Contact* contact, b2Fixture* ground);
    void Land(b2Fixture* ground, RoleStandState stand);
    void CheckCrush(b2Contact* contact, const b2ContactImpulse& impulse);
    void AddingFixture(b2Fixture* fixture);
    void RemoveFixture(b2Fixture* fixture);

    // BoyRoleDeath.cpp
    void DieCrushed(RoleDeadReason reason);
    void TweenDownCheckingDead();
    void DealDead();

    // BoyRoleDogCall.cpp
    void CreateInteraction();
    bool CallDog();
    void FinishDogTutorial();
    std::optional<float> MusicEffectWhistle();
    /// Waves of sound at his lips, so that a whistle shows even when the dog has no way to answer.
    void ShowWhistle();

    BaseScene* scene_ = nullptr;
    Reviver* reviver_ = nullptr;
    DogHuang* dog_ = nullptr;
    BoyRoleAnim* armature_ = nullptr;
    BoyRoleState state_{*this};
    std::unique_ptr<CBTween> tween_;
    bool active_ = true;
    RoleDeadReason deadReason_ = RoleDeadReason::kNone;
    RoleDeadType lastDeadType_ = RoleDeadType::kNone;

    b2Vec2 contactPoint_{0.f, 0.f};  ///< Where his foot last touched something, in metres.
    float footRadius_ = 0.4f;        ///< Metres.
    bool landed_ = false;            ///< He has landed on something since his last update.
    bool canJumpAgain_ = true;
    std::unique_ptr<ArmaturePool> footDust_;
    int stepsSinceDust_ = 0;

    b2Joint* hangJoint_ = nullptr;

    SquareBox* heldBox_ = nullptr;
    b2Joint* grabJoint_ = nullptr;
    SquareBox* leaningBox_ = nullptr;
    b2Joint* leaningJoint_ = nullptr;
    DealBoxState dealBoxState_ = DealBoxState::kNone;
    bool boxSoundAllowed_ = true;

    std::vector<PlanconLadder*> ladders_;  ///< The ladders he overlaps, newest last.
    b2Body* ladderPartner_ = nullptr;      ///< The fixed end of the ladder joint.
    b2MouseJoint* ladderJoint_ = nullptr;
    int stepsSinceLadderSound_ = 0;

    std::unique_ptr<CallDogArea> callDogArea_;
    BoyRoleInteraction* tapButton_ = nullptr;
    Rect callRect_;
    std::string lastWhistle_;
    Armature* whistleWaves_ = nullptr;
};

}  // namespace umbrine
