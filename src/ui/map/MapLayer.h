#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "ui/map/RoomList.h"

namespace umbrine {

/// What a room trigger tells the small map.
struct RoomRecord {
    std::vector<int> rooms;
    int targetIndex = 0;
    bool isMoveToTarget = false;
    bool isSecretRoom = false;
};

/// The global z orders of the open map. The first already lies over the key pad and the HUD.
namespace map_z {
inline constexpr float kBackdrop = 0.25f;
inline constexpr float kRoom = 0.5f;
inline constexpr float kCover = 1.f;
inline constexpr float kFrame = 5.f;
}  // namespace map_z

/// The room that the boy was last placed in.
inline int g_curSmallMapIndex = 0;

/// The small map of the running stage: a grid of room pictures, each dark until the boy has been
/// there. Cells count from 1 at the top left, row by row.
class MapLayer : public Layer {
public:
    /// Made on first use, from the running stage's middle map; never null.
    static MapLayer* getInstance();
    static void destroyInstance();

    MapLayer();
    bool init() override;

    /// Does nothing in a stage without a small map.
    void showSmallMap();
    void hideSmallMap();
    void exit_button() { hideSmallMap(); }

    void roomShouldLight(const RoomRecord& record);

    /// Per cent of the stage's rooms that are lit.
    int getCompleteness() const;
    int getAlreadyLightRoomCount() const { return list_.CountLit(); }
    int getNeedActiveRoomCount() const { return roomsNeeded_; }
    /// Over all stages.
    int getOpenSecretRoomCount() const { return secretRooms_; }
    /// Whether the HUD may offer the map.
    bool smallMapIsCouldOpen() const { return couldOpen_; }

private:
    // Building and showing.
    void linkSmallMapData();
    void initTileMapInfor();
    void initMap();
    void AddCell(int id);
    void initPlayerSpr();
    Vec2 CentreOf(int id) const;
    Node* FindCell(int id) const;
    void MoveMarkerTo(int id);
    void PanTo(Vec2 position);
    /// One finger at a time drags the map.
    bool onTouchBegan();

    // Lighting.
    /// True when the room became lit.
    bool roomLight(int index, int roomId);
    void allRoomShouldLight();
    void OnFirstVisit(int roomId);
    void OnLaterVisit(int roomId) const;
    /// The room's index in the list, or -1.
    int getValueVectorFromID(int roomId) const;
    bool IsLit(int roomId) const;
    void alterRoomLightToFile(int roomId);
    void writeSmallMapDataToFile() const { list_.Write(stage_); }
    void linkSecretRoomCountFromFile();
    void addSecretRoomCountAndToFile();
    void writeSecretRoomToFile() const;

    /// In the first stage the map is offered from this room on.
    static constexpr int kMapFoundRoom = 97;
    /// The last stage counts this room, which has no picture.
    static constexpr int kUnmappedRoom = 1;
    static constexpr const char* kCoverName = "small_black_for_small_map";

    GameStageId stage_;
    int rows_ = 0;
    int columns_ = 0;
    Size cellSize_;
    int roomsNeeded_ = 0;
    RoomList list_;
    int secretRooms_ = 0;
    bool enabled_ = true;
    bool rebuildNeeded_ = false;
    bool couldOpen_ = false;
    bool allRoomsLit_ = false;

    Node* marker_ = nullptr;
    TouchListener* listener_ = nullptr;
    bool dragging_ = false;
};

}  // namespace umbrine
