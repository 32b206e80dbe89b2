#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "mechanisms/KinematicBase.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class KinematicPingPong;
class ParticleAndB2World_Interactive_ZBN;
class S7Battery;
class S7BatteryChecker;
class S7GrooveLamp;
class Sprite;
class StageSeven;
struct ReviveBatteryStateInfo;

/// The base of chapter 7's traps: it finds the chapter's shared boxes and batteries, and knows the
/// lamps and lamp pillars that every battery puzzle of the chapter shows.
class S7BaseTrap : public BaseTrap {
public:
    /// A lamp's look, which is also the tag of the sprite that shows it.
    enum LampFrame { kLampEmpty = 0, kLampRed = 1, kLampGreen = 2 };

    void SetStageSeven(StageSeven* stage) { stageSeven_ = stage; }
    /// The parent, when it is chapter 7's scene.
    StageSeven* GetStageSeven() const;

    /// Null when no scene of chapter 7 is known or nothing has that name.
    SquareBox* GetBox(const std::string& name) const;
    void PushBackBox(const std::string& name, SquareBox* box) const;
    S7Battery* GetBattery(const std::string& name) const;
    void PushBackBattery(const std::string& name, S7Battery* battery) const;
    /// Leaves `info` as it is when the checkpoint has no record.
    void GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const;

    /// For ever: a delay, then a blink of `times` in `seconds`.
    static Ref<Action> GetBlinkAction(float delay, int times, float seconds);
    /// The blink that every lamp of the chapter shows.
    static Ref<Action> GetLampBlink() {
        return GetBlinkAction(kBlinkDelaySeconds, kBlinkTimes, kBlinkSeconds);
    }
    static std::string GetLightingFrameName(int state);
    static void LoadLightingFrame(Sprite* sprite, int state);
    /// The state whose frame that is.
    static int GetLightingFrameState(const std::string& frame);
    static std::string GetPillarSpriteName(int lit);
    /// The pillar's own rotation and scale, which its creator recorded, survive the new frame.
    static void LoadLightingPillar(ExtendSprite* sprite, int lit);

protected:
    static constexpr float kBlinkDelaySeconds = 2.f;
    static constexpr int kBlinkTimes = 2;
    static constexpr float kBlinkSeconds = 0.5f;
    /// Lamps, route lamps and masks stand in front of the map.
    static constexpr int kLampZ = 71;
    /// Boxes and batteries in their trap, and the jets behind them.
    static constexpr int kBoxZ = 58;
    static constexpr int kJetZ = 57;

    /// A lamp at the object's centre, showing the frame of its "type" and tagged with it. Its name
    /// is that frame, so that a reset can show it again. The caller adds it.
    static ExtendSprite* MakeLamp(const MapObject& object, Vec2 position);
    /// A road over the object that everything passes, as a sensor that crushes nothing and that
    /// cannot be climbed; its place is saved for resets.
    b2Body* CreatePassingSensor(const MapObject& object) const;
    /// A door, gate or groove of the object's shape that goes "distance" at "speed" along its
    /// "type". The dog passes it and boxes do not. Added to `parent`, or else to this trap.
    template <class Mover>
    Mover* AddDoor(const MapObject& object, KinematicBase::Kind kind, Node* parent = nullptr,
                   int z = 0) {
        Mover* door = MakeMechanism<Mover>();
        door->SetComponentKind(kind);
        door->Configure(object, /*useEditorShape=*/true);
        ConfigureDoor(*door, object);
        (parent ? parent : this)->addChild(door, z);
        return door;
    }

    /// What a battery room keeps of its two doors: the triggers that ride on them, and the lamps
    /// and lamp pillars on their pictures. Door 1 is at 0, door 2 at 1.
    struct DoorPair {
        const KinematicBase* doors[2] = {};
        b2Body* triggers[2] = {};
        ExtendSprite* lamps[2] = {};
        ExtendSprite* pillars[2] = {};

        /// Whether the contact joins the boy's body and either trigger.
        bool IsBoyOnTrigger(b2Contact* contact, const b2Body* boy) const;
        /// The same for a trigger whose door is not moving.
        bool IsBoyOnIdleTrigger(b2Contact* contact, const b2Body* boy) const;
        void SetLamps(int frame) const;
        void SetPillars(bool lit) const;
    };

    /// The moving sound of a battery room's first door.
    static constexpr const char* kDoorSound = "sound/7Szdm01";

    /// The trigger of a battery's groove: a mover of the object's shape that never moves, which
    /// boxes, the dog and roads pass, and which only the battery's touch sets off; mirrored
    /// across, unless `mirrored` is false.
    KinematicPingPong* AddGrooveTrigger(const MapObject& object, bool mirrored = true);
    /// A door's trigger: a passing sensor that falls with nothing but rides on the door, pinned to
    /// it at the object's centre.
    b2Body* CreateDoorTrigger(const MapObject& object, const KinematicBase& door) const;
    /// Door `number`'s trigger of the pair, with its lamp on the door.
    void AddDoorTrigger(DoorPair& pair, int number, const MapObject& object,
                        const KinematicBase& door) const;
    /// What a door trigger says to the boy's touch: that the doors will go, or that they are dead.
    static void PlayTriggerSound(bool live);
    /// A lamp of the object's "type" on the door's picture, standing at the object's centre while
    /// the door is at its origin.
    static ExtendSprite* AddDoorLamp(const MapObject& object, const KinematicBase& door);
    /// A lamp pillar of the object's "type" on the door's picture, with the rotation and scale
    /// that a change of frame keeps.
    static ExtendSprite* AddPillar(const MapObject& object, const KinematicBase& door,
                                   Vec2 scale = {1.f, 1.f});
    /// `MakeLamp` at the object's centre, added to the scene in front of the map.
    ExtendSprite* AddSceneLamp(const MapObject& object) const;
    /// A charging place of the group's objects "l" and "r" followed by the prefix.
    S7BatteryChecker* AddChecker(const ObjectGroup& group, std::string_view prefix);
    /// Route lamps on the object's edges, in the scene in front of the map, green at the places
    /// given (`S7GrooveLamp::LampPlace`) and red elsewhere.
    S7GrooveLamp* AddRouteLamp(const MapObject& object, std::initializer_list<int> green);
    /// A beam or jet of one ray, as its object starts it.
    ParticleAndB2World_Interactive_ZBN* AddJet(const MapObject& object);
    /// The dust and shaking of the group's "dust" and "shaker" objects; null without "dust".
    DustPlayer* AddDustPlayer(const ObjectGroup& group);
    /// The number of a route lamp's object, "glight1" to "glight`count`"; 0 for another name.
    static int RouteLampNumber(const std::string& name, int count);
    /// Shows the frame that the lamp was made with.
    static void ShowFirstFrame(Sprite* lamp);

private:
    static void ConfigureDoor(KinematicBase& door, const MapObject& object);
    /// From the map to the door's picture, as it stands at the origin.
    static Vec2 OnDoor(const KinematicBase& door, Vec2 mapPosition);

    StageSeven* Registry() const { return stageSeven_ ? stageSeven_ : GetStageSeven(); }

    StageSeven* stageSeven_ = nullptr;
};

}  // namespace umbrine
