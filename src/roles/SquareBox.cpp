/*
 * Runs a box that the boy can hold, push and drop. While he holds it, each call of the listener
 * looks through its contacts for an obstacle at its side and, under the newer power plan, casts a
 * ray down to find the direction along the ground. Letting go or locking the box silences the push
 * sound through its holder. Landing sounds and two puffs of dust are set up beforehand and used
 * when it drops.
 */
#include "roles/SquareBox.h"

#include "engine/armature/Armature.h"
#include "foundation/Maths.h"
#include "roles/BoyRole.h"
#include "roles/CastRay.h"
#include "roles/Footing.h"
#include "scene/MapObject.h"

namespace umbrine {
namespace {

constexpr Filter kBoxFilter{.category = category::kBox, .mask = category::kAll ^ category::kLadder};
constexpr float kBoxFriction = 0.15f;
constexpr float kGroundRayMetres = 3.f;

// The boy, the dog and ladders touch a box without standing in its way, as do bodies whose record
// lets boxes pass.
bool CanBlock(const b2Body* body) {
    using enum UniquenessIdentify;
    const BodyRecord& record = RecordOf(body);
    return !record.boxPasses && record.identify != kBoy && record.identify != kDog &&
           record.identify != kLadder;
}

Armature* AddDust(Node& parent, int zOrder) {
    Armature* dust = Armature::create("effect1");
    if (!dust) return nullptr;
    dust->setAnchorPoint(kAnchorMiddle);
    parent.addChild(dust, zOrder);
    return dust;
}

void RaiseDust(Armature* dust, Vec2 position) {
    if (!dust) return;
    dust->setPosition(position);
    dust->animation().play("zd");
}

}  // namespace

SquareBox* SquareBox::create(Box_Push_Able pushAble) { return make<SquareBox>(pushAble); }

SquareBox* SquareBox::createWithTexture(Texture* texture, Box_Push_Able pushAble) {
    SquareBox* box = create(pushAble);
    if (texture) box->setSpriteFrame(new SpriteFrame(texture));
    return box;
}

SquareBox* SquareBox::createWithSpriteFrameName(const std::string& frame, Box_Push_Able pushAble) {
    SquareBox* box = create(pushAble);
    box->setSpriteFrame(frame);
    return box;
}

void SquareBox::setB2Body(b2Body* body, bool keepFilter) {
    RecordOf(body).identify = UniquenessIdentify::kBox;
    RecordOf(body).dogPasses = true;
    // With `keepFilter` the fixtures keep both the filter and the friction they came with; the
    // record and the owner are set either way.
    if (!keepFilter) {
        SetFilter(body, kBoxFilter);
        SetFriction(body, kBoxFriction);
    }
    SetOwner(body, this);
    NPhysicsSprite::setB2Body(body);
}

void SquareBox::Resetting() {
    setPosition(getStartPosition());
    RestoreResetTransform(getB2Body());
}

void SquareBox::Freeing() {
    // The sound is stopped through the holder, so this has to come before the pointer is cleared.
    if (holder_) holder_->MusicEffectPushStoneBox(false);
    holder_ = nullptr;
    grabSpaceFixed_ = false;
}

void SquareBox::SetPushable(bool pushable) {
    pushable_ = pushable;
    if (pushable) return;
    if (holder_) holder_->MusicEffectPushStoneBox(false);
    SetRaycastBlock(true);
}

void SquareBox::SetRaycastBlock(bool blocks) { RecordOf(getB2Body()).blocksSideRays = blocks; }

void SquareBox::Listening(float) {
    // Without a holder there is no heading to work from, and `CountMoveDirect` would follow a null
    // pointer. A custom block leaves the blocked side and the direction untouched.
    if (customBlock_ || !holder_) return;
    CollideBlockCount();
    if (newPowerPlan_) CountMoveDirect();
}

void SquareBox::CollideBlockCount() {
    // Cleared first, so a side blocked in an earlier step does not outlast its contact.
    blockedSide_ = BlockedSide::kNone;
    b2Body* body = getB2Body();
    // The walk ends at the first contact that does not touch, even when a later one does.
    for (b2ContactEdge* edge = body->GetContactList(); edge && edge->contact->IsTouching();
         edge = edge->next) {
        const auto spot = SpotOf(edge->contact);
        if (!spot || !CanBlock(edge->other)) continue;
        const b2Vec2 normal = spot->NormalTowards(body);
        // A surface that can be stood on is the floor under the box, not a wall beside it.
        if (CanStandOnThisEdge(normal)) continue;

        // The normal points at the box, so a positive x means the obstacle is on its left: a wall
        // there gives (1, 0) and `kLeft`. The first such contact decides, even if the other side
        // is blocked too.
        blockedSide_ = normal.x > 0.f ? BlockedSide::kLeft : BlockedSide::kRight;
        return;
    }
}

void SquareBox::CountMoveDirect() {
    const b2Vec2 centre = getB2Body()->GetPosition();
    const auto ray = CastRay<RoleCollideFootRayCallback>(*getB2World(), centre,
                                                         centre - b2Vec2(0.f, kGroundRayMetres));
    // When the ray finds nothing within its length, the ground is taken as flat: heading right
    // then gives (1, 0), heading left (-1, 0).
    moveDirection_ = TangentOf(ray.hit() ? ray.normal() : b2Vec2(0.f, 1.f),
                               holder_->GetState().IsHeadingRight());
}

void SquareBox::ConfigurePushSound(const MapObject& object) {
    SetEffectName(object.GetString("effect_name"));
    SetEffectValume(object.GetFloat("effect_volum"));
}

void SquareBox::AddDropEffects(const MapObject& object) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string key = std::string("dropEffect") + digit;
        // The keys must run on from 0 without a gap: with dropEffect0, dropEffect1 and
        // dropEffect3, only the first two are added.
        if (!object.Has(key)) return;
        AddDropEffect(object.GetString(key));
    }
}

std::string SquareBox::GetDropEffect() const {
    // A random pick needs at least one element; a box without landing sounds gives an empty name.
    if (landingSounds_.empty()) return {};
    return RandomElement(landingSounds_);
}

void SquareBox::CreateDust(Node* parent) {
    // One z-order below the box, so that the dust is drawn behind it. Either puff may be null when
    // its armature cannot be made.
    leftDust_ = AddDust(*parent, getLocalZOrder() - 1);
    rightDust_ = AddDust(*parent, getLocalZOrder() - 1);
    if (leftDust_) leftDust_->setScaleX(-1.f);
}

void SquareBox::PlayDropDust(Vec2 leftOffset, Vec2 rightOffset) {
    // The puffs start a quarter of the width to each side of the box's position, 20 pixels for a
    // box 80 wide, before the caller's offsets are added.
    const Vec2 quarter(getContentSize().width / 4, 0.f);
    RaiseDust(leftDust_, getPosition() - quarter + leftOffset);
    RaiseDust(rightDust_, getPosition() + quarter + rightOffset);
}

}  // namespace umbrine
