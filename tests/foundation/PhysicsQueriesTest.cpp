/*
 * Checks the queries about bodies and their contacts on a small world without gravity. Add makes
 * discs with a record behind each body, the tests place them at chosen distances, and a world step
 * creates the contacts that the queries then read. The last two tests need no contacts and look at
 * copying a record and at impulses.
 */
#include <gtest/gtest.h>

#include <deque>

#include "foundation/physics/BodyFunctions.h"
#include "foundation/physics/Contacts.h"
#include "scene/physics/Bodies.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

class PhysicsQueriesTest : public testing::Test {
protected:
    /// A disc of 2 kg and 1 m radius.
    b2Body* Add(UniquenessIdentify kind, b2Vec2 position) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = position;
        // The body only holds a pointer to its record, so the record must stay at its address
        // while more are added.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&records_.emplace_back());
        b2Body* body = world_.CreateBody(&definition);
        b2CircleShape disc;
        disc.m_radius = 1.f;
        // The disc's area is pi, so this density gives the 2 kg.
        body->CreateFixture(&disc, 2.f / b2_pi);
        RecordOf(body).identify = kind;
        return body;
    }

    // A deque does not move its elements when it grows at the end, which keeps the bodies'
    // pointers valid. Declared before the world, it is also destroyed after it.
    std::deque<BodyRecords> records_;
    b2World world_{b2Vec2_zero};
};

TEST_F(PhysicsQueriesTest, ContactsAreAskedInEitherOrder) {
    b2Body* boy = Add(kBoy, {0, 0});
    b2Body* box = Add(kBox, {1.9f, 0});
    RecordOf(box->GetFixtureList()).fixtureIdentify = FixtureIdentify::kRollingStone;
    // A step of no time finds contacts and updates their touching state without moving anything.
    world_.Step(0.f, 1, 1);
    b2Contact* contact = world_.GetContactList();

    EXPECT_TRUE(IsContainBody(contact, kBoy, kBox) && IsContainBody(contact, kBox, kBoy));
    EXPECT_TRUE(IsContainBody(contact, boy, box) && IsContainBody(contact, box, boy));
    EXPECT_FALSE(IsContainBody(contact, kBox, kBox) || IsContainBody(contact, kDog));
    EXPECT_FALSE(IsContainBody(contact, boy, nullptr));
    EXPECT_EQ(GetFixture(contact, kBoy)->GetBody(), boy);
    EXPECT_EQ(GetFixture(contact, FixtureIdentify::kRollingStone)->GetBody(), box);
    EXPECT_EQ(GetOtherFixture(contact, kBox)->GetBody(), boy);
    EXPECT_EQ(GetOtherFixture(contact, boy)->GetBody(), box);
    // The kind is on neither side of the contact, and the answer is then fixture A and not null.
    EXPECT_EQ(GetOtherFixture(contact, kDog), contact->GetFixtureA());
}

TEST_F(PhysicsQueriesTest, NearBodiesAreNotTouchingOnes) {
    b2Body* boy = Add(kBoy, {0, 0});
    b2Body* box = Add(kBox, {1.9f, 0});
    // The dog is about 2.55 m from the boy, more than the two radii, so they do not touch. Their
    // bounding boxes do overlap, as 1.8 is less than 2 on both axes, so the world still lists a
    // contact, the second of the two expected below.
    b2Body* dog = Add(kDog, {-1.8f, 1.8f});
    RecordOf(box).deadType = RoleDeadType::kCrushed;
    world_.Step(0.f, 1, 1);
    ASSERT_EQ(world_.GetContactCount(), 2);

    EXPECT_TRUE(IsAnyBodyTouched(boy, std::vector{kRoad, kBox}));
    EXPECT_TRUE(IsAnyBodyTouched(boy, RoleDeadType::kCrushed));
    EXPECT_FALSE(IsAnyBodyTouched(boy, std::vector{dog}));
    // The list is changed by the call: touched bodies are struck out, duplicates included, and
    // what remains is what is still missing.
    std::vector wanted{box, dog, box};
    EXPECT_FALSE(IsAllBodyTouched(boy, wanted));
    EXPECT_EQ(wanted, std::vector{dog});
}

TEST_F(PhysicsQueriesTest, ACopyKeepsItsOwnMirrorOffset) {
    b2Body* source = Add(kBox, {0, 0});
    b2Body* target = Add(kNone, {9, 0});
    // The offset belongs to the target's own place and must survive the copy, unlike the kind and
    // the sound.
    RecordOf(source).flipOffset = {1, 1};
    RecordOf(source).waterSound = "splash";
    RecordOf(target).flipOffset = {2, 2};
    CopyBodyProperties(target, source);
    EXPECT_EQ(RecordOf(target).identify, kBox);
    EXPECT_EQ(RecordOf(target).waterSound, "splash");
    EXPECT_EQ(RecordOf(target).flipOffset, b2Vec2(2, 2));
}

TEST_F(PhysicsQueriesTest, AnImpulseGivesTheWantedVelocity) {
    b2Body* body = Add(kBoy, {0, 0});
    body->SetLinearVelocity({1, 0});
    EXPECT_NEAR(GetHorizontalImpulse(64, body, {1, 0}, 3).x, 5, 1e-4);
    // The body goes from 1 to -2 m/s along x, a change of -3, which takes an impulse of -6 at 2
    // kg; the 3 m/s upwards take 6.
    body->ApplyLinearImpulseToCenter(GetHVImpulse(64, body, {-1, 0}, {0, 3}, 0), true);
    EXPECT_NEAR((body->GetLinearVelocity() - b2Vec2(-2, 3)).Length(), 0, 1e-4);
}

}  // namespace
}  // namespace umbrine
