#pragma once

#include "engine/scene/Node.h"

class b2Body;
class b2Contact;
#include "foundation/MessageDispatchManager.h"

namespace umbrine {

class Armature;
class BaseScene;
class BoyRole;
class ObjectGroup;
class ParticleSystem;

/// The pointing hand of the first chapter. It shows that a treasure can be tapped and, once the
/// spikes have killed the boy, that the dog can be called onto a plate.
class PlayCourse : public Node {
public:
    static PlayCourse* create() { return make<PlayCourse>(); }
    PlayCourse();
    bool init() override;

    // These two come before `Configure`.
    void SetBoyRole(BoyRole* boy) { boy_ = boy; }
    void SetBaseScene(BaseScene* scene) { scene_ = scene; }
    /// Makes triggers of the group's "dog", "trs" and "dogLearn" objects.
    void Configure(const ObjectGroup& group);

    virtual void BeginContact(b2Contact* contact);
    virtual void EndContact(b2Contact* contact);

    /// Whether the hand is tapping.
    bool IsAnimationLocked() const;
    /// Fixes the hand to the screen, or puts it back into the world.
    void SetCameraMask(bool ui);

private:
    static bool LoadResource();
    bool CreateHandAnimate();
    void PointAt(Vec2 position);
    void PlayHandActionForTreasure(const b2Body* trigger);
    void PlayHandActionForDogPedal();
    /// Shows the sparkle of a plate below the hand, or takes it away.
    void ParticleForDogPedal(bool show, Vec2 hand = {});
    void Hide();

    /// The payload points to a `Vec2` on the screen.
    void MessageReceiverUI(Message payload);
    void MessageReceiverOther(Message payload);
    void MessageStopAction();

    BoyRole* boy_ = nullptr;
    BaseScene* scene_ = nullptr;
    Armature* hand_ = nullptr;
    CameraFlag worldCamera_ = CameraFlag::kGame;
    Weak<ParticleSystem> pedalParticle_;
    int spikeDeaths_ = 0;
    MessageListeners messages_;
};

}  // namespace umbrine
