#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/physics/NPhysicsSprite.h"
#include "support/StageTest.h"

namespace umbrine {

/// One trap of the sixth chapter, made of the objects that a test adds, on a bare floor.
class StageSixTrapsTest : public StageTest {
protected:
    static constexpr const char* kFrame = "Glight.png";
    static constexpr const char* kParticles = "config/tanban.plist";
    /// The size of the shape "long_stone".
    static constexpr Size kStone{130.f, 72.f};

    void Add(const std::string& name, Rect rect, ValueMap keys = {}) {
        keys.insert({{"sprite_filename", kFrame}, {"shape_name", "long_stone"}});
        map_.Add("trap", name, rect, std::move(keys));
    }

    /// A box of the shape "long_stone" standing on the floor at a centre.
    void AddStone(const std::string& name, float x, ValueMap keys = {}) {
        Add(name, Rect::around({x, kFloorY + kStone.height / 2 + 1.f}, kStone), std::move(keys));
    }

    /// A plain square box on the floor, built from its rectangle.
    void AddBox(const std::string& name, float x, float size = 64.f) {
        Add(name, {x - size / 2, kFloorY + 1.f, size, size});
    }

    void AddPlate(const std::string& name, float x) {
        Add(name, {x, kFloorY - 150.f, 100.f, 160.f},
            {{"type", 1}, {"tread_move", 0.1f}, {"tread_speed", 1}, {"shape_name", "cone1"}});
    }

    /// A jet that blows to the left along the floor, 300 pixels long.
    void AddJet(const std::string& name, float x, bool on = true) {
        Add(name, {x, kFloorY + 40.f, 0.f, 0.f},
            {{"particleFimeName", kParticles},
             {"isActive", on},
             {"LaunchAngle", 180},
             {"rayDistance", 300},
             {"percentLifeTime", 1},
             {"life", 1}});
    }

    template <class Trap>
    Trap& StartWith() {
        const auto addTrap = [this](TestStage& stage) {
            stage.RouteAllTo(trap_ = stage.AddTrap<Trap>("trap", "Trap", 0));
        };
        EXPECT_TRUE(Start({.stage = 6, .dog = true, .traps = addTrap}));
        return dynamic_cast<Trap&>(*trap_);
    }

    template <class Part>
    std::vector<Part*> Parts() const {
        return ChildrenOf<Part>(*trap_);
    }

    /// Drives a box along the floor until the condition holds.
    static bool Drive(b2Body* body, float speed, const std::function<bool()>& until) {
        return StepUntil([&] {
            if (until()) return true;
            body->SetLinearVelocity({speed, body->GetLinearVelocity().y});
            return false;
        });
    }

    static void Move(b2Body* body, Vec2 pixels) {
        body->SetTransform(ToMetres(pixels), 0.f);
        body->SetAwake(true);
    }

    BaseTrap* trap_ = nullptr;
};

}  // namespace umbrine
