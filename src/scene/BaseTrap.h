#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "foundation/Identify.h"
#include "scene/MapObject.h"
#include "scene/physics/Bodies.h"
#include "scene/revive/ReviveArgs.h"

namespace umbrine {

class Armature;
class BaseScene;
class BoyRole;
class Button;
class DogHuang;
class NPhysicsSprite;
class PlanconLadder;
class Sprite;
class SquareBox;

/// The base of every trap, puzzle and mechanism.
///
/// Its stage makes it (`BaseScene::AddTrap` or `PlaceTrap`), calls its `Configure`, steps it and
/// hands it the contacts. The revive controller finds it by name and resets or breaks it. Contact
/// operations run inside the physics step, so they change bodies only through
/// `BaseScene::CacheFunction`.
class BaseTrap : public Node {
public:
    /// Comes before `Configure`. There is no dog in the last two chapters.
    void SetOwners(BaseScene* scene, BoyRole* boy, DogHuang* dog);
    /// Gives the name by which checkpoints list the trap.
    void Register(const std::string& name) { setName(name); }

    /// Restores the trap to its state at a checkpoint.
    virtual void Resetting(const ReviveArgs& args) = 0;
    /// Puts the trap into its solved or broken end state.
    virtual void Breaking(const ReviveArgs&) {}
    virtual void Listening(float /*dt*/) {}

    virtual void BeginContact(b2Contact*) {}
    virtual void EndContact(b2Contact*) {}
    virtual void PreSolve(b2Contact*, const b2Manifold*) {}
    virtual void PostSolve(b2Contact*, const b2ContactImpulse*) {}

    bool IsTrapEnable() const { return enabled_; }
    void SetTrapEnable(bool enabled) { enabled_ = enabled; }
    /// A checkpoint is not saved while a trap of its "fileStrike" list is unsolved.
    bool IsSolved() const { return solved_; }

    /// The trap's main sound.
    const std::string& GetEffectName() const { return effectName_; }
    void SetEffectName(std::string name) { effectName_ = std::move(name); }
    float GetEffectValume() const { return effectVolume_; }
    void SetEffectValume(float volume) { effectVolume_ = volume; }
    /// Takes both from the keys "effect" and "volume".
    void ConfigureEffect(const MapObject& object);

protected:
    /// A mechanism that knows this trap's scene, boy and dog; not yet configured or added.
    template <class Mechanism>
    Mechanism* MakeMechanism() {
        Mechanism* mechanism = make<Mechanism>();
        mechanism->SetOwners(scene_, boy_, dog_);
        return mechanism;
    }

    /// Makes a mechanism, passes the arguments to its `Configure` and adds it to this trap.
    template <class Mechanism, class... Args>
    Mechanism* AddMechanism(Args&&... args) {
        Mechanism* mechanism = MakeMechanism<Mechanism>();
        mechanism->Configure(std::forward<Args>(args)...);
        addChild(mechanism);
        return mechanism;
    }

    static Vec2 GetPositionFromTileMap(const MapObject& object) { return object.center(); }

    /// A body at the object's centre, with the shape that its "shape_name" names.
    b2Body* CreateShapeBody(const MapObject& object, b2BodyType type);
    /// A sprite that follows the body, for the caller to add. Without a frame name it shows
    /// nothing.
    NPhysicsSprite* MakeBodySprite(b2Body* body, const std::string& frameName = {});
    /// The same, added to this trap.
    NPhysicsSprite* AddBodySprite(b2Body* body, const std::string& frameName, int z = 0);
    /// Makes a box of the body, shown as "sprite_filename", and saves its place for resets. The
    /// caller adds it. See `SquareBox::setB2Body` for `keepFilter`.
    SquareBox* MakeBox(const MapObject& object, b2Body* body, bool pushable,
                       bool keepFilter = false);
    /// A pushable one of the object's own shape, with the push sound "effect" at "volume".
    SquareBox* CreateShapeBox(const MapObject& object, b2BodyType type = b2_dynamicBody);
    /// A sensor over the object that stops nothing: a place that the trap wants to know is touched.
    b2Body* CreateMarker(const MapObject& object,
                         UniquenessIdentify identify = UniquenessIdentify::kNone);
    /// Adds a climbable ladder without a picture to this trap.
    PlanconLadder* AddLadder(const MapObject& object);
    /// Shows an armature of the common effects and lets its dust fall. Null is ignored.
    static void PlayFallingDust(Armature* dust);

    // The object's armature ("animation_name") at its centre.

    /// Added to the trap, just behind it.
    Armature* CreateAnimation(const MapObject& object);
    /// Added to the trap at "layerindex", scaled and turned.
    Armature* CreateAnimationForLight(const MapObject& object);
    /// Added to the scene at "localIndex".
    Armature* CreateArmature(const MapObject& object);

    /// A static box over the object, of the kind `kTrapSensor`, with its transform saved.
    virtual b2Body* OnlyCreateBodyFromTileMap(const MapObject& object, float density, bool sensor,
                                              bool boyPasses, bool boxPasses, bool dogPasses,
                                              bool roadPasses);
    /// The sprite "sprite_filename" at the object's centre. The caller adds it.
    virtual Sprite* CreateGreenLight(const MapObject& object);
    /// The object's treasure button, for the caller to add and place; null if it is already got.
    virtual Button* CreateMyTreasure(const MapObject& object);

    BaseScene* scene_ = nullptr;
    BoyRole* boy_ = nullptr;
    DogHuang* dog_ = nullptr;
    bool solved_ = false;

private:
    bool enabled_ = true;
    std::string effectName_;
    float effectVolume_ = 1.f;
};

}  // namespace umbrine
