/*
 * Presses random keys in a crowded yard and checks after each round that the boy can still be
 * moved. The plays are drawn from seeded generators, and a failure prints its seed, so one bad
 * play can be run again. BuildYard lays out a map for each seed, MashKeys plays on it, and CanMove
 * tries the keys one after another.
 */
#include <random>

#include "roles/BoyTest.h"

namespace umbrine {
namespace {

/// A walled yard with something of everything close together, so that moves run into each other.
class BoyRandomPlayTest : public BoyTest {
protected:
    void BuildYard() {
        NewMap();
        // This wall and the one from 900 to 1000 stand 600 high, so he cannot leave the yard.
        AddFloor(-100, 0, 600);
        AddFloor(0, 130, 190);
        map_.Add("ladder", "", OnFloor(135, 30, 210), {{"type", 2}});
        map_.Add("box", "", {380, kFloorY + 1, 72, 72});
        AddFloor(kEdge, 700, 60);
        AddFloor(700, 800, -80);
        map_.AddPolygon("road", "", {{800, kFloorY - 80}, {900, kFloorY + 10}, {900, kFloorY - 80}},
                        {{"type", 1}});
        AddFloor(900, 1000, 600);
    }

    void MashKeys(std::mt19937& chance) const {
        constexpr int kKeyCount = 6;
        constexpr int kChanges = 30;
        std::optional<PadKey> held[2];  // one finger for each pad
        for (int i = 0; i < kChanges; ++i) {
            const PadKey key{static_cast<int>(chance() % kKeyCount) + 1};
            // The comparison picks the finger: 0 for the keys before kJump, 1 for kJump and those
            // after it.
            std::optional<PadKey>& finger = held[key >= PadKey::kJump];
            // A finger leaves its old key before it takes the next, so no pad has two keys down.
            if (finger) Release(*finger);
            finger = key;
            Hold(key);
            // Half of the holds last 1 to 4 frames, the others 1 to 25, which mixes quick taps
            // with real moves.
            Step(1 + chance() % (chance() % 2 ? 4 : 25));
            // A jump is let go at once; exchange empties the finger so that the key is not
            // released a second time.
            if (key == PadKey::kJump) Release(*std::exchange(finger, std::nullopt));
        }
        for (const std::optional<PadKey>& finger : held) {
            if (finger) Release(*finger);
        }
    }

    /// Whether any of the keys still moves him.
    bool CanMove() const {
        // Taken once for all the keys, so small moves by several of them can add up to the 20
        // points. The search ends at the first key that gets him there.
        const Vec2 start = boy().getPosition();
        const auto hasMoved = [&] { return boy().getPosition().distance(start) > 20; };
        return std::ranges::any_of(
            std::array{PadKey::kLeft, PadKey::kRight, PadKey::kDown, PadKey::kUp, PadKey::kJump},
            [&](PadKey key) { return HoldUntil(key, hasMoved, 1.f); });
    }
};

TEST_F(BoyRandomPlayTest, NoMashingOfKeysLeavesHimStuck) {
    for (int seed = 0; seed < 60; ++seed) {
        std::mt19937 chance(seed);
        BuildYard();
        Start();
        for (int round = 0; round < 5; ++round) {
            MashKeys(chance);
            Step(60);
            StepUntil([&] { return !IsDead() && boy().IsControl(); });
            // Hands that are busy need a joint in the world to hold on to. Busy hands without one
            // mean that he let go of something but still believes he holds it.
            const bool handsAreSound =
                state().HasFreeHands() || stage().GetWorld()->GetJointCount() > 0;
            ASSERT_TRUE(handsAreSound && CanMove())
                << "seed " << seed << ": at " << x() << ", " << height() << " in " << movement();
        }
    }
}

}  // namespace
}  // namespace umbrine
