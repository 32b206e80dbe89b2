/*
 * Plays the game at random for a number of frames to see whether it holds up. In each frame the
 * Player changes keys and moves its fingers, the game takes a step, and the Watchdog judges where
 * the boy is. Deaths are allowed meanwhile, while quitting, falling out of the world or standing
 * still too long fails the script. The Player remembers which fingers are down, so that it can
 * take them all off at the end.
 */
#include <array>
#include <random>

#include "driver/Commands.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Menu.h"
#include "engine/widgets/Button.h"
#include "foundation/Localisation.h"
#include "foundation/ui/UIBaseLayer.h"
#include "ui/dialogs/QuitConfirmLayer.h"
#include "ui/map/MapLayer.h"

namespace umbrine::driver {

namespace {

constexpr int kFingers = 2;
// With two fingers the touch ids are 10 and 11.
constexpr int kFirstFinger = 10;

// How many frames pass between two of each, on average.
constexpr int kFramesPerKey = 12;
constexpr int kFramesPerTurn = 200;
constexpr int kFramesPerTouch = 25;
// Asked only when the finger does not lift, so a finger that is down moves in 3/4 of 1/3, a
// quarter, of the frames.
constexpr int kFramesPerMove = 3;
constexpr int kFramesPerLift = 4;
constexpr int kFramesPerBack = 900;

// One touch in two aims at a button outside a stage and one in six within it; the others land
// anywhere.
constexpr int kTouchesPerButtonInMenus = 2;
constexpr int kTouchesPerButtonInStage = 6;
// Holds for each axis by itself, so a diagonal move can be about 127 long.
constexpr float kLongestStroke = 90;

constexpr int kLongestStandstillFrames = 120 * kFramesPerSecond;
constexpr float kStandstillPixels = 10;
constexpr float kLowestY = -5000;

/// The middles of the buttons that show, on the screen.
std::vector<Vec2> ButtonPlaces() {
    std::vector<Vec2> places;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return places;
    const Rect screen({}, Director::getInstance()->getVisibleSize());
    for (const PlacedNode& placed : listInDrawOrder(*scene, HiddenNodes::kSkip)) {
        const Node* node = placed.node;
        if (!dynamic_cast<const Button*>(node) && !dynamic_cast<const MenuItem*>(node)) continue;
        const Vec2 place = node->convertToScreen(node->getContentSize().center());
        if (screen.contains(place)) places.push_back(place);
    }
    return places;
}

/// Whether a menu or a dialog lies over the play, where the boy rightly stands still.
bool MenuShows() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (const PlacedNode& placed : listInDrawOrder(*scene, HiddenNodes::kSkip)) {
        const Node* node = placed.node;
        if (dynamic_cast<const UIBaseLayer*>(node) || dynamic_cast<const MapLayer*>(node)) {
            return true;
        }
    }
    return false;
}

/// Fails once the play has come to nothing: the game is over, or the boy is stuck or lost.
class Watchdog {
public:
    void Check(const Game& game) {
        if (Director::getInstance()->hasEnded()) throw Failure("the game has quit");
        // Outside a stage there is no boy to judge, and the count of still frames is kept as it
        // is.
        if (!Game::FindStage()) return;
        const Vec2 boy = game.boy().getPosition();
        // Written as a negation so that a y that is not a number fails too; a plain "less than"
        // would let it pass.
        if (!(boy.y > kLowestY)) throw Failure("the boy has fallen out of the world");
        // The distance is taken from where he came to rest, not from the last frame, so slow
        // movement adds up: at 1 pixel a frame the count starts over on the 11th.
        if (boy.distance(restingPlace_) > kStandstillPixels) {
            restingPlace_ = boy;
            framesAtRest_ = 0;
        }
        if (++framesAtRest_ < kLongestStandstillFrames) return;
        if (!MenuShows()) throw Failure("the boy is stuck");
        // With a menu open the count begins again, so he is next judged after another full span.
        framesAtRest_ = 0;
    }

private:
    Vec2 restingPlace_;
    int framesAtRest_ = 0;
};

/// Has chance of its own, so that it does not draw on the game's.
class Player {
public:
    explicit Player(Game& game) : game_(game), chance_(random::next()) {}

    void Act() {
        // The quit dialog is dealt with before anything random happens, or a stray touch might
        // confirm it.
        if (QuitConfirmLayer::Showing()) return DeclineToQuit();
        if (OnceIn(kFramesPerTurn)) std::swap(onward_, backward_);
        if (OnceIn(kFramesPerKey)) ChangeKey();
        if (OnceIn(kFramesPerBack)) input().keyDown(KeyCode::kBack);
        for (int i = 0; i < kFingers; ++i) MoveFinger(kFirstFinger + i, fingers_[i]);
    }

    void LetGo() {
        game_.keys().ReleaseAll();
        for (int i = 0; i < kFingers; ++i) {
            // The exchange empties the slot while it asks whether the finger was down, so a second
            // call cancels nothing.
            if (std::exchange(fingers_[i], std::nullopt)) input().touchCancel(kFirstFinger + i);
        }
    }

private:
    static Input& input() { return Director::getInstance()->input(); }
    bool OnceIn(int times) { return chance_() % times == 0; }
    float Between(float low, float high) {
        return std::uniform_real_distribution(low, high)(chance_);
    }

    void DeclineToQuit() {
        LetGo();
        // If the button does not show yet, nothing is tapped and Act tries again in the next
        // frame.
        if (const Node* cancel = Game::FindShown(GetUITextByKey("Common_Cancel"))) {
            TapOn(game_, *cancel);
        }
    }

    /// Anywhere on the screen, or on a button.
    Vec2 PickPlace() {
        const int odds = Game::FindStage() ? kTouchesPerButtonInStage : kTouchesPerButtonInMenus;
        // The buttons are gathered only when one is wanted; if there are none, the touch lands
        // anywhere.
        const std::vector<Vec2> buttons = OnceIn(odds) ? ButtonPlaces() : std::vector<Vec2>();
        if (!buttons.empty()) return buttons[chance_() % buttons.size()];
        return Director::getInstance()->getVisibleSize().at({Between(0, 1), Between(0, 1)});
    }

    void ChangeKey() {
        using enum PadKey;
        // Of nine entries three are the onward way and two the jump, so he makes headway more
        // often than he turns back.
        const std::array keys{backward_, onward_, onward_, onward_, kUp,
                              kDown,     kJump,   kJump,   kPush};
        const PadKey key = keys[chance_() % keys.size()];
        // Two times in three the keys already down stay down, which lets running, climbing and
        // pushing overlap. The jump is released at once, so that the next one is a new press.
        if (OnceIn(3)) game_.keys().ReleaseAll();
        game_.keys().Press(key);
        if (key == kJump) game_.keys().Release(key);
    }

    // An empty place means that the finger is up. One that is down either lifts, moves or rests in
    // a frame, and it lifts from where it last was.
    void MoveFinger(int id, std::optional<Vec2>& place) {
        if (!place) {
            if (!OnceIn(kFramesPerTouch)) return;
            place = PickPlace();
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
    PadKey onward_ = PadKey::kRight;
    PadKey backward_ = PadKey::kLeft;
    std::optional<Vec2> fingers_[kFingers];
};

}  // namespace

void Monkey(Game& game, int frames) {
    // The former setting is put back at the end, so that a script that forbids deaths does so
    // again afterwards.
    const bool expected = game.AreDeathsExpected();
    game.ExpectDeaths(true);
    Player player(game);
    Watchdog watchdog;
    for (int i = 0; i < frames; ++i) {
        player.Act();
        game.Step();
        watchdog.Check(game);
    }
    // Keys and touches left down would otherwise reach into the script's next command.
    player.LetGo();
    game.ExpectDeaths(expected);
}

}  // namespace umbrine::driver
