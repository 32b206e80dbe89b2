#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

/// The ways in which characters, boxes and jets look at the world. An owner resets a callback,
/// hands it to a ray cast or query, and then reads what it found.
namespace umbrine {

/// Collects every fixture whose bounding box overlaps the query box.
class BaseQueryCallback : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override;
    virtual void ResettingState() { fixtures_.clear(); }

    bool found() const { return !fixtures_.empty(); }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

private:
    std::vector<b2Fixture*> fixtures_;
};

/// Keeps what a ray hit. Each subclass decides which fixtures count. Box2D reports them in no
/// fixed order, so one that does not count never undoes a hit.
class BaseRayCastCallback : public b2RayCastCallback {
public:
    virtual void ResettingState();

    /// Whether the normal's direction, in degrees anticlockwise from +x, lies in the closed range.
    static bool InRange(const b2Vec2& normal, float minDegrees, float maxDegrees);

    bool hit() const { return hit_; }
    /// In metres.
    const b2Vec2& point() const { return point_; }
    const b2Vec2& normal() const { return normal_; }
    b2Fixture* fixture() const { return fixture_; }

protected:
    /// Box2D's answers to a report. A fraction between them clips the ray there.
    static constexpr float kIgnore = -1.f;
    static constexpr float kStop = 0.f;

    void Record(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal);
    /// Records a hit and gives the answer back.
    float Accept(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float answer);

private:
    bool hit_ = false;
    b2Vec2 point_{0.f, 0.f};
    b2Vec2 normal_{0.f, 0.f};
    b2Fixture* fixture_ = nullptr;
};

/// What the boy's ground ray found under him.
enum class GroundKind { kFirm = 0, kSlippery = 1, kNone = 2 };

/// The boy's ground ray.
class RoleFootRayCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
    void ResettingState() override;

    /// Works out the ground kind. Only valid after a hit.
    void DoLogicComputing();
    GroundKind groundKind() const { return groundKind_; }

private:
    GroundKind groundKind_ = GroundKind::kFirm;
};

/// The nearest ground under the boy's foot or under a box.
class RoleCollideFootRayCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// One of the boy's side rays.
class RoleSideRayCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
    void ResettingState() override;

    /// It hit something too steep to walk on.
    bool wall() const { return wall_; }
    /// It went through a box that does not block side rays.
    bool boxSeen() const { return boxSeen_; }

private:
    bool wall_ = false;
    bool boxSeen_ = false;
};

/// The nearest thing that the boy could climb.
class RoleClampUpCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// Climbing down, he looks for the same things.
using RoleClampDownCallback = RoleClampUpCallback;

/// The boy's focus ray.
class GetFocusFromRay : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// Looks for a box for the boy to grab.
class RolePushBoxCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
    void ResettingState() override;

    bool box() const { return box_; }

private:
    bool box_ = false;
};

/// Looks for a body that is marked as ground.
class RoleFootCollideCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// Looks for a body that changes the boy's jump, such as a plank of a chain bridge.
class RoleGetAlterJPASpeedOffsetCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// A box's side ray.
class BoxBlockedCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
    void ResettingState() override;

    bool blocked() const { return blocked_; }

private:
    bool blocked_ = false;
};

/// Looks for anything in the way behind the boy while he pulls a box.
class PushBoxBackEmptyCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// The dog's ground ray, which sensors stop too.
class DogFootRayCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
};

/// A jet's ray: it ends at the nearest box, and finds the boy if he stands before that box.
class ParticlePushBoxCallback : public BaseRayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override;
    void ResettingState() override;

    bool box() const { return hit(); }
    /// How far along the ray the box is; 1 without a box.
    float boxFraction() const { return boxFraction_; }
    bool boyNearer() const { return boyFraction_ <= boxFraction_; }
    /// The box that the jet reaches; null when there is none or the boy stands before it.
    b2Fixture* targetBoxFixture() const { return boyNearer() ? nullptr : fixture(); }
    void ForgetBoy() { boyFraction_ = kBeyondTheRay; }

private:
    static constexpr float kBeyondTheRay = 1.1f;

    float boxFraction_ = 1.f;
    float boyFraction_ = kBeyondTheRay;
};

}  // namespace umbrine
