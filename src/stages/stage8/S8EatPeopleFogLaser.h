#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class Sprite;

/// The chase: a wall of black fog that comes in from the right once the boy has touched its start,
/// and eats him if he lets it reach him. Rectangles along its way set its speed; at the first that
/// sets none the wall stops and a second one falls down the shaft, and at the next the chase is
/// escaped.
class S8EatPeopleFogLaser : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"left_fog_begain", "fog_down_init_pos"};

    /// Pixels a second, at the start and after every reset.
    static constexpr float kStartSpeed = 100.f;
    static constexpr const char* kRumble = "sound/8Shw01xh";

    static S8EatPeopleFogLaser* create() { return make<S8EatPeopleFogLaser>(); }

    bool init() override;
    void Configure(const ObjectGroup& group);
    /// Reads the rectangles that change the fog's speed. Null leaves them as they were.
    void LinkRectForFogTriggerFromTilemap(const ObjectGroup* group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

    Sprite* GetLeftFront() const { return leftFront_; }
    Sprite* GetDownFront() const { return downFront_; }
    float GetSpeed() const { return speed_; }
    bool IsStarted() const { return started_; }
    bool IsLeftDriven() const { return leftDriven_; }
    bool IsDownDriven() const { return downDriven_; }

    /// The rumble's volume with the boy at a squared distance, in pixels², from the front.
    static float RumbleVolume(float squaredDistance);

private:
    struct Trigger {
        Rect rect;
        bool reached = false;
        float speed = 0.f;
    };

    void initEatPeopleBlackFog();
    Sprite* CreateFront();
    void CreateFogRotationMaskLeft(Sprite* front);
    void CreateFogRotationMaskDown(Sprite* front);
    void CreateFogBegainBlock(const MapObject& object);
    bool DetectedBoyRect();
    void PlaceFront(Sprite* front, Vec2 position);
    void PassTriggers();
    /// The left front has met a rectangle without a speed: it gives way to the down front.
    void TurnDown();
    /// The down front has met one: the boy is out.
    void Escape();

    Sprite* leftFront_ = nullptr;
    Sprite* downFront_ = nullptr;
    b2Body* startSensor_ = nullptr;
    Vec2 downStart_;
    Vec2 position_;
    float speed_ = kStartSpeed;
    bool started_ = false;
    bool leftDriven_ = false;
    bool downDriven_ = false;
    bool allPassed_ = false;
    std::vector<Trigger> triggers_;
    Rect killRect_;
    float lastVolume_ = 0.f;
};

}  // namespace umbrine
