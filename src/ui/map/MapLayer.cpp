// The small map's grid of pictures, and how it is shown and dragged.

#include "ui/map/MapLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "scene/StageGlobals.h"
#include "ui/Widgets.h"
#include "ui/hud/GameLayer.h"
#include "ui/map/MapLayerForUI.h"

namespace umbrine {
namespace {

constexpr int kMostCellsInLine = 100;
constexpr const char* kDarkCell = "small_map_back.png";
constexpr int kCellTagBase = 1000;
constexpr float kCellOverlap = 1.f;  // pixels that a picture shares with its neighbour
constexpr int kMarkerZ = 5;
constexpr float kMarkerStartScale = 0.3f;
constexpr float kMarkerSmallScale = 0.8f;
constexpr float kMarkerPulseSeconds = 1.f;  // each way

Ref<MapLayer> instance;

/// From where the map's far edge meets the screen's to where its near edge does.
float ClampPan(float position, float mapLength, float screenLength) {
    // A map 2000 long on a screen of 1136 has -864 to spare, and its position stays between -864
    // and 0. One of 800 leaves 336 and may stand anywhere from 0 to 336, wholly on the screen.
    const float spare = screenLength - mapLength;
    return std::clamp(position, std::min(0.f, spare), std::max(0.f, spare));
}

}  // namespace

MapLayer* MapLayer::getInstance() {
    if (!instance) instance = make<MapLayer>();
    return instance;
}

void MapLayer::destroyInstance() {
    // The frame goes first, while the map it belongs to is still there.
    MapLayerForUI::destroyInstance();
    if (instance) instance->removeFromParent();  // the HUD outlives the stage
    instance = nullptr;
}

MapLayer::MapLayer() : stage_(g_curStage) { AddSearchPaths({"UIScene/MapLayer"}); }

bool MapLayer::init() {
    setName("smallMap");
    listener_ = addTouchListener({
        .began = [this](const Touch&) { return onTouchBegan(); },
        .moved = [this](const Touch& touch) { PanTo(getPosition() + touch.delta()); },
        .ended = [this](const Touch&) { dragging_ = false; },
        .cancelled = [this](const Touch&) { dragging_ = false; },
    });
    // The steps build on each other: the saved list is read first, the stage data may then declare
    // it outdated, and `initMap` needs both the sizes and that verdict.
    linkSmallMapData();
    initTileMapInfor();
    if (enabled_) {
        initMap();
        initPlayerSpr();
    }
    linkSecretRoomCountFromFile();
    setCurNodeToUICamera(this);
    // In the first stage the map opens only if `kMapFoundRoom` is lit in a list that did not have
    // to be rebuilt; in the others it can be opened from the start.
    couldOpen_ = stage_ != kFirstStage || (!rebuildNeeded_ && IsLit(kMapFoundRoom));
    listener_->setEnabled(enabled_);
    setVisible(false);
    return true;
}

void MapLayer::linkSmallMapData() {
    const std::optional<RoomList> saved = RoomList::Read(stage_);
    list_ = saved.value_or(RoomList());
    // Without a saved list the rooms are collected anew while the cells are made.
    rebuildNeeded_ = !saved;
}

void MapLayer::initTileMapInfor() {
    const ObjectLayer* data =
        g_curMidSceneData ? g_curMidSceneData->getObjectLayer("small_map_data") : nullptr;
    if (data) {
        rows_ = std::min(data->property("_numberOfLine").asInt(), kMostCellsInLine);
        columns_ = std::min(data->property("_numberOfColumn").asInt(), kMostCellsInLine);
        // Cells are set closer together than their pictures are wide: a picture of 101 pixels gets
        // a cell of 100.
        cellSize_ = {data->property("_spriteSize_width").asFloat() - kCellOverlap,
                     data->property("_spriteSiz_height").asFloat() - kCellOverlap};
        roomsNeeded_ = data->property("_roomCount").asInt();
        const int version = data->property("_version").asInt();
        // Takes over the stage's version and compares it with the saved one in the same step.
        // After a change the saved rooms no longer count.
        if (std::exchange(list_.version, version) != version) rebuildNeeded_ = true;
    }
    // Also guards `CentreOf`, which divides by `columns_` and is used only while the map is
    // enabled.
    enabled_ = rows_ > 0 && columns_ > 0;
}

void MapLayer::initMap() {
    if (rebuildNeeded_) list_.rooms.clear();
    // In a rebuild `AddCell` refills the list that was just cleared, so the file may be written
    // only after this loop.
    for (int id = 1; id <= rows_ * columns_; ++id) AddCell(id);
    if (!rebuildNeeded_) return;
    if (stage_ >= kLastStage) list_.rooms.push_back({kUnmappedRoom});
    writeSmallMapDataToFile();
}

// Ids count from 1. An id without a picture of its own gets the dark cell and is not entered as a
// room; an unlit room gets its picture with a dark cover on top.
void MapLayer::AddCell(int id) {
    const SpriteFrameCache& frames = *SpriteFrameCache::getInstance();
    SpriteFrame* room = frames.find(fmt::format("{}.png", id));
    Sprite* cell = make<Sprite>(room ? room : frames.get(kDarkCell));
    if (!cell) return;
    cell->setPosition(CentreOf(id));
    cell->setGlobalZOrder(map_z::kRoom);
    addChild(cell, 0, kCellTagBase + id);
    if (!room) return;

    // Entered before the look-up below, so that a rebuilt list already holds the room.
    if (rebuildNeeded_) list_.rooms.push_back({id});
    if (getValueVectorFromID(id) < 0 || IsLit(id)) return;
    if (Sprite* cover = AddPicture(*cell, kDarkCell, {cellSize_.center()})) {
        cover->setName(kCoverName);
        cover->setGlobalZOrder(map_z::kCover);
    }
}

void MapLayer::initPlayerSpr() {
    marker_ = AddPicture(*this, "bz01.png", {.zOrder = kMarkerZ});
    if (!marker_) return;
    marker_->setName("marker");
    marker_->setGlobalZOrder(map_z::kRoom);
    // The glint alone is hard to see on paper.
    if (Node* ring = AddPicture(*marker_, "here.png", {marker_->getContentSize().center(), -1})) {
        ring->setGlobalZOrder(map_z::kRoom);
    }
    marker_->setScale(kMarkerStartScale);
    // The small starting scale is seen only once; afterwards the marker swings between 0.8 and 1,
    // two seconds for each round.
    marker_->runAction(
        act::repeatForever(act::sequence(act::scaleTo(kMarkerPulseSeconds, kMarkerSmallScale),
                                         act::scaleTo(kMarkerPulseSeconds, 1.f))));
}

// Ids run from left to right and from the top row down, while y grows upwards. With 4 columns and
// 3 rows, id 6 is in column 1 and row 1, counted from 0, so its centre lies 1.5 cells across and
// 1.5 up.
Vec2 MapLayer::CentreOf(int id) const {
    const int column = (id - 1) % columns_;
    const int row = (id - 1) / columns_;
    return cellSize_.at({column + 0.5f, rows_ - 0.5f - row});
}

Node* MapLayer::FindCell(int id) const { return getChildByTag(kCellTagBase + id); }

void MapLayer::MoveMarkerTo(int id) {
    const Node* cell = FindCell(id);
    if (marker_ && cell) marker_->setPosition(cell->getPosition());
}

void MapLayer::showSmallMap() {
    if (!enabled_) return;
    MoveMarkerTo(g_curSmallMapIndex);
    // Brings the player's room to the middle of the screen, as far as `PanTo` allows. With the
    // screen's centre at (568, 320) and the room at (150, 120) it asks for (418, 200); a map
    // larger than the screen then stops at (0, 0).
    PanTo(VisibleView::Center() - CentreOf(g_curSmallMapIndex));
    setVisible(true);
    listener_->setEnabled(true);
    if (MapLayerForUI* frame = MapLayerForUI::getInstance()) frame->showMapUI();
}

void MapLayer::hideSmallMap() {
    setVisible(false);
    listener_->setEnabled(false);
    dragging_ = false;  // the listener will not hear that finger lift
    if (!MapLayerForUI::instanceIsNull()) MapLayerForUI::getInstance()->hideMapUI();
    GameLayer::getInstance()->OnReturnToThisLayer();
}

void MapLayer::PanTo(Vec2 position) {
    const Size screen = VisibleView::getVisibleRect().size;
    const float x = ClampPan(position.x, columns_ * cellSize_.width, screen.width);
    const float y = ClampPan(position.y, rows_ * cellSize_.height, screen.height);
    // The first stage's map moves only sideways.
    setPosition(x, stage_ == kFirstStage ? 0.f : y);
}

// Only the first finger gets true; a second one is refused while `dragging_` is set. The flag is
// cleared when the touch ends or is cancelled, and by `hideSmallMap`.
bool MapLayer::onTouchBegan() { return !std::exchange(dragging_, true); }

}  // namespace umbrine
