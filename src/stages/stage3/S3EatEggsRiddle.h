#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class KinematicPingPong;
class S3ContinuousArrow;
class TreadBoard;

/// The riddle of the stone egg. Two plates together open the door. The third plate shuts it again
/// and lets the egg roll from a dragon's mouth down a track; a box on a rail tips the track's
/// pieces, and the cup in which the egg ends decides what happens.
class S3EatEggsRiddle : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "pedal1",   "pedal2",  "pedal3",  "bridge1", "bridge2", "backSpout", "rightStatuary",
        "statuary", "eggBall", "eggDoor", "pushBox", "thorns",  "stone"};

    static S3EatEggsRiddle* create() { return make<S3EatEggsRiddle>(); }
    bool init() override;
    void Configure(const ObjectGroup& group);
    /// The arrow that opening the door sets off.
    void SetS3ContinuousArrow(S3ContinuousArrow* arrow) { continuousArrow_ = arrow; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    /// What the egg does in each cup, in the order in which the map lists them.
    enum class Outcome { kNothing = 0, kDoor = 1, kStatue = 2, kThorns = 3 };

    enum PlateIndex { kFirstDoorPlate, kSecondDoorPlate, kEggPlate, kPlateCount };

    struct Thorns {
        ExtendSprite* strip = nullptr;
        float risePixels = 0.f;
        float left = 0.f;
        float right = 0.f;
    };

    // S3EatEggsRiddleSetup.cpp
    void CreatePart(const MapObject& object);
    TreadBoard* CreatePlate(const MapObject& object);
    KinematicPingPong* CreateSlab(const MapObject& object);
    void CreateSpout(const MapObject& object);
    void CreateRightStatue(const MapObject& object);
    void CreateStatueMover(const MapObject& object);
    void CreateEggBall(const MapObject& object);
    void CreateTracks(const MapObject& object);
    KinematicPingPong* CreateTrack(const MapObject& object, Vec2 offset, int z);
    void CreateThorns(const MapObject& object);
    void CreateStone(const MapObject& object);
    void CreateDust(const MapObject& object);
    void FindStatueTreasure();

    // The track and the egg.
    void OpenTrack123Close45();
    void OpenTrack45Close123(bool silent);
    void SetTracks(bool open45);
    void KeepEggRolling();
    void TriggerEggBallPosition();
    void StopEgg();
    void PlayEggBallHitTrackEffect(const b2Contact* contact) const;

    // The plates and the door.
    void ObeyPlates();
    bool IsDoorOpen() const;
    bool IsDoorShut() const;
    void OpenFirstFoorDoor();
    void CloseFirstFoorDoor();
    void EnableS3ContinuousArrowTrap();

    // The cups.
    void EggLandsIn(Outcome cup);
    void StatuaryDownShowTreasure();
    void RightStatuaryDown();
    void RemoveLeftStones();
    void PlayDust();
    void DeadFromThorns();

    std::array<TreadBoard*, kPlateCount> plates_{};
    std::array<KinematicPingPong*, 2> doorLeaves_{};
    bool doorMayClose_ = true;

    SquareBox* egg_ = nullptr;
    b2Body* spout_ = nullptr;
    float rollSpeed_ = 0.f;  ///< Metres a second.
    float spin_ = 0.f;       ///< Radians a second.
    bool rolling_ = false;
    std::vector<b2Body*> cups_;

    /// An open piece is tipped, and lets the egg through.
    std::vector<KinematicPingPong*> tracks123_;
    std::vector<KinematicPingPong*> tracks45_;
    bool tracks45Open_ = true;
    SquareBox* pushBox_ = nullptr;
    /// The x, in pixels, beyond which the box counts as being at that end of its rail.
    float leftThreshold_ = 0.f;
    float rightThreshold_ = 0.f;

    ExtendSprite* rightStatue_ = nullptr;
    float statueDropPixels_ = 0.f;
    KinematicPingPong* statueMover_ = nullptr;
    bool statueDown_ = false;
    std::vector<NPhysicsSprite*> stones_;
    std::vector<Armature*> dusts_;
    Weak<Node> statueTreasure_;
    Vec2 statueTreasureRest_;

    Thorns thorns_;
    S3ContinuousArrow* continuousArrow_ = nullptr;
};

}  // namespace umbrine
