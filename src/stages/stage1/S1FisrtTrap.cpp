/*
 * Builds a tread plate and a row of weightless arrows from the map, and turns one press of the
 * plate into a timed volley. BeginContact has two phases split by fired_: before the press it
 * feeds the plate, and afterwards it watches what the arrows touch. A touch on the boy is merely
 * noted in boyHit_; his death waits for StrikeGround. Resetting puts arrows, plate and flags back
 * so that the volley can be fired again.
 */
#include "stages/stage1/S1FisrtTrap.h"

#include "engine/actions/Actions.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr int kLastShapeVariant = 2;
constexpr int kLeastScatterPixels = 15;
constexpr int kMostScatterPixels = 30;
constexpr float kWarningSeconds = 1.f;
constexpr float kSecondsBetweenArrows = 0.1f;
constexpr int kSoundingArrowTag = 1;
const b2Vec2 kShotImpulse{-15.f, -30.f};

}  // namespace

void S1FisrtTrap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "pedal") {
            CreatePedal(object);
        } else if (object.name() == "arrow") {
            CreateArrow(object);
        }
    }
}

void S1FisrtTrap::CreatePedal(const MapObject& object) {
    pedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoy);
}

void S1FisrtTrap::CreateArrow(const MapObject& object) {
    const int count = object.GetCount("type");
    for (int i = 1; i <= count; ++i) {
        // The drawn digit completes the shape name, so the shape set needs an entry for each
        // variant from 0 to kLastShapeVariant.
        const std::string variant = std::to_string(GetRandomNumber(0, kLastShapeVariant));
        const int scatter = GetRandomNumber(kLeastScatterPixels, kMostScatterPixels);
        // With a width of 100, four arrows and a scatter of 15 throughout, the arrows stand at 40,
        // 65, 90 and 115 from the origin.
        const Vec2 position = object.origin() + Vec2(i * object.width() / count + scatter, 0.f);
        b2Body* body = CreateArrowBody(position, object.GetString("shape_name") + variant);

        NPhysicsSprite* arrow = CreateArrowSprite(object.GetString("sprite_filename"));
        arrow->setB2Body(body);
        arrow->setB2World(scene_);
        arrow->setStartPosition(position);
        SetOwner(body, arrow);
        addChild(arrow, 0, i - 1);
        arrows_.push_back(arrow);
    }
}

b2Body* S1FisrtTrap::CreateArrowBody(Vec2 position, const std::string& shapeName) {
    b2Body* body = scene_->CreateShapeBody(position, shapeName, b2_dynamicBody);
    // Without gravity the dynamic body hangs in its place until Shooting gives it an impulse.
    body->SetGravityScale(0.f);
    body->SetFixedRotation(true);
    RecordOf(body).identify = kArrow;
    LetPass(body, {Passer::kBoy, Passer::kDog, Passer::kBox});
    SaveResetTransform(body);
    return body;
}

NPhysicsSprite* S1FisrtTrap::CreateArrowSprite(const std::string& name) {
    NPhysicsSprite* sprite = NPhysicsSprite::create();
    if (!name.empty()) sprite->setSpriteFrame(SpriteFrame::fromFrameOrFile(name));
    return sprite;
}

void S1FisrtTrap::Listening(float dt) { pedal_->Listening(dt); }

void S1FisrtTrap::BeginContact(b2Contact* contact) {
    if (!fired_) {
        pedal_->BeginContact(contact, true);
        fired_ = pedal_->IsSatisfy(contact);
        if (fired_) ShootArrow();
        return;
    }
    // Once the hits outnumber the arrows the volley is spent, and neither boy nor ground contacts
    // count until Resetting.
    if (groundHits_ > std::ssize(arrows_)) return;

    if (IsContainBody(contact, kBoy, kArrow)) {
        contact->SetEnabled(false);
        boyHit_ = true;
    } else if (IsContainBody(contact, kRoad, kArrow)) {
        StrikeGround(GetFixture(contact, kArrow)->GetBody());
    }
}

void S1FisrtTrap::EndContact(b2Contact* contact) { pedal_->EndContact(contact, true); }

void S1FisrtTrap::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables a contact afresh in every step, so switching it off in BeginContact alone
    // would let the arrow push the boy in the next one.
    if (IsContainBody(contact, kBoy, kArrow)) contact->SetEnabled(false);
}

void S1FisrtTrap::ShootArrow() {
    for (size_t i = 0; i < arrows_.size(); ++i) {
        // The first arrow leaves after 1 s, the second after 1.1 s, the third after 1.2 s.
        const float delay = kWarningSeconds + i * kSecondsBetweenArrows;
        runAction(act::after(delay, [this, i] { Shooting(arrows_[i]); }));
    }
}

void S1FisrtTrap::Shooting(NPhysicsSprite* arrow) {
    b2Body* body = arrow->getB2Body();
    if (body->GetType() == b2_dynamicBody) body->ApplyLinearImpulseToCenter(kShotImpulse, true);
    if (arrow->getTag() == kSoundingArrowTag) PlayMusicEffect();
}

void S1FisrtTrap::StrikeGround(b2Body* arrow) {
    ++groundHits_;
    if (boyHit_) boy_->Dead(RoleDeadReason::kPierced, /*force=*/false);
    // With no gravity either, the arrow stays where it struck.
    arrow->SetLinearVelocity(b2Vec2_zero);
}

void S1FisrtTrap::PlayMusicEffect() { Audio3D::play2d("sound/1Sjgcj01"); }

void S1FisrtTrap::Resetting(const ReviveArgs& args) {
    pedal_->Resetting(args);
    for (NPhysicsSprite* arrow : arrows_) RestAtResetTransform(arrow->getB2Body());
    SetTrapEnable(true);
    fired_ = false;
    boyHit_ = false;
    groundHits_ = 0;
}

}  // namespace umbrine
