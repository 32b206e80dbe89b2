/*
 * Supplies the script commands that need no pilot: time, conditions, keys, touches, pictures and
 * probes. A table maps the first word of a line to a function, which takes the rest of the line
 * from Words in order and acts on the Game. Each wait is made of single game steps, so the death
 * check and the report in Game see the frames that pass. What goes wrong is thrown as Failure.
 */
#include <fmt/core.h>

#include "driver/Commands.h"
#include "driver/Probes.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"

namespace umbrine::driver {

namespace {

constexpr int kDragFrames = 8;

Vec2 ScreenPoint(Words& words) {
    const float x = words.Number();
    return {x, words.Number()};
}

// Both numbers are read in statements of their own, before "gestures" is looked for, since C++
// leaves the order in which call arguments are evaluated open.
void Start(Game& game, Words& words) {
    const int stage = words.Integer();
    const int checkpoint = words.Integer();
    game.Start(stage, checkpoint, words.Accept("gestures"));
}

// The condition is checked before each frame, so one that holds already costs no time. "within 3"
// allows three frames and four checks; if the fourth fails too, the command throws.
void Until(Game& game, Words& words) {
    const int frames = words.Option("within", kPatienceFrames);
    const Condition condition(game, words);
    for (int waited = 0; !condition.Holds(); ++waited) {
        if (waited == frames) {
            throw Failure(fmt::format("waited {} frames for {}", frames, condition.Explain()));
        }
        game.Step();
    }
}

// Here the condition must hold at each check, not just once. Without "for" it is checked once and
// no frame passes; "for 2" checks it three times over two frames.
void Expect(Game& game, Words& words) {
    const int frames = words.Option("for", 0);
    const Condition condition(game, words);
    for (int passed = 0; condition.Holds(); ++passed) {
        if (passed == frames) return;
        game.Step();
    }
    throw Failure("expected " + condition.Explain());
}

// No frame passes between the end of the wait and the second lookup, so the node that ended the
// wait is still there to be tapped.
void TapNamed(Game& game, const std::string& path) {
    game.Until([&] { return Game::FindShown(path); }, fmt::format("\"{}\" to show", path));
    TapOn(game, *Game::FindShown(path));
}

void TapAt(Game& game, Words& words) {
    game.Tap(game.stage().convertToScreen(game.Place(words.Next())));
}

void Drag(Game& game, Words& words) {
    const Vec2 from = ScreenPoint(words);
    game.Drag(from, ScreenPoint(words), kDragFrames);
}

void PressBack(Game& game, Words&) {
    // Down and up are both sent before the single frame that follows.
    Director::getInstance()->input().keyDown(KeyCode::kBack);
    Director::getInstance()->input().keyUp(KeyCode::kBack);
    game.Step();
}

void Press(Game& game, Words& words) {
    const PadKey key = KeyNamed(words.Next());
    game.keys().Press(key);
    // The key stays down for one frame unless a number follows. One more frame passes after the
    // release, so "press jump 5" takes six.
    game.Step(words.Empty() ? 1 : words.Integer());
    game.keys().Release(key);
    game.Step();
}

void Print(Game& game, Words& words) {
    if (words.Empty()) fmt::print("{}\n", game.Describe());
    while (!words.Empty()) {
        const std::string probe = words.Next();
        fmt::print("{} {}\n", probe, Read(game, probe).ToString());
    }
}

}  // namespace

PadKey KeyNamed(const std::string& name) {
    static const std::map<std::string, PadKey> kKeys{
        {"left", PadKey::kLeft}, {"right", PadKey::kRight}, {"up", PadKey::kUp},
        {"down", PadKey::kDown}, {"jump", PadKey::kJump},   {"push", PadKey::kPush},
    };
    const auto found = kKeys.find(name);
    if (found == kKeys.end()) throw Failure(fmt::format("there is no key \"{}\"", name));
    return found->second;
}

void TapOn(Game& game, const Node& node) {
    const Vec2 screen = node.convertToScreen(node.getContentSize().center());
    if (!Rect({}, Director::getInstance()->getVisibleSize()).contains(screen)) {
        throw Failure(fmt::format("it is off the screen, at {:.0f},{:.0f}", screen.x, screen.y));
    }
    game.Tap(screen);
}

Commands BasicCommands() {
    return {
        {"start", Start},
        {"wait", [](Game& game, Words& words) { game.Step(words.Integer()); }},
        {"until", Until},
        {"expect", Expect},
        {"hold", [](Game& game, Words& words) { game.keys().Press(KeyNamed(words.Next())); }},
        {"release", [](Game& game, Words& words) { game.keys().Release(KeyNamed(words.Next())); }},
        {"press", Press},
        {"back", PressBack},
        {"tap", [](Game& game, Words& words) { game.Tap(ScreenPoint(words)); }},
        {"tap-at", TapAt},
        {"tap-on", [](Game& game, Words& words) { TapNamed(game, words.Next()); }},
        {"tap-text",
         [](Game& game, Words& words) { TapNamed(game, GetUITextByKey(words.Next())); }},
        {"drag", Drag},
        {"monkey", [](Game& game, Words& words) { Monkey(game, words.Integer()); }},
        {"shot", [](Game& game, Words& words) { game.Shot(words.Next()); }},
        {"print", Print},
    };
}

}  // namespace umbrine::driver
