#pragma once

#include <string>
#include <vector>

#include "foundation/MessageDispatchManager.h"
#include "foundation/save/Treasures.h"
#include "roles/SquareBox.h"
#include "stages/stage8/S8EatPeopleFogLaser.h"
#include "support/StageTest.h"

namespace umbrine {

/// One trap of the last chapter, made of the objects that a test adds, on a bare floor.
class StageEightTrapsTest : public StageTest {
protected:
    static constexpr const char* kShape = "long_stone";  // 130 x 72
    static constexpr const char* kFrame = "Glight.png";

    void Add(const std::string& layer, const std::string& name, Rect rect, ValueMap keys = {}) {
        map_.Add(layer, name, rect, std::move(keys));
    }

    /// Builds the trap from its layer and gives it every call.
    template <class Trap>
    Trap& StartWith(const std::string& layer, bool routed = true) {
        Trap* made = nullptr;
        const auto addTrap = [&](TestStage& stage) {
            made = stage.AddTrap<Trap>(layer, layer, 58);
            if (routed) stage.RouteAllTo(made);
            if constexpr (std::is_same_v<Trap, S8EatPeopleFogLaser>) {
                made->LinkRectForFogTriggerFromTilemap(stage.FindGroup("black_fog_opraotion"));
            }
        };
        EXPECT_TRUE(Start({.stage = 8, .traps = addTrap}));
        EXPECT_TRUE(made);
        return *made;
    }

    /// Drives a box along the floor until its centre has passed `x`.
    static void Shove(const SquareBox& box, float x) {
        const float way = x > box.getPositionX() ? 1.f : -1.f;
        StepUntil([&] {
            box.getB2Body()->SetLinearVelocity({3.f * way, 0.f});
            return way * (box.getPositionX() - x) > 0.f;
        });
        StopBody(box.getB2Body());
        StepSeconds(0.5f);
    }

    /// Counts the hints asked for from now on, by number.
    std::vector<int>& CountHints() {
        MessageDispatchManager::getInstance()->registEventDispatch(
            message::kShowHint, [this](Message hint) { hints_.push_back(hint.number()); });
        return hints_;
    }

    static void GiveFragments(int upTo) {
        for (int id = 1; id <= upTo; ++id) WriterTreasureIsGetTureByID(id);
    }

    std::vector<int> hints_;
};

}  // namespace umbrine
