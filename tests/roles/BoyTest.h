#pragma once

#include "roles/boy/BoyRoleAnim.h"
#include "support/StageTest.h"

namespace umbrine {

/// The boy starts facing right, on a floor that ends at `kEdge`. Heights count from that floor.
class BoyTest : public StageTest {
protected:
    static constexpr float kEdge = 600.f;
    static constexpr float kFar = 3000.f;

    BoyTest() { NewMap(); }

    /// Also ends a stage that is running.
    void NewMap(float floorEnd = kEdge) {
        Run();
        map_ = {};
        map_.Add("role", "role", {}).Add("role", "dog", {});
        map_.AddCheckpoint(1, OnFloor(0.f, 2 * kStartX), {kStartX, kFloorY});
        AddFloor(0.f, floorEnd, 0.f);
    }

    void AddFloor(float left, float right, float height, const ValueMap& keys = {}) {
        constexpr float kDepth = 600.f;
        map_.AddRoad({left, kFloorY + height - kDepth, right - left, kDepth}, keys);
    }

    BoyRoleState& state() const { return boy().GetState(); }
    std::string_view movement() const { return boy().GetAnimation().GetCurrentMovement(); }
    float x() const { return boy().getPositionX(); }
    float height() const { return boy().getPositionY() - BoyRole::kHalfHeight - kFloorY; }
    bool IsDead() const { return boy().GetDeadReason() != RoleDeadReason::kNone; }
    bool StandsAt(float level) const {
        return state().IsOnGround() && state().HasFreeHands() && boy().IsEnableTouch() &&
               std::abs(height() - level) < 3.f;
    }
    bool ComesToStandAt(float level) const {
        return StepUntil([&] { return StandsAt(level); }, 3.f);
    }

    void Press(PadKey key, int frames = 1) const {
        Hold(key);
        Step(frames);
        Release(key);
        Step();
    }

    /// Holds a key until `done`, and says whether that came.
    bool HoldUntil(PadKey key, const std::function<bool()>& done, float seconds = 10.f) const {
        Hold(key);
        const bool came = StepUntil(done, seconds);
        Release(key);
        Step();
        return came;
    }

    /// Runs right as far as that, or as far as he gets.
    void RunTo(float goal) const {
        HoldUntil(
            PadKey::kRight, [&] { return x() >= goal; }, 4.f);
    }

    void RunAndJumpAt(float takeOff) const {
        Hold(PadKey::kRight);
        StepUntil([&] { return x() >= takeOff; });
        Press(PadKey::kJump);
        Release(PadKey::kRight);
    }
};

}  // namespace umbrine
