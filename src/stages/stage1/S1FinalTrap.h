#pragma once

#include <array>

#include "scene/BaseTrap.h"

namespace umbrine {

class TreadBoard;

/// The three stones that hang over the tomb's gate. A button drops the first, and then each of two
/// plates drops one more. Their fall lets down the ladder, and shakes loose a slab (the stamp box)
/// that becomes the dog's step.
class S1FinalTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"_step1", "_step2"};

    static S1FinalTrap* create() { return make<S1FinalTrap>(); }

    void Configure(const ObjectGroup& group);
    /// Whether the button's stone has fallen.
    bool IsTriggerTreasure() const { return buttonStoneFallen_; }
    void StoneBegainRollingFromButton(const Node* sender);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Breaking(const ReviveArgs& args) override;
    void Resetting(const ReviveArgs& args) override;

private:
    /// Counts the stones that have been let go.
    enum class Progress { kIdle = 0, kButtonPressed = 1, kOnePedalPressed = 2, kDone = 3 };

    /// The first two also index the plates that drop them.
    enum StoneIndex { kFirstStone, kSecondStone, kButtonStone, kStoneCount };

    enum DustIndex {
        kButtonDust,
        kPedalDust,
        kSecondStoneDust,
        kSpareMiddleDust,
        kFirstStoneDust,
        kSpareLeftDust,
        kWelcomeDust,
        kDustCount,
    };

    struct Stone {
        SquareBox* box = nullptr;
        /// False from when it is asked to fall.
        bool waiting = true;
    };

    // S1FinalTrapParts.cpp
    void CreatePart(const MapObject& object);
    void CreatePedal(const MapObject& object, StoneIndex index);
    void CreateStone(const MapObject& object, StoneIndex index);
    void CreateTreasure(const MapObject& object);
    void CreateLadder(const MapObject& object);
    void CreateDust(const MapObject& object);
    void CreateDogStampBox(const MapObject& object);

    void LandStone(StoneIndex index);
    /// Whether the contact presses the stone's plate at a time when that drops it.
    bool TreadsPedal(b2Contact* contact, StoneIndex index);
    void StoneBegainRolling(StoneIndex index);
    void DropStoneIfAsked(StoneIndex index, DustIndex dust, b2Vec2 stampBoxShift);
    void LetFall(StoneIndex index);
    void OpenTheWay();
    void ShowProgress(Progress progress);
    /// In metres from its start.
    void MoveStampBox(b2Vec2 shift, float angleFactor = 1.f);
    void EnableDogStampBox();
    void DisableDogStampBox();

    std::array<TreadBoard*, 2> pedals_{};
    std::array<Stone, kStoneCount> stones_;
    std::array<Armature*, kDustCount> dusts_{};
    Button* button_ = nullptr;
    Vec2 buttonPosition_;
    PlanconLadder* ladder_ = nullptr;
    Sprite* countdownSign_ = nullptr;
    SquareBox* stampBox_ = nullptr;
    b2Body* firstTrigger_ = nullptr;

    Progress progress_ = Progress::kIdle;
    bool buttonStoneFallen_ = false;
    bool firstTouchArmed_ = true;
};

}  // namespace umbrine
