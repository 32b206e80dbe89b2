/*
 * Keeps a list of the bodies floating in a water sensor and applies buoyancy to them. BeginContact
 * and EndContact maintain the list for bodies that react to water, and BeginContact also plays the
 * splash. Listening runs the mover first, then refreshes the level while the mover is active, then
 * applies buoyancy with that level.
 */
#include "mechanisms/WaterPlane.h"

#include <algorithm>

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/BodyFunctions.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/Buoyancy.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kBoySplashSpeed = -6.6f;  // metres a second
constexpr float kSplashVolumePerSpeed = -0.02f;

std::string LevelKey(int index) { return "skew" + std::to_string(index); }

}  // namespace

void WaterPlane::Configure(const MapObject& object) {
    mover_ = AddMechanism<KinematicStepIn>(object, false);
    mover_->SetType(KinematicStepIn::Type{object.GetInt("type")});
    mover_->SetSpeed(object.GetFloat("speed"));
    // Reads skew0, skew1 and so on, and stops at the first missing number; keys after a gap are
    // not read.
    for (int i = 0; object.Has(LevelKey(i)); ++i) {
        mover_->PushBackPath(object.GetFloat(LevelKey(i)));
    }

    SetBodyToWaterType(GetWaterBody());
    GetWaterBody()->GetFixtureList()->SetSensor(true);
    RefreshWaterLevel();
}

b2Body* WaterPlane::GetWaterBody() const { return mover_->GetBody(); }

void WaterPlane::RefreshWaterLevel() {
    const b2Body* body = GetWaterBody();
    // The cast holds only for a polygon, which the shape of the water's first fixture has to be.
    const auto& shape = static_cast<const b2PolygonShape&>(*body->GetFixtureList()->GetShape());
    level_.SetZero();
    for (int i = 0; i < shape.m_count; ++i) {
        const b2Vec2 corner = body->GetWorldPoint(shape.m_vertices[i]);
        if (corner.y > level_.y) level_ = corner;
    }
}

void WaterPlane::PushBackLemna(b2Body* body) {
    // A second entry would give the body buoyancy twice in one Listening.
    if (std::ranges::count(floating_, body) == 0) floating_.push_back(body);
}

void WaterPlane::BeginContact(b2Contact* contact) {
    if (!IsContainBody(contact, GetWaterBody())) return;
    contact->SetEnabled(false);

    b2Fixture* entering = GetOtherFixture(contact, GetWaterBody());
    b2Body* body = entering->GetBody();
    const BodyRecord& record = RecordOf(body);
    if (!record.reactsToWater) return;
    PushBackLemna(body);
    if (!record.waterSound.empty() && Splashes(entering)) {
        // Falling speed is negative and so is the factor: -10 m/s gives 0.2, which the record's
        // own volume then scales.
        const float loudness = body->GetLinearVelocity().y * kSplashVolumePerSpeed;
        Audio3D::play2d(record.waterSound, false, loudness * record.waterSoundVolume);
    }
}

bool WaterPlane::Splashes(const b2Fixture* entering) const {
    const float speed = entering->GetBody()->GetLinearVelocity().y;
    // Speeds are negative downwards, so a body at -3 splashes under the default limit of -2.5 and
    // one at -2 does not.
    if (BodyRecordOf(entering).identify != UniquenessIdentify::kBoy) return speed < splashSpeed_;
    // Only his feet count, or each of his two fixtures would splash.
    return speed < kBoySplashSpeed && entering->GetType() == b2Shape::e_circle &&
           !boy_->GetState().IsClimbRunning();
}

void WaterPlane::EndContact(b2Contact* contact) {
    if (!IsContainBody(contact, GetWaterBody())) return;
    b2Body* body = GetOtherFixture(contact, GetWaterBody())->GetBody();
    if (RecordOf(body).reactsToWater) RemoveLemna(body);
}

void WaterPlane::Listening(float dt) {
    mover_->Listening(dt);
    if (mover_->IsActivity()) RefreshWaterLevel();
    const Water water{level_.y, GetWaterBody()->GetLinearVelocity(), scene_->GetGravity()};
    for (b2Body* body : floating_) ApplyBuoyancy(body, water);
}

void WaterPlane::Resetting(const ReviveArgs& args) {
    mover_->Resetting(args);
    // Listening refreshes the level only while the mover is active, so without this call the old
    // water line could remain after a reset.
    RefreshWaterLevel();

    // No new contact will announce a body that is still in the water.
    floating_.clear();
    for (b2ContactEdge* edge = GetWaterBody()->GetContactList(); edge; edge = edge->next) {
        // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes have to be
        // tested for really touching.
        if (edge->contact->IsTouching() && RecordOf(edge->other).reactsToWater) {
            PushBackLemna(edge->other);
        }
    }
}

}  // namespace umbrine
