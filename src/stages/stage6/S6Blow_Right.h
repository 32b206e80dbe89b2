#pragma once

#include <array>

#include "scene/BaseTrap.h"

namespace umbrine {

class ParticleAndB2World_Interactive_ZBN;
class Sprite;
class SquareBox;

/// A room of six jets. Boxes on the first three plates make the first three jets keep time, and
/// the right box on the last two stops the fourth and the fifth. The sixth always keeps time.
class S6Blow_Right : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "blow_1",    "blow_2",     "blow_3",    "blow_4",     "blow_5",    "blow_6",
        "box_left",  "box_right",  "trigger_1", "trigger_2",  "trigger_3", "trigger_4",
        "trigger_5", "green_left", "green_mid", "green_right"};
    enum Plate { kPlate1 = 0, kPlate2, kPlate3, kPlate4, kPlate5 };
    static constexpr int kPlates = kPlate5 + 1;
    static constexpr int kJets = 6;
    /// The first three jets, which keep time while boxes hold the first three plates.
    static constexpr int kTimedJets = 3;
    /// The two that the right box stops from the last two plates.
    static constexpr int kFourthJet = 4;
    static constexpr int kFifthJet = 5;
    /// The one that always keeps time.
    static constexpr int kSixthJet = 6;
    static constexpr int kLeftBox = 1;
    static constexpr int kRightBox = 2;
    static constexpr int kBoxes = 2;

    static S6Blow_Right* create() { return make<S6Blow_Right>(); }

    void Configure(const ObjectGroup& group);

    /// 1 to `kJets`.
    ParticleAndB2World_Interactive_ZBN* GetJet(int number) const { return jets_[number - 1]; }
    /// `kLeftBox` or `kRightBox`.
    SquareBox* GetBox(int number) const { return boxes_[number - 1]; }
    bool IsHeld(Plate plate) const { return held_[plate]; }
    Sprite* GetLeftLamp() const { return greenLeft_; }
    Sprite* GetMidLamp() const { return greenMid_; }
    Sprite* GetRightLamp() const { return greenRight_; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Listening(float dt) override;
    /// The first word says where the boxes go: "group1", "group2", "group3", or else both home.
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateBlow(const MapObject& object, int number);
    void CreateBox(const MapObject& object, int number);
    void CreateTrigger(const MapObject& object, int number);
    Sprite* CreateLamp(const MapObject& object);

    /// Whether the contact joins a plate and a box; the right plates count only the right box.
    bool Joins(b2Contact* contact, Plate plate) const;
    bool FirstThreeHeld() const { return held_[kPlate1] && held_[kPlate2] && held_[kPlate3]; }
    void SwitchOnFirstThree();
    void PlayBlowFrom(int number) const;
    /// Switches a jet when its clock has reached the time of its present state.
    void Cycle(int number, float& timer, float onSeconds, float offSeconds);

    std::array<ParticleAndB2World_Interactive_ZBN*, kJets> jets_{};
    std::array<SquareBox*, kBoxes> boxes_{};
    std::array<b2Body*, kPlates> triggers_{};
    std::array<bool, kPlates> held_{};
    // Clocks of the sixth, first, second and third jets.
    float sixthTimer_ = 0.f;
    std::array<float, kTimedJets> timers_{};
    Sprite* greenLeft_ = nullptr;
    Sprite* greenMid_ = nullptr;
    Sprite* greenRight_ = nullptr;
    b2Vec2 specialPos_{0.f, 0.f};
    b2Vec2 specialPosLeft_{0.f, 0.f};
};

}  // namespace umbrine
