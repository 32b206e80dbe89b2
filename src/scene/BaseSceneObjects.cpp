/*
 * Turns objects of the stage map into physics bodies, with the sprites and roles that go with
 * them. A builder makes the body, sets its type or filter where needed and fills its BodyRecord,
 * whose kind and pass flags the contact callbacks read. A filter keeps Box2D from pairing two
 * bodies in the first place, while LetPass leaves the contact reported but without a push. The boy
 * has to exist before the dog, since CreateDog ties the two together.
 */
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/PlanconLadder.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

using enum Passer;

constexpr float kSlipperyFriction = 0.5f;
constexpr int kSlipperyRoadType = 1;
constexpr float kBoxFriction = 0.15f;
constexpr float kBoxDensity = 2.f;
constexpr float kDogRadiusMetres = 0.55f;
constexpr float kDogDensity = 10.f;

/// A road's switches are on unless the object has the key and sets it to 0.
bool IsSwitchedOff(const MapObject& road, std::string_view key) { return road.GetInt(key, 1) == 0; }

/// Boxes and ladders may be drawn by the map itself, and then name no picture.
void ShowPictureIfAny(Sprite& sprite, const std::string& name) {
    const bool exists =
        SpriteFrameCache::getInstance()->find(name) || (!name.empty() && FileUtils::exists(name));
    if (exists) sprite.setSpriteFrame(SpriteFrame::fromFrameOrFile(name));
}

b2Body* CreateDogBody(Box2dWorld& world) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Without this the circle would roll down slopes. Radius 0.55 and density 10 give it a mass of
    // about 9.5.
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(definition);

    b2CircleShape circle;
    circle.m_radius = kDogRadiusMetres;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = kDogDensity;
    fixture.friction = 1.f;
    AddFixture(body, fixture);
    RecordOf(body).identify = UniquenessIdentify::kDog;
    return body;
}

}  // namespace

void BaseScene::SetRoadTypeForBody(b2Body* body) {
    SetFilter(body, {});
    RecordOf(body).identify = UniquenessIdentify::kRoad;
}

b2Body* BaseScene::CreateRoad(const MapObject& object) {
    b2Body* body = CreateSBodyWithTMXBoxShape(object);
    SetBodyType(body, IsSwitchedOff(object, "bt") ? b2_kinematicBody : b2_staticBody);
    SetRoadTypeForBody(body);

    const bool slippery = object.GetInt("type") == kSlipperyRoadType;
    b2Fixture* fixture = body->GetFixtureList();
    // By Box2D's default mixing, a box of friction 0.15 slides on a slippery road with the square
    // root of 0.15 × 0.5, about 0.27, against 0.39 on an ordinary one.
    fixture->SetFriction(slippery ? kSlipperyFriction : 1.f);
    RecordOf(fixture).fixtureIdentify =
        slippery ? FixtureIdentify::kSlipperyRoad : FixtureIdentify::kRoad;

    BodyRecord& record = RecordOf(body);
    record.footGround = true;
    record.climbAllowed = !IsSwitchedOff(object, "cc");
    record.dogAligns = !IsSwitchedOff(object, "fg");
    record.dogPasses = IsSwitchedOff(object, "ind");
    return body;
}

b2Body* BaseScene::CreateStaticArea(const MapObject& object, UniquenessIdentify identify,
                                    Filter filter) {
    b2Body* body = CreateSBodyWithTMXBoxShape(object);
    SetBodyType(body, b2_staticBody);
    SetFilter(body, filter);
    RecordOf(body).identify = identify;
    // Unlike a filter, this keeps the contact reported, so an area can act on a role that walks
    // through it.
    LetPass(body, {kBoy, kDog});
    return body;
}

b2Body* BaseScene::CreateDeadArea(const MapObject& object) {
    b2Body* body =
        CreateStaticArea(object, UniquenessIdentify::kDeathArea, {.mask = category::kRole});
    LetPass(body, {kBox, kRoad, kTreadPlate});
    // Without the key the record keeps the type it was made with.
    if (object.Has("deadType")) RecordOf(body).deadType = RoleDeadType{object.GetInt("deadType")};
    return body;
}

b2Body* BaseScene::CreateBoxBlock(const MapObject& object) {
    // The mask names boxes alone, so the area can stop a box where the boy and the dog walk on.
    return CreateStaticArea(object, UniquenessIdentify::kBoxBlock,
                            {category::kBoxBlock, category::kBox});
}

b2Body* BaseScene::CreateBodyBasket(const MapObject& object) {
    return CreateStaticArea(object, UniquenessIdentify::kBasket, {category::kBasket});
}

b2Body* BaseScene::CreateRemoveScheduleTrigger(const MapObject& object) {
    b2Body* body = CreateRoad(object);
    // CreateRoad may have made the body kinematic and has marked it as a road, so type, kind and
    // flags are overwritten after it. As a sensor it stops nobody, yet it still reports the touch
    // on which BeginBoyContact ends the updates.
    SetBodyType(body, b2_staticBody);
    body->GetFixtureList()->SetSensor(true);
    LetPass(body, {kBoy, kDog, kBox, kRoad, kTreadPlate});
    SaveResetTransform(body);

    BodyRecord& record = RecordOf(body);
    record.identify = UniquenessIdentify::kStopTrigger;
    record.dogAligns = false;
    record.climbAllowed = false;
    record.mayCrush = false;
    return body;
}

b2Body* BaseScene::CreateLadder(const MapObject& object) {
    PlanconLadder* ladder = AddLadderTo(*this, object);
    ShowPictureIfAny(*ladder, object.name());
    return ladder->getB2Body();
}

// Takes the parent as an argument so that a ladder can hang in something other than the scene;
// CreateLadder passes the scene itself.
PlanconLadder* BaseScene::AddLadderTo(Node& parent, const MapObject& object) {
    b2Body* body = CreateBoxBody(object.rect());
    SaveResetTransform(body);

    PlanconLadder* ladder = PlanconLadder::create(PlanconLadder::Ladder_Climb_Able::kClimbable);
    ladder->setB2World(this);
    ladder->setB2Body(body);
    SetOwner(body, ladder);
    ladder->InitParam(object.size(), PlanconLadder::Ladder_Type{object.GetInt("type")});
    ladder->SetEffectName(object.GetString("effect"));
    ladder->SetEffectValume(object.GetFloat("volume", 1.f));
    parent.addChild(ladder, 0, "PlanconLadder");
    return ladder;
}

b2Body* BaseScene::CreateBox(const MapObject& object) {
    // The mass grows with the area: a box of 2 by 1 metres gets 2 × 1 × 2 = 4.
    b2Body* body = CreateBoxBody(
        object.rect(), {.type = b2_dynamicBody, .friction = kBoxFriction, .density = kBoxDensity});
    SaveResetTransform(body);

    SquareBox* box = SquareBox::create(SquareBox::Box_Push_Able{object.GetInt("type")});
    ShowPictureIfAny(*box, object.name());
    box->setB2World(this);
    box->setB2Body(body, /*keepFilter=*/false);
    box->setStartPosition(object.center());
    addChild(box, 0, "SquareBox");
    return body;
}

bool BaseScene::CreateBoy(const MapObject& object) {
    const std::string shape = object.GetString("shape_name", "gamerole");
    // The name is written back into the object, so that the body is built from "gamerole" when the
    // map names no shape. A body without fixtures is the sign that the shape was not found.
    b2Body* body = CreateBodyWithPEShape(object.With("shape_name", shape));
    if (!body->GetFixtureList()) {
        log::error("BaseScene::CreateBoy: there is no shape \"{}\"", shape);
        return false;
    }
    boy_ = BoyRole::create();
    if (!boy_) return false;

    body->SetFixedRotation(true);
    SetBodyType(body, b2_dynamicBody);
    boy_->SetScene(this);
    boy_->setB2Body(body);
    boy_->setB2World(this);
    boy_->setPosition(Vec2());
    boy_->setName("BoyRole");
    // He feels no contacts until ActivateBoy turns him on at the end of the intro, though the
    // world may already be stepping.
    boy_->SetActive(false);
    addChild(boy_, stage_z::kBoy, static_cast<int>(ComponentIdentify::kBoy));

    BodyRecord& record = RecordOf(body);
    record.identify = UniquenessIdentify::kBoy;
    record.reactsToWater = true;
    record.waterSound = "sound/4Smtls01";
    SetOwner(body, boy_);
    // JumpThroughPortal gives him back the angle that the record holds for a reset.
    SaveResetTransform(body);

    boy_->SetFinished(stage_);
    if (stage_ <= kLastStageWithDog) {
        Node* background = GetComponent("component_background_1");
        boy_->SetTouchListner(background ? background : this);
    }
    return true;
}

bool BaseScene::CreateDog() {
    // The group is used without a test because HasPlayableLayers has refused stages that lack it.
    if (!FindGroup("role")->Find("dog")) {
        log::error("BaseScene::CreateDog: stage {} has no object named \"dog\"", stage_);
        return false;
    }
    dog_ = DogHuang::create();
    b2Body* body = CreateDogBody(*this);
    SetOwner(body, dog_);
    dog_->setB2Body(body);
    dog_->setB2World(this);
    dog_->setName("DogHuang");
    dog_->SetHost(boy_);
    addChild(dog_, stage_z::kDog, static_cast<int>(ComponentIdentify::kDog));
    boy_->SetDog(dog_);

    if (const ObjectGroup* paths = FindGroup("dog")) {
        dog_->Configure(*paths);
        for (const MapObject& area : paths->Where("name", "area")) CreateDogBlcok(area);
    }
    if (!dog_->SetInitFinish()) {
        log::error("BaseScene::CreateDog: the dog's armature \"GG\" cannot be made");
        return false;
    }
    SaveResetTransform(body);
    if (const ObjectGroup* callAreas = FindGroup("callDog")) boy_->ConfigureDogCall(*callAreas);
    return true;
}

void BaseScene::CreateDogBlcok(const MapObject& area) {
    const Rect rect = area.rect();
    // An area from x 100 to 300 gets two upright edges, at 100 and at 300, and stays open above
    // and below. The ends are stage positions, but Box2D reads vertices relative to the body, so
    // the body has to stand at the origin.
    for (const float x : {rect.minX(), rect.maxX()}) {
        b2EdgeShape side;
        side.SetTwoSided(ToMetres(Vec2(x, rect.minY())), ToMetres(Vec2(x, rect.maxY())));
        b2FixtureDef fixture;
        fixture.shape = &side;

        b2Body* body = CreateEmptyShapeBody();
        SetFilter(AddFixture(body, fixture), {category::kDogBlock, category::kRole});
        // The mask covers the roles, so the boy has to be let through here for the edges to hold
        // back the dog alone.
        LetPass(body, {kBoy, kBox, kRoad});
        BodyRecord& record = RecordOf(body);
        record.identify = UniquenessIdentify::kDogBlock;
        record.climbAllowed = false;
        record.mayCrush = false;
    }
}

}  // namespace umbrine
