#include <random>

#include "driver/Commands.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace umbrine::driver {

namespace {

constexpr int kFingers = 2;
constexpr int kFirstFinger = 10;

// How many frames pass between two of each, on average.
constexpr int kFramesPerKey = 12;
constexpr int kFramesPerTouch = 25;
constexpr int kFramesPerMove = 3;
constexpr int kFramesPerLift = 4;
constexpr int kFramesPerBack = 900;

constexpr float kLongestStroke = 90;

/// Has chance of its own, so that it does not draw on the game's.
class Player {
public:
    explicit Player(Game& game) : game_(game), chance_(random::next()) {}

    void Act() {
        if (OnceIn(kFramesPerKey)) ChangeKey();
        if (OnceIn(kFramesPerBack)) input().keyDown(KeyCode::kBack);
        for (int i = 0; i < kFingers; ++i) MoveFinger(kFirstFinger + i, fingers_[i]);
    }

    void LetGo() {
        game_.keys().ReleaseAll();
        for (int i = 0; i < kFingers; ++i) input().touchCancel(kFirstFinger + i);
    }

private:
    static Input& input() { return Director::getInstance()->input(); }
    bool OnceIn(int times) { return chance_() % times == 0; }
    float Between(float low, float high) {
        return std::uniform_real_distribution(low, high)(chance_);
    }

    void ChangeKey() {
        using enum PadKey;
        constexpr PadKey kKeys[] = {kLeft, kRight, kRight, kUp, kDown, kJump, kJump, kPush};
        const PadKey key = kKeys[chance_() % std::size(kKeys)];
        if (OnceIn(3)) game_.keys().ReleaseAll();
        game_.keys().Press(key);
        if (key == kJump) game_.keys().Release(key);
    }

    void MoveFinger(int id, std::optional<Vec2>& place) {
        if (!place) {
            if (!OnceIn(kFramesPerTouch)) return;
            place = Director::getInstance()->getVisibleSize().at({Between(0, 1), Between(0, 1)});
            input().touchDown(id, *place);
        } else if (OnceIn(kFramesPerLift)) {
            input().touchUp(id, *std::exchange(place, std::nullopt));
        } else if (OnceIn(kFramesPerMove)) {
            *place += Vec2{Between(-1, 1), Between(-1, 1)} * kLongestStroke;
            input().touchMove(id, *place);
        }
    }

    Game& game_;
    std::mt19937 chance_;
    std::optional<Vec2> fingers_[kFingers];
};

}  // namespace

void Monkey(Game& game, int frames) {
    const bool expected = game.AreDeathsExpected();
    game.ExpectDeaths(true);
    Player player(game);
    for (int i = 0; i < frames; ++i) {
        player.Act();
        game.Step();
    }
    player.LetGo();
    game.ExpectDeaths(expected);
}

}  // namespace umbrine::driver
