#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class Action;
class Label;
class ParticleSystem;
class Sprite;
class SquareBox;
class TreadBoard;

/// The last puzzle room, and the scene that ends the first half of the journey. A box on each
/// side's sensor frees that side's upper box, which the boy pushes onto two sensors while he holds
/// its plate down; with all six in place the platform sinks. On the last sensor the roof falls,
/// the dog is cut off from the boy, and the floor gives way.
class S6Laser : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "laser_top_left", "laser_top_right", "laser_bottom_left", "laser_bottom_right",
        "box_left",       "box_right",       "box_top_left",      "box_top_right",
        "platform",       "step_left",       "step_right",        "fallBodyPlateform"};
    enum Laser { kTopLeft = 0, kTopRight, kBottomLeft, kBottomRight };
    enum BoxKind { kLeftBox = 1, kRightBox, kUpperLeftBox, kUpperRightBox, kPlainBox };
    /// The two sides of the room, each with its plate and its upper box.
    enum Side { kLeftSide = 1, kRightSide };
    /// The sensors, "trigger_1" to "trigger_10". Each watches for one body: the zones under the
    /// beams and the last spot for the boy, the spots for the side and upper boxes.
    enum Sensor {
        kTopLeftZone = 1,
        kLeftBoxSpot,
        kRightBoxSpot,
        kLowerZone,
        kTopRightZone,
        kUpperLeftSpot1,
        kUpperLeftSpot2,
        kUpperRightSpot1,
        kUpperRightSpot2,
        kLastSpot,
        kSensorCount = kLastSpot
    };
    /// The highest stage unlocked below which the story of the falling roof is told.
    static constexpr int kStoryBeforeStage = 7;
    static constexpr float kStorySeconds = 18.f;
    static constexpr float kShortSeconds = 6.f;
    static constexpr float kLowerLaserCycle = 5.f;
    static constexpr float kShakeEvery = 1.3f;

    static S6Laser* create() { return make<S6Laser>(); }
    bool init() override;

    void Configure(const ObjectGroup& group);

    ParticleSystem* GetLaser(Laser laser) const { return lasers_[laser]; }
    /// 1 to 5, as `BoxKind`.
    SquareBox* GetBox(int kind) const { return boxes_[kind - 1]; }
    /// 1 to 10, as `Sensor`.
    b2Body* GetTrigger(int number) const { return triggers_[number - 1]; }
    TreadBoard* GetPlate(int side) const { return side == kLeftSide ? leftPlate_ : rightPlate_; }
    Sprite* GetPlatform() const { return platform_; }
    bool IsPlatformLowered() const { return lowered_; }
    b2Body* GetFallFloor() const { return fallFloor_; }
    const std::vector<b2Body*>& GetFallStones() const { return stones_; }
    /// The four lamps of the platform: the left pair, then the right pair.
    const std::array<Sprite*, 4>& GetPlatformLamps() const { return platformLamps_; }
    /// The lamp on an upper box.
    Sprite* GetUpperLamp(int side) const {
        return side == kLeftSide ? upperLeftLamp_ : upperRightLamp_;
    }
    /// The darkened screen and its caption of the story; null unless it has been told.
    Sprite* GetOverlay() const { return overlay_; }
    Label* GetCaption() const { return caption_; }
    bool HasDropped() const { return dropped_; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Placements {
        bool leftBox = false;   // on sensor 2
        bool rightBox = false;  // on sensor 3
        bool upperLeft6 = false;
        bool upperLeft7 = false;
        bool upperRight8 = false;
        bool upperRight9 = false;
        bool boyOn10 = false;

        bool AllBoxes() const {
            return leftBox && rightBox && upperLeft6 && upperLeft7 && upperRight8 && upperRight9;
        }
    };

    void CreateLaser(const MapObject& object, int kind);
    void CreateTrigger(const MapObject& object, int number);
    void CreateBox(const MapObject& object, int kind);
    void CreatePlatform(const MapObject& object);
    void CreatePedal(const MapObject& object, int side);
    void CreateFallStone(const MapObject& object, int index);
    void CreateFallStonePartical();
    void CreateLightForBox(Sprite& box, bool top, bool bottom, bool left, bool right);
    void CreateFallFloor(const MapObject& object);
    ParticleSystem* MakeFallingStones(int z) const;

    /// The body that a sensor watches for.
    const b2Body* WatchedBy(int sensor) const;
    /// The sensor that a contact joins to the body that it watches for; 0 for none.
    int Sense(b2Contact* contact) const;
    /// What a sensor's body sets while it is there; null for a sensor that does more.
    bool* FlagOf(int sensor);
    /// The plates hear the contact, and each upper box follows its plate.
    void FollowPlates(b2Contact* contact, bool begins);
    /// The lamps that a side box turns green on its spot: three on the wall and its upper box's.
    std::array<Sprite*, 4> SideLamps(bool left) const;
    void PlaceSideBox(bool left);
    void LiftSideBox(bool left);
    /// Turns red each pair of the platform's lamps whose upper box is off one of its spots.
    void RefreshPlatformLamps();
    void ProcessPedal();
    void ProcessPedalSide(bool pressed, SquareBox* upper, Sprite* lamp, const Ref<Action>& blink);
    void JudgeTrapBreak();
    void ToggleLowerLasers();
    static void AddImpulseForBody(b2Body* body);

    // The falling roof, apart in S6LaserRoof.cpp.
    void StartFallingScene();
    void TellStory();
    void Drop();

    std::array<ParticleSystem*, 4> lasers_{};
    ParticleSystem* fallEffect_ = nullptr;
    std::array<b2Body*, kSensorCount> triggers_{};
    Placements placed_;
    bool boyIn4_ = false;
    std::array<SquareBox*, 5> boxes_{};
    float timer_ = 0.f;

    Sprite* platform_ = nullptr;
    Vec2 platformHome_;
    Ref<Action> sink_;
    bool lowered_ = false;

    TreadBoard* leftPlate_ = nullptr;
    TreadBoard* rightPlate_ = nullptr;
    bool leftPressed_ = false;
    bool rightPressed_ = false;

    Sprite* greenLeft_ = nullptr;
    Sprite* greenRight_ = nullptr;
    Sprite* greenLeftMid_ = nullptr;
    Sprite* greenRightMid_ = nullptr;
    Sprite* greenLeftTop_ = nullptr;
    Sprite* greenRightTop_ = nullptr;
    Sprite* upperLeftLamp_ = nullptr;
    Sprite* upperRightLamp_ = nullptr;
    std::array<Sprite*, 4> platformLamps_{};
    Ref<Action> blinkLeft_;
    Ref<Action> blinkRight_;

    std::vector<b2Body*> stones_;  // by their index, in map order
    b2Body* fallFloor_ = nullptr;
    bool dropped_ = false;

    // The story's pieces stay in the scene, unseen, once it has been told.
    Sprite* overlay_ = nullptr;
    Label* caption_ = nullptr;
    ParticleSystem* storyStones_ = nullptr;
    Node* dogPoint_ = nullptr;
};

}  // namespace umbrine
