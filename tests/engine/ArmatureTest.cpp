/*
 * Plays a small figure, built from a JSON text and a four-coloured square, and checks what it
 * reports and what it draws. The fixture writes the files, loads them and puts the figure in a
 * running scene; its callbacks add each event to a list that a test empties as it steps. Tests can
 * also hang a reaction on an event, to act from inside the callback. One movement frame lasts one
 * step at normal speed. Drawing is checked by sampling colours around a point.
 */
#include "engine/armature/Armature.h"

#include "engine/Quadrants.h"
#include "engine/armature/Track.h"
#include "engine/files/Plist.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using Loop = ArmatureAnimation::Loop;
using testing::ElementsAre;
using testing::IsEmpty;

// The arm hides by default (picture -1) and hangs by its corner, so `turn` both shows and swings
// it. `enter` brings its own bones, and there `back` has the higher `z` and covers `front`.
constexpr char kFigure[] = R"({"atlases": ["parts.plist"], "armatures": {"figure": {
  "size": [40, 40],
  "bones": [
    {"name": "body", "pictures": [{"frame": "square"}]},
    {"name": "arm", "parent": "body", "x": 100, "picture": -1,
     "pictures": [{"frame": "square", "pivot": [0, 0]}]}],
  "movements": [
    {"name": "jump", "frames": 6, "events": [[3, "top"], [0, "off"], [6, "down"]]},
    {"name": "stand", "frames": 4, "loop": true, "events": [[0, "breathe"]]},
    {"name": "turn", "frames": 10,
     "tracks": {"body": {"rotation": [[0, 0], [5, 90]]}, "arm": {"picture": 0}}},
    {"name": "aside", "frames": 9, "blend": 4, "tracks": {"body": {"x": 200}}},
    {"name": "enter", "frames": 2, "size": [7, 7],
     "bones": [{"name": "back", "pictures": [{"frame": "square"}], "z": 1, "green": 0},
               {"name": "front", "pictures": [{"frame": "square"}]}],
     "tracks": {"back": {"x": [0, 5000]}, "front": {"x": [0, 5000]}}}]}}})";

class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        // The atlas and its picture must exist before the figure is added, since a lost atlas
        // makes `addFile` fail.
        data_.Write("rig/figure.ExportJson", kFigure);
        Quadrants(40).save(data_.path() + "rig/parts.png");
        const ValueMap square = {{"rect", ValueVector{0, 0, 40, 40}}};
        writePlist(data_.path() + "rig/parts.plist",
                   ValueMap{{"texture", "parts.png"}, {"frames", ValueMap{{"square", square}}}});
        ASSERT_TRUE(ArmatureDataManager::addFile("rig/figure.ExportJson"));

        figure_ = Armature::create("figure");
        figure_->setPosition(300, 300);
        animation().setFrameCallback([this](const std::string& event) { Hear(event); });
        animation().setMovementCallback(
            [this](Armature*, MovementEventType type, const std::string& name) {
                constexpr const char* kVerbs[] = {"start ", "complete ", "loop "};
                Hear(kVerbs[static_cast<int>(type)] + name);
            });
        Run(figure_);
    }

    ArmatureAnimation& animation() { return figure_->animation(); }

    void Hear(const std::string& event) {
        // Noted before the reaction runs, so that events which the reaction causes come after it
        // in the list.
        heard_.push_back(event);
        if (reactions_.contains(event)) reactions_[event]();
    }

    std::vector<std::string> HeardAfter(int frames) {
        Step(frames);
        return std::exchange(heard_, {});
    }

    // Weak, so that a test can see the figure destroyed once its parent lets go.
    Weak<Armature> figure_;
    std::vector<std::string> heard_;
    std::map<std::string, std::function<void()>> reactions_;
};

TEST_F(ArmatureTest, AOneShotReportsOnTimeAndThenReadsEmpty) {
    animation().play("jump");
    // The start and the event at frame 0 come before any step.
    EXPECT_THAT(HeardAfter(0), ElementsAre("start jump", "off"));
    EXPECT_THAT(HeardAfter(2), IsEmpty());
    EXPECT_THAT(HeardAfter(1), ElementsAre("top"));
    EXPECT_THAT(HeardAfter(2), IsEmpty());
    EXPECT_EQ(animation().currentMovement(), "jump");
    // An event on the last frame is heard before the completion.
    EXPECT_THAT(HeardAfter(1), ElementsAre("down", "complete jump"));
    EXPECT_EQ(animation().currentMovement(), "");

    // A completed movement cannot be resumed, but it can be played again from a frame.
    animation().resume();
    EXPECT_FALSE(animation().isPlaying());
    animation().gotoAndPlay(0);
    animation().setSpeedScale(6.f);
    // One step now covers all six frames, and the events passed on the way come in order. The
    // event at frame 0, where the jump landed, is not told again.
    EXPECT_THAT(HeardAfter(1), ElementsAre("top", "down", "complete jump"));
}

TEST_F(ArmatureTest, ALoopNeverCompletesUnlessPlayedOnce) {
    animation().playIndex(1);
    // Four frames a round: the loop is told at 4 and 8, each time followed by the event at frame
    // 0.
    EXPECT_THAT(HeardAfter(8), ElementsAre("start stand", "breathe", "loop stand", "breathe",
                                           "loop stand", "breathe"));
    animation().play("stand", Loop::kOnce);
    EXPECT_THAT(HeardAfter(8), ElementsAre("start stand", "breathe", "complete stand"));
}

TEST_F(ArmatureTest, AHeldFrameIsSilentAndStaysCurrent) {
    animation().play("jump");
    animation().gotoAndPause(3);
    EXPECT_THAT(HeardAfter(20), ElementsAre("start jump", "off"));
    EXPECT_EQ(animation().currentMovement(), "jump");
    EXPECT_EQ(animation().currentFrame(), 3);
    // A frame past the end still leaves the last event and the completion to be told after
    // `resume`.
    animation().gotoAndPause(99);
    animation().resume();
    EXPECT_THAT(HeardAfter(1), ElementsAre("down", "complete jump"));
}

TEST_F(ArmatureTest, AListGoesOnUnlessACallbackPlaysSomethingElse) {
    animation().playList({"enter", "turn"}, Loop::kForever);
    // Two frames of `enter` and ten of `turn` make twelve.
    EXPECT_THAT(HeardAfter(12),
                ElementsAre("start enter", "complete enter", "start turn", "loop turn"));

    reactions_["complete enter"] = [this] { animation().play("aside"); };
    animation().playList({"enter", "turn"});
    // `turn` does not start, because the movement played from the callback takes the place of the
    // rest of the list.
    EXPECT_THAT(HeardAfter(30),
                ElementsAre("start enter", "complete enter", "start aside", "complete aside"));
}

TEST_F(ArmatureTest, ACallbackMayRemoveTheArmatureAndItsFile) {
    reactions_["top"] = [this] {
        animation().stop();
        figure_->removeFromParent();
        ArmatureDataManager::removeFile("rig/figure.ExportJson");
    };
    // At this speed the first step would also reach `down` and the end, so their absence shows
    // that the callback cut the step short.
    animation().setSpeedScale(6.f);
    animation().play("jump");
    EXPECT_THAT(HeardAfter(2), ElementsAre("start jump", "off", "top"));
    EXPECT_FALSE(figure_);
    EXPECT_FALSE(Armature::create("figure"));
}

TEST_F(ArmatureTest, KeepsPlayingUnderANewParent) {
    // A strong reference keeps the figure alive between its two parents.
    const Ref<Armature> held = figure_.get();
    held->removeFromParent();
    Run()->addChild(held);
    animation().play("enter");
    EXPECT_THAT(HeardAfter(2), ElementsAre("start enter", "complete enter"));
}

TEST_F(ArmatureTest, BonesTurnClockwiseAboutThePositionWhateverTheAnchor) {
    figure_->setAnchorPoint({1.f, 0.5f});
    EXPECT_THAT(QuadrantsAround(300, 300, 10), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // The arm would cover this point if its picture were shown.
    EXPECT_EQ(captureFrame().at(410, 310), kBlack);

    animation().play("turn");
    animation().gotoAndPause(5);
    // After a quarter turn clockwise the lower left colour stands at the upper left: blue, red,
    // white, green.
    EXPECT_THAT(QuadrantsAround(300, 300, 10), ElementsAre(kBlue, kRed, kWhite, kGreen));
    // The arm's centre lay at (120, 20) from the figure's position. Turned with the body, that
    // becomes (20, -120), which is (320, 180) on the screen.
    EXPECT_THAT(QuadrantsAround(320, 180, 10), ElementsAre(kBlue, kRed, kWhite, kGreen));
}

TEST_F(ArmatureTest, ASolidOneFadesWithoutShowingWhatItsPicturesCover) {
    // The front picture keeps only red, so any green or blue in the result would come from the
    // picture behind it.
    data_.Write("rig/film.ExportJson", R"({"atlases": ["parts.plist"], "armatures": {"film": {
      "solid": true, "movements": [],
      "bones": [{"name": "back", "pictures": [{"frame": "square"}]},
                {"name": "front", "pictures": [{"frame": "square"}], "green": 0, "blue": 0}]}}})");
    ASSERT_TRUE(ArmatureDataManager::addFile("rig/film.ExportJson"));
    Armature* film = Armature::create("film");
    film->setPosition(300, 300);
    film->setOpacity(100);
    Run(film);
    constexpr Color kDarkRed{100, 0, 0};
    // Opacity 100 of 255 turns full red into 100. Fading each picture by itself would let the back
    // one shine through.
    EXPECT_THAT(QuadrantsAround(300, 300, 10), ElementsAre(kDarkRed, kBlack, kBlack, kDarkRed));
}

TEST_F(ArmatureTest, AMovementBlendsInEvenWhileHeld) {
    animation().play("jump");
    animation().play("aside");
    animation().pause();
    Step(2);
    // Two of the four blend frames are half of the way to 200, so the body stands at 400. The
    // pause holds the movement and not the blend.
    EXPECT_THAT(QuadrantsAround(400, 300, 10), ElementsAre(kRed, kGreen, kBlue, kWhite));
    Step(9);
    EXPECT_THAT(QuadrantsAround(500, 300, 10), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(ArmatureTest, AMovementWithItsOwnBonesShowsFarFromTheOrigin) {
    // The bones stand 5000 to the right, so -4700 brings them to 300. The figure must be drawn
    // although its own position is far off the screen.
    figure_->setPositionX(-4700);
    animation().play("enter");
    Step(1);
    EXPECT_EQ(figure_->getContentSize(), Size(7, 7));
    // The upper picture has no green: green turns black and white turns magenta.
    EXPECT_THAT(QuadrantsAround(300, 300, 10),
                ElementsAre(kRed, kBlack, kBlue, Color{255, 0, 255}));
}

TEST_F(ArmatureTest, WhatIsUnknownOrMalformedIsReportedAndChangesNothing) {
    animation().play("stand");
    animation().play("fly");
    animation().playIndex(9);
    EXPECT_EQ(animation().currentMovement(), "stand");
    EXPECT_EQ(Logged("no such movement"), 2);

    // In order: a lost atlas, a bone that is its own parent, an unknown picture, no frames, no
    // keys, an unknown easing, an unknown property, and keys out of order.
    const std::pair<std::string, std::string> damages[] = {
        {"parts.plist", "lost.plist"},       {R"("parent": "body")", R"("parent": "arm")"},
        {R"("square")", R"("circle")"},      {R"("frames": 6)", R"("frames": 0)"},
        {"[[0, 0], [5, 90]]", "[]"},         {"[5, 90]", R"([5, 90, "wobble"])"},
        {R"("rotation")", R"("rotations")"}, {"[0, 0], [5, 90]", "[5, 0], [0, 90]"}};
    for (const auto& [sound, damaged] : damages) {
        std::string text = kFigure;
        // Only the first match is damaged. A piece that no longer occurs in the figure's text
        // makes `replace` throw.
        data_.Write("rig/bad.ExportJson", text.replace(text.find(sound), sound.size(), damaged));
        EXPECT_FALSE(ArmatureDataManager::addFile("rig/bad.ExportJson")) << damaged;
    }
    EXPECT_EQ(Logged("bad.ExportJson"), std::ssize(damages));
}

TEST(TrackTest, EasesBetweenKeysAndHoldsOutsideThem) {
    // Frame 4 is halfway between the keys at 2 and 6. Easing in gives 100 * (1 - cos 45°) = 29.29
    // and easing out 100 * sin 45° = 70.71.
    const std::pair<const char*, float> halfway[] = {
        {"linear", 50.f}, {"in", 29.29f}, {"out", 70.71f}, {"inOut", 50.f}, {"step", 0.f}};
    for (const auto& [easing, value] : halfway) {
        const Value keys = ValueVector{ValueVector{2, 0, easing}, ValueVector{6, 100}};
        const Track track(keys, false);
        EXPECT_NEAR(track.valueAt(4.f), value, 0.01f) << easing;
        EXPECT_EQ(track.valueAt(0.f), 0.f);
        EXPECT_EQ(track.valueAt(9.f), 100.f);
        // The flag makes the track hold each key until the next, whatever easing the key names.
        EXPECT_EQ(Track(keys, true).valueAt(5.9f), 0.f);
    }
}

}  // namespace
}  // namespace umbrine
