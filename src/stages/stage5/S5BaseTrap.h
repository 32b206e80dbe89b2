#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mechanisms/KinematicPingPong.h"
#include "roles/SquareBox.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class S5OpenBotton;
class S5RotateTable;
class S5UDBotton;
class StageFive;
class TileMap;
struct Tile;

/// The base of the rooms that turn over, and of the blades: the room's mirror line, the tiles that
/// turn with it, and the parts that every room is made of.
///
/// A room turns over about a horizontal line. Each body and picture that turns with it carries a
/// flip offset, the way from where it is to its mirror image, so that turning twice brings it back.
class S5BaseTrap : public BaseTrap {
public:
    /// A tile of the middle map that turns with the room. Rows count from the top.
    struct _FlipMap {
        std::string layer;
        float column = 0.f;
        float row = 0.f;
    };

    using Callback = std::function<void(Node* sender)>;

    /// Both come before `Configure`.
    void SetTmxRefrence(TileMap* map) { tmx_ = map; }
    void SetStageFive(StageFive* stage) { stageFive_ = stage; }

    /// Reads the room's tiles ("flips") and its mirror line ("center", pixels from the map's top).
    void ConfigureMiddleFlip(const ObjectGroup& group);

    /// Sets the flip offset that takes the body to its mirror image from where it stands now.
    /// `extra` is in metres. Nothing changes in a room without a mirror line.
    b2Vec2 CalculateFlipMagnanimity(b2Body* body, float extra);
    /// The same for a picture; `extra` is in pixels.
    Vec2 CalculateFlipMagnanimity(ExtendSprite* sprite, float extra);

    /// Turns each listed tile over in its own cell.
    void FlipYTmxSprite();
    void FlipYTmxSprite(const std::string& layer, Vec2 tile);
    /// Null where the layer is missing or the cell is empty.
    Tile* GetTmxSprite(const std::string& layer, Vec2 tile) const;

    /// A sensor that notices what touches it and stops nothing. It never turns over.
    static b2Body* MakeTrigger(BaseScene& scene, const MapObject& object);

    /// Makes a mover that went up go down, and one that went down go up.
    static void FlipType(KinematicPingPong* mover);

    void AddS5OpenBotton(S5OpenBotton* cover, int id);
    void AddS5UDBotton(S5UDBotton* button, int id);
    void AddS5RotateTable(S5RotateTable* table, const std::string& name);
    S5OpenBotton* GetS5OpenBotton(int id) const;
    /// Whether the cover of that id is registered and open: the gate of the room after it.
    bool IsGrooveOpened(int id) const;

    bool IsFlipped() const { return flipped_; }
    /// In metres, counted upwards; -1 when the room has none.
    float GetCenterLine() const { return centerLine_; }
    const std::vector<_FlipMap>& GetFlipList() const { return flips_; }
    S5UDBotton* GetSwitch() const { return switch_; }
    S5OpenBotton* GetCover() const { return cover_; }

protected:
    // The parts that rooms are made of.

    /// A plate: a box that cannot be pushed and does not fall.
    SquareBox* CreatePlat(const MapObject& object);
    /// The room's box, with its push sound.
    SquareBox* CreateBox1(const MapObject& object, SquareBox::Box_Push_Able pushAble);
    /// A mover that turns over with the room but that the room does not drive. `extra` is in
    /// metres.
    KinematicPingPong* CreatePadel(const MapObject& object, float extra = 0.f);
    b2Body* CreateTrigger(const MapObject& object) { return MakeTrigger(*scene_, object); }
    /// The dust that falls at every turn, from the group's objects named "dust".
    void CreateDustPlay(const ObjectGroup& group);

    /// The room's lever, registered under `id`. Its objects follow in `BuildLeverAndCovers`.
    void CreateUDBotton(int id, Callback callback);
    /// The room's treasure cover, registered under `id`.
    void CreateTreasureCover(int id, Callback callback);
    /// The cover that stands open from the start, shown in the first room only.
    void CreateFirstCover(int id);
    /// Builds the lever's and the covers' parts; false for any other object.
    bool BuildLeverAndCovers(const MapObject& object);
    /// Names the lever "<layer>_lever" and the covers "<layer>_cover" and "<layer>_cover0", for
    /// whoever looks for them.
    void NameLeverAndCovers(const ObjectGroup& group);
    /// Puts the treasure into the groove under the treasure cover, unless it was found before.
    void PlaceTreasure(const MapObject& object);

    // Turning over.

    /// A body, or a physics sprite and its picture, turned over by their present flip offsets.
    static void Mirror(b2Body* body);
    static void Mirror(NPhysicsSprite* sprite);
    /// The same from where it stands now.
    void MirrorFromHere(NPhysicsSprite* sprite);
    /// Turns over a mover that the room drives: its origin turns with it, its direction is
    /// reversed, and if it is on its way it carries on towards its mirrored end.
    void MirrorDrivenMover(KinematicPingPong* mover);
    /// What ends every turn: the camera shakes, dust falls and everything that rests wakes up,
    /// since nothing that was moved or changed under it wakes it by itself.
    void EndFlip();

    TileMap* tmx_ = nullptr;
    StageFive* stageFive_ = nullptr;
    std::vector<_FlipMap> flips_;
    bool flipped_ = false;
    float centerLine_ = -1.f;

    S5UDBotton* switch_ = nullptr;
    S5OpenBotton* firstCover_ = nullptr;
    S5OpenBotton* cover_ = nullptr;
    DustPlayer* dust_ = nullptr;
};

}  // namespace umbrine
