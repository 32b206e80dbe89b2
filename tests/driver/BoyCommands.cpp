#include <fmt/core.h>

#include "driver/Commands.h"
#include "engine/widgets/Button.h"
#include "foundation/save/TreasureButtons.h"
#include "foundation/save/Treasures.h"

namespace umbrine::driver {

namespace {

PadKey KeyTowards(float distance) { return distance < 0 ? PadKey::kLeft : PadKey::kRight; }

/// Runs until he has reached the place's x. With "on" he runs on; otherwise he stops there.
void RunTo(Game& game, Words& words) {
    const int frames = words.Option("within", kPatienceFrames);
    const float goal = game.Place(words.Next()).x;
    const float distance = goal - game.boy().getPositionX();
    const PadKey key = KeyTowards(distance);
    game.keys().Release(KeyTowards(-distance));
    game.keys().Press(key);
    const auto arrived = [&] { return (goal - game.boy().getPositionX()) * distance <= 0; };
    game.Until(arrived, fmt::format("the boy to reach x {:.0f}", goal), frames);
    if (words.Accept("on")) return;
    game.keys().Release(key);
    game.Step(2);
}

/// Taps a treasure once it shows. One that is got already, as after a revive, is passed over.
void Take(Game& game, Words& words) {
    const int id = words.Integer();
    if (GetTreasureDataByID_Is_Got(id)) return;
    const auto isShown = [id] {
        const Button* button = GetTreasureButtonByIDFromTreasureButtonMap(id);
        return button && button->isShown();
    };
    game.Until(isShown, "the treasure to show");
    TapOn(game, *GetTreasureButtonByIDFromTreasureButtonMap(id));
    game.Until([id] { return GetTreasureDataByID_Is_Got(id); }, "the treasure",
               5 * kFramesPerSecond);
}

void CallDog(Game& game, Words&) {
    game.Tap(game.stage().convertToScreen(game.boy().getPosition()));
}

}  // namespace

Commands BoyCommands() {
    return {
        {"run-to", RunTo},
        {"take", Take},
        {"call", CallDog},
    };
}

}  // namespace umbrine::driver
