/*
 * Builds the parts that rooms have in common and turns them over about a horizontal mirror line.
 * ConfigureMiddleFlip reads that line and the tile list; the makers of plates and movers then
 * store a flip offset in each body's record, which Mirror later uses. Bodies are measured in
 * metres and pictures in pixels, so the line is converted between them. The lever and covers are
 * made empty, filled object by object in BuildLeverAndCovers, and named once the whole group has
 * been read.
 */
#include "stages/stage5/S5BaseTrap.h"

#include "engine/core/Log.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/Button.h"
#include "foundation/Strings.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5UDBotton.h"
#include "stages/stage5/StageFive.h"

namespace umbrine {
namespace {

constexpr int kLeverZ = 42;
constexpr int kInitialState = 1;
constexpr int kSpriteFrames = 1;

}  // namespace

// Splits "flips" at '|' into tiles and each tile at '*' into layer, column and row: "a*12*7|b*3*4"
// gives column 12, row 7 of layer a and column 3, row 4 of layer b. Entries are appended, so a
// second call would add to the list.
void S5BaseTrap::ConfigureMiddleFlip(const ObjectGroup& group) {
    const MapObject& keys = group.properties();
    const std::vector<std::string> items = keys.Has("flips")
                                               ? CutStringIntoVessol(keys.GetString("flips"), '|')
                                               : std::vector<std::string>{};
    for (const std::string& item : items) {
        const std::vector<std::string> pieces = CutStringIntoVessol(item, '*');
        // An item with fewer than three pieces gives empty text for the rest instead of reading
        // past the end.
        const auto piece = [&](std::size_t n) { return n < pieces.size() ? pieces[n] : ""; };
        flips_.push_back({.layer = piece(0),
                          .column = static_cast<float>(StringToInt(piece(1))),
                          .row = static_cast<float>(StringToInt(piece(2)))});
    }
    // The map counts "center" downwards but bodies count upwards: in a map 1000 pixels high, a
    // center of 400 lies 600 pixels up. The height comes from the map, which is why the map must
    // be set first; without it the line stays at -1.
    if (keys.Has("center") && tmx_) {
        centerLine_ = ToMetres(tmx_->getContentSize().height - keys.GetFloat("center"));
    }
}

// The mirror image of y about line c is 2c - y, so the way there is 2(c - y). With the line at 10
// and a body at 7 the offset is 6, which lands it at 13; from 13 it is -6. The record is changed
// in place, and x is kept.
b2Vec2 S5BaseTrap::CalculateFlipMagnanimity(b2Body* body, float extra) {
    b2Vec2& offset = RecordOf(body).flipOffset;
    if (centerLine_ > 0) offset.y = 2 * (centerLine_ - body->GetPosition().y) + extra;
    return offset;
}

Vec2 S5BaseTrap::CalculateFlipMagnanimity(ExtendSprite* sprite, float extra) {
    // This is a copy, unlike the body's record, so the result has to be handed back with
    // SetFlipOffset.
    Vec2 offset = sprite->GetFlipOffset();
    if (centerLine_ > 0) {
        offset.y = 2 * (ToPixels(centerLine_) - sprite->getPositionY()) + extra;
        sprite->SetFlipOffset(offset);
    }
    return offset;
}

void S5BaseTrap::FlipYTmxSprite() {
    for (const _FlipMap& flip : flips_) FlipYTmxSprite(flip.layer, {flip.column, flip.row});
}

void S5BaseTrap::FlipYTmxSprite(const std::string& layer, Vec2 tile) {
    // A toggle, so a second turn restores the tile; a cell listed twice would end each turn
    // unchanged.
    if (Tile* cell = GetTmxSprite(layer, tile)) cell->setFlippedY(!cell->isFlippedY());
}

Tile* S5BaseTrap::GetTmxSprite(const std::string& layer, Vec2 tile) const {
    TileLayer* tiles = tmx_ ? tmx_->getLayer(layer) : nullptr;
    return tiles ? tiles->getTileAt(static_cast<int>(tile.x), static_cast<int>(tile.y)) : nullptr;
}

// The second test must stay an else: as a separate if, it would see the kDown just set and turn it
// straight back to kUp. Other types are left alone.
void S5BaseTrap::FlipType(KinematicPingPong* mover) {
    using Type = KinematicPingPong::Type;
    if (mover->GetType() == Type::kUp) {
        mover->SetType(Type::kDown);
    } else if (mover->GetType() == Type::kDown) {
        mover->SetType(Type::kUp);
    }
}

void S5BaseTrap::AddS5OpenBotton(S5OpenBotton* cover, int id) {
    if (stageFive_) stageFive_->AddS5OpenBotton(cover, id);
}

void S5BaseTrap::AddS5UDBotton(S5UDBotton* button, int id) {
    if (stageFive_) stageFive_->AddS5UDBotton(button, id);
}

void S5BaseTrap::AddS5RotateTable(S5RotateTable* table, const std::string& name) {
    if (stageFive_) stageFive_->AddS5RotateTable(table, name);
}

S5OpenBotton* S5BaseTrap::GetS5OpenBotton(int id) const {
    return stageFive_ ? stageFive_->GetS5OpenBotton(id) : nullptr;
}

// A cover that was not registered, or a room without its stage, counts as closed, and rooms that
// ask this before turning then stay as they are.
bool S5BaseTrap::IsGrooveOpened(int id) const {
    const S5OpenBotton* cover = GetS5OpenBotton(id);
    return cover && cover->IsOpened();
}

SquareBox* S5BaseTrap::CreatePlat(const MapObject& object) {
    SquareBox* plate = MakeBox(object, CreateShapeBody(object, b2_staticBody), /*pushable=*/false);
    addChild(plate);
    // Stored at creation because a plate stands still; the fifth room can then mirror its plate
    // without working the offset out again.
    CalculateFlipMagnanimity(plate->getB2Body(), 0.f);
    return plate;
}

// No flip offset is stored, since a dynamic box moves about. A room that turns its box must use
// MirrorFromHere, which measures at that moment.
SquareBox* S5BaseTrap::CreateBox1(const MapObject& object, SquareBox::Box_Push_Able pushAble) {
    SquareBox* box = MakeBox(object, CreateShapeBody(object, b2_dynamicBody),
                             pushAble != SquareBox::Box_Push_Able::kFixed);
    box->SetEffectName(object.GetString("effect"));
    box->SetEffectValume(object.GetFloat("volume"));
    addChild(box);
    return box;
}

KinematicPingPong* S5BaseTrap::CreatePadel(const MapObject& object, float extra) {
    auto* mover = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    mover->SetComponentKind(KinematicPingPong::Kind::kStaticWhileIdle);
    mover->SetType(KinematicPingPong::Type{object.GetInt("type")});
    mover->SetSkewing(object.GetFloat("distance"));
    mover->SetSpeed(object.GetFloat("speed"));
    BodyRecord& record = RecordOf(mover->GetBody());
    record.dogPasses = true;
    record.boxPasses = false;
    // The extra shifts the landing place: with the line at 10, the mover at 7 and an extra of 0.5,
    // the offset is 6.5 and it lands at 13.5.
    CalculateFlipMagnanimity(mover->GetBody(), extra);
    return mover;
}

// Static, with the scene passed in, so that S5BoxDoor can use it without deriving from this class.
b2Body* S5BaseTrap::MakeTrigger(BaseScene& scene, const MapObject& object) {
    b2Body* trigger = scene.CreateRoad(object);
    BodyRecord& record = RecordOf(trigger);
    record.dogAligns = false;
    record.climbAllowed = false;
    record.mayCrush = false;
    LetPass(trigger,
            {Passer::kBox, Passer::kDog, Passer::kRoad, Passer::kBoy, Passer::kTreadPlate});
    // Box2D reports when contacts with a sensor begin and end but computes no collision response
    // for them.
    trigger->GetFixtureList()->SetSensor(true);
    return trigger;
}

void S5BaseTrap::CreateDustPlay(const ObjectGroup& group) {
    dust_ = MakeMechanism<DustPlayer>();
    addChild(dust_);
    dust_->Configure(group, "dust", "", "");
}

void S5BaseTrap::CreateUDBotton(int id, Callback callback) {
    switch_ = MakeMechanism<S5UDBotton>();
    switch_->SetCallback(std::move(callback));
    // Added to the scene, not to this room, so its z order counts among the scene's children.
    scene_->addChild(switch_, kLeverZ);
    AddS5UDBotton(switch_, id);
}

void S5BaseTrap::CreateTreasureCover(int id, Callback callback) {
    cover_ = MakeMechanism<S5OpenBotton>();
    cover_->SetCallback(std::move(callback));
    scene_->addChild(cover_, kLeverZ);
    AddS5OpenBotton(cover_, id);
}

void S5BaseTrap::CreateFirstCover(int id) {
    firstCover_ = MakeMechanism<S5OpenBotton>();
    scene_->addChild(firstCover_, kLeverZ);
    AddS5OpenBotton(firstCover_, id);
}

bool S5BaseTrap::BuildLeverAndCovers(const MapObject& object) {
    const std::string name = object.name();
    if (switch_ && name == "oospedestal") {
        switch_->CreatePedestal(object, kSpriteFrames);
    } else if (switch_ && name == "oospeleft") {
        switch_->CreateSwitch(object, kInitialState);
    } else if (S5OpenBotton* cover = name.ends_with('1') ? cover_ : firstCover_; !cover) {
        return false;
    } else if (name == "opedestal" || name == "opedestal1") {
        cover->CreatePedestal(object);
    } else if (name == "opeleft" || name == "opeleft1") {
        cover->CreateLeftSwitch(object, kInitialState);
    } else if (name == "operight" || name == "operight1") {
        cover->CreateRightSwitch(object, kInitialState);
    } else {
        return false;
    }
    return true;
}

void S5BaseTrap::NameLeverAndCovers(const ObjectGroup& group) {
    if (cover_ && !cover_->GetButton()) {
        log::warn("{}: the treasure cover lacks its pedestal or a half, and cannot be opened",
                  group.name());
    }
    if (switch_ && switch_->GetPedestal()) switch_->GetPedestal()->setName(group.name() + "_lever");
    if (cover_ && cover_->GetButton()) cover_->GetButton()->setName(group.name() + "_cover");
    if (firstCover_ && firstCover_->GetButton()) {
        firstCover_->GetButton()->setName(group.name() + "_cover0");
    }
}

// The treasure becomes a child of the groove, centred in it, whatever position the map object has.
// If the groove does not exist yet when this object is read, nothing is placed, so the order
// within the group matters.
void S5BaseTrap::PlaceTreasure(const MapObject& object) {
    ExtendSprite* groove = cover_ ? cover_->GetTreasureSprite() : nullptr;
    if (!groove) return;
    Button* treasure = CreateMyTreasure(object);
    if (!treasure) return;
    treasure->setPosition(groove->getContentSize().center());
    groove->addChild(treasure);
}

// The old shapes are destroyed, so a fixture pointer must not be kept across a turn. Box2D also
// ends their contacts, and a room's EndContact may be called in the middle of it.
void S5BaseTrap::Mirror(b2Body* body) { Box2dWorld::FlipShapeY(body, /*destroyOld=*/true); }

void S5BaseTrap::Mirror(NPhysicsSprite* sprite) {
    Box2dWorld::FlipShapeY(sprite, /*destroyOld=*/true);
}

void S5BaseTrap::MirrorFromHere(NPhysicsSprite* sprite) {
    CalculateFlipMagnanimity(sprite->getB2Body(), 0.f);
    Mirror(sprite);
}

// The origin is mirrored as well, or a later reset would bring the mover back to the unturned
// side: with the line at 10, an origin at 7 becomes 13.
void S5BaseTrap::MirrorDrivenMover(KinematicPingPong* mover) {
    b2Body* body = mover->GetBody();
    CalculateFlipMagnanimity(body, 0.f);
    if (centerLine_ > 0) {
        b2Vec2& origin = RecordOf(body).resetPosition;
        origin.y = 2 * centerLine_ - origin.y;
    }
    // Read before the turn and put back with y reversed, so a mover rising at 2 sinks at 2. A
    // mover at rest gets no velocity.
    const b2Vec2 velocity = body->GetLinearVelocity();
    Mirror(mover->GetKinematic());
    FlipType(mover);
    if (mover->IsActivity()) body->SetLinearVelocity({velocity.x, -velocity.y});
}

void S5BaseTrap::EndFlip() {
    scene_->GetMainCamera()->CameraShake();
    if (dust_) dust_->PlayingDust(false);
    for (b2Body* body = scene_->GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        // Static bodies do not move and kinematic ones follow their set velocity, so sleep matters
        // here for dynamic bodies.
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    }
}

}  // namespace umbrine
