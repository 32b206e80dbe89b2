#pragma once

#include <vector>

#include "foundation/Identify.h"

class b2Body;
class b2Contact;
class b2Fixture;

namespace umbrine {

// Who takes part in a contact. The forms with two arguments accept either order.
bool IsContainBody(const b2Contact* contact, UniquenessIdentify kind);
bool IsContainBody(const b2Contact* contact, UniquenessIdentify one, UniquenessIdentify other);
bool IsContainBody(const b2Contact* contact, const b2Body* body);
bool IsContainBody(const b2Contact* contact, const b2Body* one, const b2Body* other);
bool IsContainFixture(const b2Contact* contact, FixtureIdentify kind);

// One side of a contact. Only fixture A is examined, so make sure first that the kind or body
// takes part.
b2Fixture* GetFixture(b2Contact* contact, UniquenessIdentify kind);
b2Fixture* GetFixture(b2Contact* contact, FixtureIdentify kind);
b2Fixture* GetOtherFixture(b2Contact* contact, UniquenessIdentify kind);
b2Fixture* GetOtherFixture(b2Contact* contact, const b2Body* body);

// What a body is touching now.
bool IsAnyBodyTouched(const b2Body* body, const std::vector<b2Body*>& others);
bool IsAnyBodyTouched(const b2Body* body, const std::vector<UniquenessIdentify>& kinds);
bool IsAnyBodyTouched(const b2Body* body, RoleDeadType deadType);

/// Removes from `others` every body that touches `body`, and says whether none is left.
bool IsAllBodyTouched(const b2Body* body, std::vector<b2Body*>& others);

}  // namespace umbrine
