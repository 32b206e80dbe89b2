/*
 * Answers who takes part in a Box2D contact and what a body is touching at the moment. The public
 * functions are thin: overloads of one small test compare a fixture by body, body kind or fixture
 * kind, and templates apply that test to the two sides of a contact. The touch queries walk the
 * body's contact list instead, so they need no contact from the caller. Nothing is cached, so an
 * answer holds only for the moment of the call.
 */
#include "foundation/physics/Contacts.h"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "scene/physics/BodyRecord.h"

namespace umbrine {
namespace {

bool Is(const b2Fixture* fixture, const b2Body* body) { return fixture->GetBody() == body; }

bool Is(const b2Fixture* fixture, UniquenessIdentify kind) {
    return BodyRecordOf(fixture).identify == kind;
}

bool Is(const b2Fixture* fixture, FixtureIdentify kind) {
    return RecordOf(fixture).fixtureIdentify == kind;
}

// The type of the argument picks the overload of Is, so a new way to identify a fixture needs only
// another overload.
bool Involves(const b2Contact* contact, auto who) {
    return Is(contact->GetFixtureA(), who) || Is(contact->GetFixtureB(), who);
}

bool Joins(const b2Contact* contact, auto one, auto other) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // Two different fixtures must match. Asked for the same kind twice, this is true only when
    // both sides are of that kind.
    return (Is(a, one) && Is(b, other)) || (Is(a, other) && Is(b, one));
}

b2Fixture* SideOf(b2Contact* contact, auto who) {
    // When both sides match, this gives fixture A and SideFacing gives fixture B, so the two still
    // name opposite sides.
    return Is(contact->GetFixtureA(), who) ? contact->GetFixtureA() : contact->GetFixtureB();
}

b2Fixture* SideFacing(b2Contact* contact, auto who) {
    return Is(contact->GetFixtureA(), who) ? contact->GetFixtureB() : contact->GetFixtureA();
}

bool TouchesAny(const b2Body* body, auto matches) {
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, so without
        // IsTouching a near miss would count as a touch.
        if (edge->contact->IsTouching() && matches(edge->other)) return true;
    }
    return false;
}

}  // namespace

bool IsContainBody(const b2Contact* contact, UniquenessIdentify kind) {
    return Involves(contact, kind);
}

bool IsContainBody(const b2Contact* contact, UniquenessIdentify one, UniquenessIdentify other) {
    return Joins(contact, one, other);
}

bool IsContainBody(const b2Contact* contact, const b2Body* body) { return Involves(contact, body); }

bool IsContainBody(const b2Contact* contact, const b2Body* one, const b2Body* other) {
    return Joins(contact, one, other);
}

bool IsContainFixture(const b2Contact* contact, FixtureIdentify kind) {
    return Involves(contact, kind);
}

b2Fixture* GetFixture(b2Contact* contact, UniquenessIdentify kind) { return SideOf(contact, kind); }

b2Fixture* GetFixture(b2Contact* contact, FixtureIdentify kind) { return SideOf(contact, kind); }

b2Fixture* GetOtherFixture(b2Contact* contact, UniquenessIdentify kind) {
    return SideFacing(contact, kind);
}

b2Fixture* GetOtherFixture(b2Contact* contact, const b2Body* body) {
    return SideFacing(contact, body);
}

bool IsAnyBodyTouched(const b2Body* body, const std::vector<b2Body*>& others) {
    return TouchesAny(body, [&](const b2Body* other) {
        return std::ranges::find(others, other) != others.end();
    });
}

bool IsAnyBodyTouched(const b2Body* body, const std::vector<UniquenessIdentify>& kinds) {
    return TouchesAny(body, [&](const b2Body* other) {
        return std::ranges::find(kinds, RecordOf(other).identify) != kinds.end();
    });
}

bool IsAnyBodyTouched(const b2Body* body, RoleDeadType deadType) {
    return TouchesAny(body,
                      [&](const b2Body* other) { return RecordOf(other).deadType == deadType; });
}

bool IsAllBodyTouched(const b2Body* body, std::vector<b2Body*>& others) {
    // The caller's list keeps its losses between calls, so the touches need not be simultaneous.
    // With two bodies wanted, touching the first leaves one and gives false; touching the second
    // in a later call gives true, even if the first has been left by then. An empty list gives
    // true at once.
    std::erase_if(others, [&](const b2Body* wanted) {
        return TouchesAny(body, [&](const b2Body* other) { return other == wanted; });
    });
    return others.empty();
}

}  // namespace umbrine
