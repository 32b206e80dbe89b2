/*
 * Routes water through channels by the positions of pushed boxes, and drains the well when the
 * first and the last channel flow at once. While the boy is in the zone, each new contact is
 * passed to the gates, then RouteWater reads their sides through kRoutes and updates the channels.
 * Solve announces the success and calls DrainWell; Breaking calls DrainWell alone, without message
 * or treasure. Channels and gates are addressed by index, so the order of objects in the map is
 * part of the logic.
 */
#include "stages/stage4/S4TopTrap.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "foundation/MapFunctions.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/OnOffSwitch.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "scene/triggers/StageTreasures.h"
#include "stages/stage4/S4RisablePlatform.h"

namespace umbrine {
namespace {

using enum BoxSwitch::State;

// The values index gates_, which fills in map order, so the map must list the boxes from A to H.
enum Gate { kA, kB, kC, kD, kE, kF, kG, kH };

/// A channel takes water from its feeder while its gate stands on that side.
struct Route {
    int channel;
    int feeder;
    Gate gate;
    BoxSwitch::State side;
};

// Gate D serves both branches: the left one must be filled first, and then keeps its water.
constexpr Route kRoutes[] = {
    {0, 2, kB, kLeft},   {1, 4, kC, kRight},  {2, 3, kC, kLeft},
    {3, 5, kD, kLeft},   {7, 6, kD, kRight},  {9, 7, kE, kRight},
    {10, 9, kF, kRight}, {12, 10, kG, kLeft}, {13, 12, kH, kRight},
};

constexpr int kTreasure = 24;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeafSinkPixels = 570.f;
constexpr Vec2 kSpoutShift{0.076f, 1.1f};  // from the top of the water, in spout sizes
// The three pictures of the floating leaf, in pixels from its body.
constexpr Vec2 kBackLeaf{150.f, 45.f};
constexpr Vec2 kMiddleLeaf{70.f, 41.f};
constexpr Vec2 kFrontLeaf{110.f, 26.f};

/// A channel that nothing feeds or gates always flows.
bool IsSpring(int channel) { return std::ranges::count(kRoutes, channel, &Route::channel) == 0; }

/// Whether the name is "pushBoxA" to "pushBoxH" with that ending.
bool IsGatePart(std::string_view name, std::string_view ending) {
    constexpr std::string_view kStem = "pushBox";
    // A bare stem is refused here because the next line reads the character after it.
    if (!name.starts_with(kStem) || name.size() == kStem.size()) return false;
    const char letter = name[kStem.size()];
    // For pushBoxC_Left the letter is C and the rest is _Left; for pushBoxC the rest is empty,
    // which matches an empty ending.
    return letter >= 'A' && letter <= 'H' && name.substr(kStem.size() + 1) == ending;
}

Sprite* AddPicture(Node& parent, const std::string& frame, Vec2 position, int z = 0) {
    Sprite* picture = ExtendSprite::createAt(position, frame);
    parent.addChild(picture, z);
    return picture;
}

}  // namespace

void S4TopTrap::Configure(const ObjectGroup& group) {
    // The flags outlive the scene, and an earlier visit must not unlock this visit's door.
    g_TrapVector[TrapFlag::kChannelsSolved] = false;

    OnOffSwitch* gate = nullptr;
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (IsGatePart(name, "")) {
            gate = CreateOnOffSwitch(object);
        } else if (gate && IsGatePart(name, "_Left")) {
            gate->CreateLeftBoxBlock(object);
        } else if (gate && IsGatePart(name, "_Right")) {
            gate->CreateRightBoxBlock(object);
            // A gate is stored once its right block is made, and the local pointer is emptied so
            // that another right block cannot store it twice. Each box must therefore come before
            // its two blocks in the map.
            gates_.push_back(std::exchange(gate, nullptr));
        } else if (name.starts_with("water")) {
            CreateWaterAnimation(object);
        } else if (name == "floatingLeaf") {
            CreateFloatingLeaf(object);
        } else if (name == "top_trigger") {
            zone_ = OnlyCreateBodyFromTileMap(object, /*density=*/2.f, /*sensor=*/true,
                                              /*boyPasses=*/true, /*boxPasses=*/true,
                                              /*dogPasses=*/true, /*roadPasses=*/false);
        }
    }
}

OnOffSwitch* S4TopTrap::CreateOnOffSwitch(const MapObject& box) {
    auto* gate = MakeMechanism<OnOffSwitch>();
    gate->SetOnState(kBetween);
    addChild(gate);
    gate->CreatePushableBox(box);
    gate->GetBox()->ConfigurePushSound(box);

    if (box.name() != "pushBoxB") return gate;
    if (Button* cover = Button::create(box.GetString("sprite_filename"))) {
        cover->setOpacity(0);
        cover->setAnchorPoint({0.f, 0.f});
        gate->GetBox()->addChild(cover);
    }
    return gate;
}

void S4TopTrap::CreateWaterAnimation(const MapObject& object) {
    const int z = object.GetInt("global_layer");
    const Channel channel{.water = CreateAnimationFromCustomTools(object),
                          .opacity = object.GetInt("opacity"),
                          .flowing = IsSpring(static_cast<int>(channels_.size()))};
    // Stored even when there is no animation: leaving it out would shift the number of every later
    // channel and break kRoutes. The size read just above, before this push, is the new channel's
    // own number.
    channels_.push_back(channel);
    if (!channel.water) return;
    channel.water->setOpacity(channel.flowing ? channel.opacity : 0);
    scene_->addChild(channel.water, z);

    const Vec2 top = object.center() + Vec2(0.f, channel.water->getContentSize().height / 2);
    Sprite* spout = AddPicture(*scene_, object.GetString("sprite_filename"), top, z + 1);
    const Size size = spout->getContentSize();
    // A spout of 100 by 50 pixels, for instance, moves 7.6 to the right and 55 up.
    spout->setPosition(top + Vec2(kSpoutShift.x * size.width, kSpoutShift.y * size.height));
}

void S4TopTrap::CreateFloatingLeaf(const MapObject& object) {
    b2Body* body = scene_->CreateRoad(object);
    SetBodyType(body, b2_kinematicBody);
    RecordOf(body).roadPasses = true;

    leaf_ = MakeBodySprite(body);
    // Kept for Resetting, which puts the sunken leaf back here.
    leaf_->setStartPosition(leaf_->getPosition());
    scene_->addChild(leaf_, stage_z::kMiddleMap, object.name());
    AddPicture(*leaf_, object.GetString("sprite_filename1"), kBackLeaf);
    AddPicture(*leaf_, object.GetString("sprite_filename"), kMiddleLeaf);
    AddPicture(*leaf_, object.GetString("sprite_filename2"), kFrontLeaf)->setScaleX(-1.f);
}

void S4TopTrap::Channel::SetFlowing(bool flows) {
    flowing = flows;
    if (!water) return;
    // A fade still running would compete with the new one over the opacity.
    water->stopAllActions();
    water->runAction(act::fadeTo(kFadeSeconds, flows ? opacity : 0));
}

bool S4TopTrap::IsZoneContact(const b2Contact* contact) const {
    return IsContainBody(contact, boy_->getB2Body(), zone_);
}

void S4TopTrap::BeginContact(b2Contact* contact) {
    if (IsZoneContact(contact)) boyInZone_ = true;
    if (!boyInZone_) return;

    for (OnOffSwitch* gate : gates_) gate->BeginContact(contact);
    RouteWater(/*audible=*/true);
    connected_ = channels_.front().flowing && channels_.back().flowing;
    // solved_ lets this happen once until Resetting, although later contacts go on updating
    // connected_.
    if (connected_ && !solved_) Solve();
}

void S4TopTrap::EndContact(b2Contact* contact) {
    if (IsZoneContact(contact)) boyInZone_ = false;
    if (!IsContainBody(contact, UniquenessIdentify::kSwitchSide, UniquenessIdentify::kBox)) return;

    for (OnOffSwitch* gate : gates_) gate->EndContact(contact);
    for (const Channel& channel : channels_) {
        if (channel.water) channel.water->stopAllActions();
    }
    RouteWater(/*audible=*/false);
}

void S4TopTrap::RouteWater(bool audible) {
    // The left branch is listed against its flow, so it fills over several passes: gate D on the
    // left opens 3, the next pass opens 2 if C is left, and the one after opens 0 if B is left.
    // The right branch, from 7 to 13, is listed in feeder order and can fill in a single pass.
    for (const Route& route : kRoutes) {
        // This is how the left branch keeps its water: with D turned right, 3 dries up, and from
        // then on 2 is skipped whatever gate C does.
        if (!IsFlowing(route.feeder)) continue;
        const bool open = gates_[route.gate]->GetOnState() == route.side;
        if (open && audible) {
            // A channel that already flows would only get its sound and fade again.
            if (IsFlowing(route.channel)) continue;
            Audio3D::PlayAudio("sound/4Sjys01");
        }
        channels_[route.channel].SetFlowing(open);
    }
}

void S4TopTrap::Solve() {
    SendMessage(message::kStage4ChannelsSolved);
    g_TrapVector[TrapFlag::kChannelTreasureReachable] = true;
    RevealTreasure(kTreasure);
    DrainWell();
}

void S4TopTrap::DrainWell() {
    solved_ = connected_ = true;
    g_TrapVector[TrapFlag::kChannelsSolved] = true;
    // Solve runs inside a contact callback, where Box2D does not allow bodies to be moved, so both
    // steps are handed to the scene.
    scene_->CacheFunction([this] { WaterDownToLowwer(); });
    scene_->CacheFunction([this] { RemoveFloatingLeaf(); });
}

void S4TopTrap::WaterDownToLowwer() { risingPlatform_->WaterDownToLowwer(); }

void S4TopTrap::RemoveFloatingLeaf() {
    // Relative to where the leaf is now, so two calls would sink it by 1140 pixels. solved_ keeps
    // BeginContact from asking twice.
    leaf_->setPosition(leaf_->getPosition() - Vec2(0.f, kLeafSinkPixels));
}

void S4TopTrap::Resetting(const ReviveArgs& args) {
    solved_ = connected_ = boyInZone_ = false;
    for (OnOffSwitch* gate : gates_) gate->Resetting(args);
    int index = 0;
    for (Channel& channel : channels_) channel.SetFlowing(IsSpring(index++));
    g_TrapVector[TrapFlag::kChannelsSolved] = false;
    leaf_->setPosition(leaf_->getStartPosition());
}

void S4TopTrap::Breaking(const ReviveArgs&) { DrainWell(); }

}  // namespace umbrine
