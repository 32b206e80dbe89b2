#pragma once

#include <vector>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class KinematicPingPong;

/// A heavy door that slides away when the boy touches the plate on it. The vault shakes, the
/// door's lamp turns red and its pillar dark, and dark masks fade as the boy nears them. The first
/// box that knocks on the door brings dust down.
class S7ShakingDoor : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"door", "trigger", "pillar"};

    static S7ShakingDoor* create() { return make<S7ShakingDoor>(); }

    /// The trigger and the pillar come after the door in the layer.
    void Configure(const ObjectGroup& group);

    KinematicPingPong* GetDoor() const { return door_; }
    b2Body* GetTrigger() const { return trigger_; }
    ExtendSprite* GetLamp() const { return lamp_; }
    ExtendSprite* GetPillar() const { return pillar_; }
    /// Null past the last.
    ExtendSprite* GetMask(std::size_t index) const {
        return index < masks_.size() ? masks_[index].sprite : nullptr;
    }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    /// A dark sprite whose opacity follows the boy's distance in pixels, within its bounds.
    struct Mask {
        ExtendSprite* sprite;
        float value;
        float maximum;
        float minimum;
    };

    static constexpr float kLampDelaySeconds = 0.2f;

    void CreateDoor(const MapObject& object);
    void CreateDoorTrigger(const MapObject& object);
    void CreateBleckSprite(const MapObject& object);
    void CreateLampPillar(const MapObject& object);
    void CreateDustPlayer(const ObjectGroup& group);
    void Open();

    KinematicPingPong* door_ = nullptr;
    b2Body* trigger_ = nullptr;
    ExtendSprite* lamp_ = nullptr;
    ExtendSprite* pillar_ = nullptr;
    std::vector<Mask> masks_;
    DustPlayer* dust_ = nullptr;
    bool dusted_ = false;
};

}  // namespace umbrine
