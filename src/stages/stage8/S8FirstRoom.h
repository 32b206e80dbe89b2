#pragma once

#include <array>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicStepIn;
class ParticleSystem;
class Sprite;
class SquareBox;

/// The first room: two boxes on two pads move five platforms, and with the whole of the fragments
/// a third pad opens a black hole that carries the boy off to another part of the map.
class S8FirstRoom : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "left_box",   "right_box",      "trigger_1",  "trigger_2",  "trigger_3",
        "player_pos", "black_hole_pos", "green_left", "green_right"};
    static constexpr int kPlatformCount = 5;

    /// Seconds from the touch of the third pad: the boy vanishes, arrives, and obeys again.
    static constexpr float kBoyHiddenAt = 5.f;
    static constexpr float kBoyArrivesAt = 10.f;
    static constexpr float kControlBackAt = 11.3f;

    static S8FirstRoom* create() { return make<S8FirstRoom>(); }

    bool init() override;
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

    KinematicStepIn* GetPlatform(int number) const { return platforms_[number - 1]; }
    SquareBox* GetLeftBox() const { return leftBox_; }
    SquareBox* GetRightBox() const { return rightBox_; }
    bool IsLeftBoxPlaced() const { return leftPlaced_; }
    bool IsRightBoxPlaced() const { return rightPlaced_; }
    bool IsPlatformsReady() const { return platformsReady_; }
    bool IsBlackHolePending() const { return blackHolePending_; }
    ParticleSystem* GetBlackHole() const { return blackHole_; }

private:
    struct HoleSettings {
        float startSize = 0.f;
        float radialVariance = 0.f;
        float tangential = 0.f;
        float tangentialVariance = 0.f;
    };

    void CreateKinematic(const MapObject& object, int number);
    void CreateTrigger(const MapObject& object, int number);
    SquareBox* CreateBox(const MapObject& object);
    void InitPlayerPos(const MapObject& object);
    void CreateBlackHole(const MapObject& object);
    Sprite* CreateLamp(const MapObject& object);

    void BlackHoldAppear();
    void SwallowBoy();
    void PutBoyAtDestination();
    void SendPlatformsOn();
    void AwardWholeTreasure();
    void ShrinkBlackHole();

    SquareBox* leftBox_ = nullptr;
    SquareBox* rightBox_ = nullptr;
    std::array<KinematicStepIn*, kPlatformCount> platforms_{};
    std::array<b2Body*, 3> pads_{};
    bool leftPlaced_ = false;
    bool rightPlaced_ = false;
    bool platformsReady_ = true;
    /// From the touch of the third pad until the boy obeys again.
    bool blackHolePending_ = false;
    b2Vec2 boyDestination_{0.f, 0.f};
    ParticleSystem* blackHole_ = nullptr;
    ParticleSystem* blackHoleFront_ = nullptr;
    Vec2 blackHolePoint_;
    Sprite* cover_ = nullptr;
    bool growing_ = false;
    HoleSettings file_;
    Sprite* leftLamp_ = nullptr;
    Sprite* rightLamp_ = nullptr;
};

}  // namespace umbrine
