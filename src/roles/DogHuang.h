#pragma once

#include <memory>

#include "roles/Character.h"
#include "roles/dog/DijkstraMap.h"
#include "roles/dog/DogHuangState.h"
#include "roles/dog/DogMaster.h"

class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

namespace umbrine {

class BoyRole;
class BTween;
class DogHuangAnim;

/// The boy's dog. It runs after him inside its areas, crosses from one to the next by the doors of
/// its map, and sits where he calls it. Each of its concerns has a file of its own in roles/dog/.
class DogHuang : public Character {
public:
    DogHuang();
    ~DogHuang() override;

    // Set-up, in the order of the stage scene's calls.
    static DogHuang* create() { return make<DogHuang>(); }
    void setB2Body(b2Body* body) override;
    void setB2World(Box2dWorld* world) override;
    void SetHost(BoyRole* boy);
    void Configure(const ObjectGroup& group) { map_.Configure(group); }
    /// False when its armature cannot be made, and the stage must do without it.
    bool SetInitFinish();

    /// Its update, once a frame after the physics steps.
    void RefreshState(float dt);

    // Contacts, handed on by the stage scene.
    void BeginContact(b2Contact* contact);
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold);
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse);

    // Commands.
    /// A locked dog runs to the call point and sits there until it is unlocked.
    void SetLockFollow(bool locked);
    bool IsLockFollow() const { return lockFollow_; }
    void StopRushing() { state_.rushing = false; }
    /// Sends it to where the node is now (`fixed`), or after the node if that is far off. Ignored
    /// while it is rushing or locked. True when it decides to stay where it is.
    bool RefreshMaster(Node* node, bool fixed);
    void EnablePath(int id) { map_.EnablePath(id); }
    void DisablePath(int id) { map_.DisablePath(id); }
    /// Only a standing dog howls.
    void StartHowlAnimation();

    // Death.
    void Dead();
    /// Comes before the revive places it.
    void Reviving();
    void ReviverDown();
    bool GetLife() const { return state_.alive; }
    void SetLife(bool alive) { state_.alive = alive; }
    bool GlobalFilter() const { return !state_.alive; }

    DogAction GetAction() const { return action_; }
    void SetAction(DogAction action) { action_ = action; }
    bool CanCurrentActionBreak() const { return action_ != DogAction::kJumping; }
    bool IsSitDown() const { return state_.seated; }
    bool IsLand() const { return !state_.inAir; }
    bool IsPlayRandAnimation() const { return state_.playsIdleAnimation; }
    void SetPlayRandAnimation(bool playing) { state_.playsIdleAnimation = playing; }
    Orientation GetOrientationState() const { return state_.orientation; }
    void SetOrientationState(Orientation orientation) { state_.orientation = orientation; }
    Direction GetDirectionState() const { return state_.direction; }
    void SetDirectionState(Direction direction) { state_.direction = direction; }
    DogHuangAnim& GetAnimation() const { return *animation_; }
    /// Null while it is in none.
    const AreaInfo* GetArea() const { return area_; }

    bool IsInVisibleView() const;
    Rect getRect() const { return GetRect(getPosition()); }
    /// The dog's own square, about any point.
    static Rect GetRect(Vec2 centre) { return Rect::around(centre, kSize); }

    /// Mirroring keeps its tilt on a slope.
    using Character::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;

    /// Goes back to the state at process start: all dogs share the count between path searches.
    static void ResetSharedState() { framesSinceSearch_ = 0; }

private:
    static constexpr Size kSize{30.f, 30.f};

    // Looks and senses.
    bool InitAnimation();
    void InitDestination();
    void RefreshAnimation();
    void PlayIdleAnimation();
    void FootRayCounting();
    void Synchronization();
    void FreshOrientation();
    void FreshAngle(b2Contact* contact);
    void FixAngle();
    bool DisableWhilePulled(b2Contact* contact) const;
    /// What the camera shows, with a margin for the dog's own size.
    static Rect VisibleView();

    // Following.
    void TurnBackToHost();
    void RefreshAction();
    void FollowOutsideAreas();
    void FollowInsideArea();
    void FollowPath();
    void RefreshPath();
    void PathOptimize();
    void RunTowards(Vec2 target, bool faceTarget);
    bool IsNearTarget(Vec2 target, bool faceTarget);
    bool Moveing();
    void Stopping();

    // Crossing. Each way answers whether it took place.
    bool Cross(const DJSNode& from, const DJSNode& to);
    bool DoorToDoorSkip(Vec2 from, Vec2 to);
    bool DoorToDoorJump(Vec2 from, Vec2 to);
    /// Loads the tween with the way onto a ledge, and gives the point where that begins.
    Vec2 PreparePullUp(Vec2 from, Vec2 ledge);
    Vec2 GetPrecisePoint(Vec2 point) const;
    void RefreshSyncState();
    void SynchronizationBodySprite(bool releaseLocks);
    void TweenActionLogic();
    void AbandonCrossing();

    BoyRole* host_ = nullptr;
    DogHuangAnim* animation_ = nullptr;
    std::unique_ptr<BTween> tween_;
    DogHuangState state_;
    DogAction action_ = DogAction::kLanded;
    int idleFrames_ = 0;

    DijkstraMap map_;
    const AreaInfo* area_ = nullptr;
    const AreaInfo* masterArea_ = nullptr;
    NodePath path_;
    DogMaster master_;
    bool lockFollow_ = false;
    static inline int framesSinceSearch_ = 0;
};

}  // namespace umbrine
