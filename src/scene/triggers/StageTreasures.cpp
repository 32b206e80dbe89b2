/*
 * Places a stage's treasures and handles the taps that collect them. The constructor empties two
 * shared tables and fills them again from the map; CreateButton can also be called from outside,
 * and enters its button in the same table. A tap goes through touchTreasure, which tests the
 * frame's touch and the boy's distance, to TryToCollect, which applies the "getway" rule, and from
 * there to Collect, which saves the treasure and shows it. Hidden treasures appear through
 * RevealTreasure, called here when a trigger body is touched.
 */
#include "scene/triggers/StageTreasures.h"

#include <span>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageAchievements.h"
#include "scene/StageLayers.h"
#include "scene/triggers/TriggerTable.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr float kReachPixels = 100.f;
constexpr float kCollectFadeSeconds = 0.5f;

constexpr int kTurtleTreasure = 4;
constexpr int kHangingTreasure = 7;
constexpr int kTutorialTreasure = 9;
constexpr int kBridgeTreasure = 32;
constexpr float kHangingTreasureDrop = 0.3f;  // of the visible height

constexpr Vec2 kContainerAnchor{0.5f, 0.73f};
constexpr Vec2 kCoffinAnchor{0.4f, 0.92f};
// The negative y puts the lid's lower edge a quarter of its height above the object's centre.
constexpr Vec2 kLidAnchor{0.34f, -0.25f};
constexpr int kLidTag = 20086;
constexpr float kLidSlide = 0.3f;  // of its width
constexpr float kLidSlideSeconds = 1.f;

// A treasure's "getway" says whether it sparkles from the start, and what a tap needs.
constexpr int kWayAfterAnotherTreasure = 0;
constexpr int kWayRevealedByTrigger = 2;
constexpr int kWaysShownAtStart[] = {0, 1, 4, 9, 11};
// Ways 2 and 5 are free to take yet missing from the list above, so their buttons start hidden.
constexpr int kWaysFreeToTake[] = {1, 2, 4, 5, 9, 11};
// With way 0, this list and the one above cover 0 to 15 once each. A tap on a treasure with any
// other way collects nothing.
constexpr int kWaysAfterTrapFlag[] = {3, 6, 7, 8, 10, 12, 13, 14, 15};

bool IsOneOf(int way, std::span<const int> ways) { return std::ranges::count(ways, way) > 0; }

ParticleSystem* SparkleOf(const Button& button) {
    return button.getChildByName<ParticleSystem>(kTreasureSparkleName);
}

void StopSparkle(const Button& button) {
    if (ParticleSystem* sparkle = SparkleOf(button)) sparkle->stop();
}

/// A missing frame is logged, and leaves the button without a picture.
Button* ButtonOf(const std::string& frame) {
    Button* button = Button::create(frame);
    return button ? button : Button::create();
}

Button* CreateSparklingButton(int level) {
    // Levels count from 0 and the files from 1: level 2 uses "bz03.png" and "bz03.plist".
    const std::string name = fmt::format("bz{:02}", level + 1);
    Button* button = ButtonOf(name + ".png");
    if (ParticleSystem* sparkle = ParticleSystem::create(name + ".plist")) {
        sparkle->setName(kTreasureSparkleName);
        sparkle->setPosition(button->getContentSize().center());
        button->addChild(sparkle);
    }
    // This hides only the picture. Whether the treasure is revealed is kept in the visible flag,
    // which RevealTreasure and HideTreasure test.
    button->setOpacity(0);
    return button;
}

void AddAt(Node& scene, Node* node, const MapObject& object, Vec2 anchor, int z, int tag) {
    node->setAnchorPoint(anchor);
    node->setPosition(object.center());
    scene.addChild(node, z, tag);
}

}  // namespace

bool RevealTreasure(int treasureId) {
    Button* button = GetTreasureButtonByIDFromTreasureButtonMap(treasureId);
    if (!button || button->isVisible()) return false;
    button->setVisible(true);
    button->setOpacity(0);
    // CreateButton stopped the sparkle of a button that starts hidden, so showing the button is
    // not enough.
    if (ParticleSystem* sparkle = SparkleOf(*button)) sparkle->restart();
    return true;
}

void HideTreasure(int treasureId) {
    Button* button = GetTreasureButtonByIDFromTreasureButtonMap(treasureId);
    if (!button || !button->isVisible()) return;
    button->setVisible(false);
    button->setOpacity(0);
    StopSparkle(*button);
}

StageTreasures::StageTreasures(BaseScene& scene) : scene_(scene) {
    // Both tables outlive the scene; entries left from an earlier one would still point to its
    // buttons and bodies.
    g_treasureDataFromTileMap.clear();
    g_triggerWithTreasureID.clear();
    for (const MapObject& object : scene.ObjectsOf("treasure")) AddFromMap(object);
}

void StageTreasures::AddFromMap(const MapObject& object) {
    if (object.GetBool("isButton")) {
        AddCoffin(object);
    } else if (!object.GetString("sprite_filename").empty()) {
        AddContainer(object);
    }

    // The picture above is placed even if the treasure is already got; only the button is left out
    // then.
    Button* button = CreateButton(object);
    if (!button) return;
    button->setSwallowTouches(false);
    button->setPosition(object.center());
    scene_.addChild(button, stage_z::kTreasure);
    // Left unset when the treasure is already got, which makes stage2_should_fall do nothing.
    if (object.GetInt("id") == kHangingTreasure) hangingTreasure_ = {button, object.center()};
}

void StageTreasures::AddCoffin(const MapObject& object) {
    Button* coffin = ButtonOf(object.GetString("sprite_filename"));
    coffin->setSwallowTouches(false);
    coffin->setClickCallback([this, coffin](Widget*) { TouchCoffin(*coffin); });
    AddAt(scene_, coffin, object, kCoffinAnchor, stage_z::kCoffin, object.GetInt("sprite_tag"));

    Button* lid = ButtonOf("1EXSG002.png");
    AddAt(scene_, lid, object, kLidAnchor, stage_z::kCoffin, kLidTag);
    if (!coffinLid_) coffinLid_ = {lid, object.center()};
}

void StageTreasures::AddContainer(const MapObject& object) {
    // A container whose treasure was taken earlier is shown open from the start.
    const bool emptied = GetTreasureDataByID_Is_Got(object.GetInt("id"));
    const std::string frame = emptied ? "bingo_open.png" : object.GetString("sprite_filename");
    if (Sprite* container = Sprite::createWithSpriteFrameName(frame)) {
        AddAt(scene_, container, object, kContainerAnchor, stage_z::kTreasure,
              object.GetInt("sprite_tag"));
    }
}

Button* StageTreasures::CreateButton(const MapObject& object) {
    const int id = object.GetInt("id");
    const std::optional<TreasureRecord> record = GetTreasureDataByID(id);
    if (!record) log::error("StageTreasures::CreateButton: there is no treasure {}", id);
    // An unknown id gives null as well, but is logged first; a treasure already got is an ordinary
    // case.
    if (!record || record->got) return nullptr;

    const int way = object.GetInt("getway");
    Button* button = CreateSparklingButton(record->level);
    if (!IsOneOf(way, kWaysShownAtStart)) {
        button->setVisible(false);
        StopSparkle(*button);
    }
    button->setClickCallback([this, button](Widget*) { touchTreasure(button); });
    g_treasureDataFromTileMap.push_back({.button = button,
                                         .id = id,
                                         .getWay = way,
                                         .specificParameter = object.GetInt("specific_parameter"),
                                         .tag = object.GetInt("tag"),
                                         .relateBubble = object.GetInt("relate_bubble")});
    // The trigger covers the treasure's own map rectangle. A treasure already got has returned
    // above, so it gets no trigger.
    if (way == kWayRevealedByTrigger) CreateTreasureTrigger(object, id);
    return button;
}

void StageTreasures::CreateTreasureTrigger(const MapObject& object, int treasureId) {
    const b2Body* body = scene_.CreateTriggerBody(object.rect(), UniquenessIdentify::kTrapSensor);
    g_triggerWithTreasureID[body] = treasureId;
}

void StageTreasures::updateTriggerWithTreasure_BegainContact(b2Contact* contact) {
    // Box2D does not promise which fixture comes first, so both bodies are looked up.
    for (const b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
        const int* id = FindTrigger(g_triggerWithTreasureID, fixture->GetBody());
        // The bridge treasure stays hidden while its column is down. A touch before that is not
        // remembered: a new contact has to begin after the flag is set.
        if (id && (*id != kBridgeTreasure || g_TrapVector[TrapFlag::kBridgeColumnRaised])) {
            RevealTreasure(*id);
            return;
        }
    }
}

bool StageTreasures::IsWithinReach(const Node& button) const {
    const Vec2 position = button.getParent()->convertToWorldSpace(button.getPosition());
    // The limit itself is out of reach: a button 60 pixels across and 80 up from the boy is
    // exactly 100 away, and the tap fails.
    return position.distance(scene_.GetBoy()->getPosition()) < kReachPixels;
}

void StageTreasures::touchTreasure(Button* button) {
    // The frame's touch is claimed only after all three tests. A tap on a treasure out of reach
    // therefore leaves it free for another one under the same finger, since the buttons do not
    // swallow touches.
    if (touchProcessed_ || !scene_.GetBoy()->IsActive() || !IsWithinReach(*button)) return;
    touchProcessed_ = true;

    const auto treasure =
        std::ranges::find_if(g_treasureDataFromTileMap,
                             [button](const PlacedTreasure& t) { return t.button == button; });
    if (treasure != g_treasureDataFromTileMap.end()) TryToCollect(*treasure);
    // Runs even if the treasure could not be taken.
    scene_.GetAchievements().updateAchievementDataForCompletenessAndTreasureCount(
        Announce::kAfterDelay);
}

void StageTreasures::TryToCollect(const PlacedTreasure& treasure) {
    if (treasure.getWay == kWayAfterAnotherTreasure) {
        // For this way, specificParameter is the id of the treasure that must be got first; if it
        // is not, the hint numbered relateBubble is shown instead.
        if (GetTreasureDataByID_Is_Got(treasure.specificParameter)) {
            Collect(treasure);
        } else {
            SendMessage(message::kShowHint, treasure.relateBubble);
        }
    } else if (IsOneOf(treasure.getWay, kWaysFreeToTake)) {
        if (treasure.id == kTurtleTreasure) Audio3D::play2d("sound/2Syf01");
        if (treasure.id == kTutorialTreasure) {
            SendMessage(message::kTutorialStop, message::kTutorialStopPayload);
        }
        Collect(treasure);
    } else if (IsOneOf(treasure.getWay, kWaysAfterTrapFlag)) {
        // Here specificParameter is the index of a trap flag. While the flag is unset, the tap is
        // used up without a hint.
        if (g_TrapVector.IsSet(treasure.specificParameter)) Collect(treasure);
    }
}

void StageTreasures::Collect(const PlacedTreasure& treasure) {
    // The treasure is marked as got before the data is written and the list sorted, so that both
    // steps see the new state.
    WriterTreasureIsGetTureByID(treasure.id);
    WriteNewTreasureDatatoFile();
    ReSortTreasureList();

    // The button stays in the scene after fading, and TryToCollect does not ask whether its own
    // treasure is got, so an enabled button could be collected twice.
    treasure.button->setEnabled(false);
    treasure.button->runAction(act::fadeOut(kCollectFadeSeconds));
    StopSparkle(*treasure.button);

    const std::optional<TreasureRecord> record = GetTreasureDataByID(treasure.id);
    GameLayer* hud = scene_.GetHud();
    // Without a HUD only the display is lost; the treasure is already saved.
    if (record && hud) hud->showTreasure(record->picture, record->level);
}

void StageTreasures::TouchCoffin(Button& coffin) {
    // Unlike touchTreasure, this claims the touch before testing the distance, so even a coffin
    // out of reach keeps treasures from taking a later callback in the same frame.
    touchProcessed_ = true;
    if (!IsWithinReach(coffin)) return;
    Audio3D::play2d("sound/1Sstmc01");
    // AddCoffin fills coffinLid_ before any tap can arrive, so it is read without a test.
    const auto [lid, start] = *coffinLid_;
    lid->stopAllActions();
    coffin.setEnabled(false);
    const Vec2 slide{kLidSlide * lid->getContentSize().width, 0.f};
    // The goal is counted from where the map put the lid, not from where it is now. A lid 200
    // pixels wide ends 60 pixels to the right of its start.
    lid->runAction(act::moveTo(kLidSlideSeconds, start + slide));
}

void StageTreasures::stage2_should_fall() {
    if (!hangingTreasure_) return;
    const auto [button, start] = *hangingTreasure_;
    // Also counted from the start, so a second call does not lower it further. With a visible
    // height of 640 the drop is 192 pixels.
    button->setPosition(start - Vec2(0.f, kHangingTreasureDrop * g_VisibleSize.height));
}

}  // namespace umbrine
