/*
 * Checks the sounds and the small animations that go with the boy's moves, his deaths, his whistle
 * and a falling box. Sounds are found by asking Audio3D whether a named file is playing,
 * animations by searching the children of a node for armatures in a given movement. Both look at
 * the present frame alone, so the tests step the stage to the moment they mean before they ask.
 */
#include <set>

#include "foundation/audio/Audio3D.h"
#include "roles/BoyTest.h"
#include "roles/SquareBox.h"

namespace umbrine {
namespace {

/// What is heard and seen around the boy.
class BoyEffectsTest : public BoyTest {
protected:
    static std::vector<std::string> Heard(std::vector<std::string> sounds) {
        // Works on its own copy of the list and drops the silent names, so what is left keeps the
        // order given.
        std::erase_if(sounds, std::not_fn(Audio3D::IsAudioPlaying));
        return sounds;
    }

    static bool Sounds(const std::string& sound, float seconds = 3.f) {
        return StepUntil([&] { return Audio3D::IsAudioPlaying(sound); }, seconds);
    }

    /// The armatures below the node (the stage's, unless another is named) that are playing the
    /// movement.
    std::vector<Armature*> Playing(std::string_view movement, const Node* parent = nullptr) const {
        // Looks at direct children and no deeper, and returns them in child order. The box test
        // relies on that order to tell the left cloud from the right one.
        std::vector<Armature*> found;
        for (Node* child : (parent ? *parent : stage()).getChildren()) {
            auto* armature = dynamic_cast<Armature*>(child);
            if (armature && armature->animation().currentMovement() == movement) {
                found.push_back(armature);
            }
        }
        return found;
    }
};

TEST_F(BoyEffectsTest, RunningRaisesDustAndIsHeardUntilHeStops) {
    NewMap(kFar);
    Start();
    for (const auto& [key, ahead] : {std::pair{PadKey::kRight, 1.f}, {PadKey::kLeft, -1.f}}) {
        Hold(key);
        Step(12);
        // Twelve frames make 24 steps, still short of 31. The 31st falls in the 16th frame, which
        // the 0.2 seconds allowed next are enough to reach.
        EXPECT_TRUE(Playing("yc").empty()) << "not before the 31st step, at two steps a frame";
        ASSERT_TRUE(StepUntil([&] { return !Playing("yc").empty(); }, 0.2f));
        const Armature& dust = *Playing("yc").front();
        // The cloud lies 20 points towards the side he runs to and 40 below his centre, and it is
        // mirrored with the direction: scale -1 when he runs right, 1 when he runs left.
        EXPECT_LT(dust.getPosition().distance(boy().getPosition() + Vec2(20 * ahead, -40)), 5.f);
        EXPECT_EQ(dust.getScaleX(), -ahead);
        EXPECT_TRUE(Audio3D::IsAudioPlaying("sound/Sntjb01"));

        Release(key);
        // Gives sound and dust time to end. The second direction begins with a check that no dust
        // is playing, so leftovers from the first would fail it.
        StepSeconds(2.f);
        EXPECT_FALSE(Audio3D::IsAudioPlaying("sound/Sntjb01"));
    }
}

TEST_F(BoyEffectsTest, ALadderIsHeardOnlyWhileHeMovesOnIt) {
    const std::string creak = "sound/wood_creak";
    // The ladder is centred on his start, so holding up makes him climb without a step aside. The
    // key stays held to the end of the test.
    map_.Add("ladder", "", OnFloor(kStartX - 15, 30, 900), {{"type", 5}, {"effect", creak}});
    Start();
    Hold(PadKey::kUp);
    // The creak does not come at once: nothing in the first 0.8 seconds, then one within the next
    // three.
    EXPECT_FALSE(Sounds(creak, 0.8f));
    EXPECT_TRUE(Sounds(creak));

    ASSERT_TRUE(StepUntil([&] { return height() > 795; }, 20.f));
    Step(10);
    // Cuts off a creak that may still be sounding from the climb, so one heard after this would
    // have to be new.
    Audio3D::StopAudio(creak);
    EXPECT_FALSE(Sounds(creak, 5.f)) << "he presses on at its dead end";
}

TEST_F(BoyEffectsTest, EachDeathHasOneOfThreeCries) {
    Start();
    std::set<std::string> cries;
    // The cry is drawn by chance. If the three are equally likely, twenty lives miss one of them
    // about once in a thousand runs; the loop ends as soon as all have been heard.
    for (int life = 0; life < 20 && cries.size() < 3; ++life) {
        ASSERT_TRUE(boy().Dead(RoleDeadReason::kBlast, false));
        Step();
        const auto heard = Heard({"sound/Ssw01", "sound/Ssw02", "sound/Ssw03"});
        ASSERT_EQ(heard.size(), 1u);
        cries.insert(heard.front());
        // Dead is refused while he is dead, so the next round has to wait for the revive.
        ASSERT_TRUE(StepUntil([&] { return !IsDead(); }));
    }
    EXPECT_EQ(cries.size(), 3u);
}

TEST_F(BoyEffectsTest, TapsDuringAWhistleAddNoSecondOneAndTheDogAnswers) {
    const auto whistles = [] {
        return Heard({"sound/Sks01", "sound/Sks02", "sound/Sks03", "sound/Sks04"}).size();
    };
    const auto howls = [] { return !Heard({"sound/Sgj01", "sound/Sgj02"}).empty(); };
    map_.Add("dog", "area", OnFloor(20, kEdge - 40), {{"type", "yard"}});
    Start({.dog = true});
    // All six taps fall in one frame, with no step between them.
    for (int tap = 0; tap < 6; ++tap) boy().onInteractionClicked();
    EXPECT_EQ(whistles(), 1u);
    // Seen as well as heard, however near the dog already is: waves of sound at his lips.
    const std::vector<Armature*> waves = Playing("whistle", &boy());
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_GT(waves.front()->getPosition().y, 20.f);
    // StepUntil moves time on, so the two checks follow each other: the howl comes more than 0.5
    // and at most about 1.5 seconds after the whistle.
    EXPECT_FALSE(StepUntil(howls, 0.5f));
    EXPECT_TRUE(StepUntil(howls, 1.f));
}

TEST_F(BoyEffectsTest, ABoxRaisesMirroredDustBehindItsTwoHalves) {
    map_.Add("box", "", {450, kFloorY + 1, 80, 80});
    Start();
    SquareBox& box = *stage().getChildByName<SquareBox>("SquareBox");
    box.setContentSize({80, 80});
    // The dust is made in the stage and not in the box, which is why Playing finds it among the
    // stage's children and why its position is compared with the box's own.
    box.CreateDust(&stage());
    box.PlayDropDust({-5, -30}, {7, -30});

    const std::vector<Armature*> dust = Playing("zd");
    ASSERT_EQ(dust.size(), 2u);
    // Each cloud is set 20 points outward from the offset given: -5 becomes -25 and 7 becomes 27.
    EXPECT_LT(dust[0]->getPosition().distance(box.getPosition() + Vec2(-25, -30)), 0.01f);
    EXPECT_LT(dust[1]->getPosition().distance(box.getPosition() + Vec2(27, -30)), 0.01f);
    EXPECT_EQ(dust[0]->getScaleX(), -dust[1]->getScaleX());
    EXPECT_LT(dust[0]->getLocalZOrder(), box.getLocalZOrder());
}

}  // namespace
}  // namespace umbrine
