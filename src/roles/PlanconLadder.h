#pragma once

#include <box2d/b2_math.h>

#include <string>
#include <utility>

#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {

class BoyRole;

/// A zone in which the boy can climb. It never pushes him; the climbing itself is his.
class PlanconLadder : public NPhysicsSprite {
public:
    enum class Ladder_Climb_Able { kClimbable = 0, kLocked = 1 };

    /// A map object's "type": the way he faces on the ladder, and whether he can climb off its
    /// top. Other numbers act as `kEitherWay`.
    enum class Ladder_Type {
        kEitherWay = 0,
        kFacingRight = 1,
        kFacingLeft = 2,
        kFacingRightDeadEnd = 3,
        kFacingLeftDeadEnd = 4,
        kEitherWayDeadEnd = 5,
    };

    enum class Facing { kRight = 1, kLeft = 2, kUnchanged = 3 };

    explicit PlanconLadder(Ladder_Climb_Able climbAble = Ladder_Climb_Able::kClimbable)
        : climbAble_(climbAble) {}

    static PlanconLadder* create(Ladder_Climb_Able climbAble);
    static PlanconLadder* createWithTexture(Texture* texture, Ladder_Climb_Able climbAble);
    static PlanconLadder* createWithSpriteFrameName(const std::string& frame,
                                                    Ladder_Climb_Able climbAble);

    /// Makes the body a ladder, which only the boy meets.
    void setB2Body(b2Body* body) override;
    void InitParam(Size sizeInPixels, Ladder_Type type);

    // In metres.
    b2Vec2 GetCenterPoint() const;
    b2Vec2 GetRightToppestPoint() const { return GetCenterPoint() + 0.5f * size_; }
    b2Vec2 GetLeftLowwestPoint() const { return GetCenterPoint() - 0.5f * size_; }

    Facing GetFacing() const { return facing_; }
    bool CanClimbOffTop() const { return climbOffTop_; }
    bool GetClimbAble() const { return climbAble_ == Ladder_Climb_Able::kClimbable; }
    void SetClimbAble(Ladder_Climb_Able climbAble) { climbAble_ = climbAble; }
    BoyRole* GetClimber() const { return climber_; }
    void SetClimber(BoyRole* boy) { climber_ = boy; }

    /// The sound that he makes on it now and then.
    const std::string& GetEffectName() const { return sound_; }
    void SetEffectName(std::string name) { sound_ = std::move(name); }
    float GetEffectValume() const { return soundVolume_; }
    void SetEffectValume(float volume) { soundVolume_ = volume; }

private:
    BoyRole* climber_ = nullptr;
    b2Vec2 size_{0.f, 0.f};
    Facing facing_ = Facing::kUnchanged;
    bool climbOffTop_ = true;
    Ladder_Climb_Able climbAble_;
    std::string sound_;
    float soundVolume_ = 1.f;
};

}  // namespace umbrine
