/*
 * Turns script lines about the boy into calls on a Pilot. Piloted wraps a Move as a command and
 * makes a new Pilot for each line, so what carries over from one line to the next is the state of
 * the game and its keys. A line that ends with "on" leaves the direction key down, and a following
 * jump can start from that run. The treasure and dog commands work on the Game directly, by
 * tapping.
 */
#include "driver/Commands.h"
#include "driver/Pilot.h"
#include "engine/widgets/Button.h"
#include "foundation/save/TreasureButtons.h"
#include "foundation/save/Treasures.h"

namespace umbrine::driver {

namespace {

/// A move of the boy, given the pilot with the patience that the line asks for.
using Move = std::function<void(Pilot&, const Game&, Words&)>;

// The patience is taken from the line before the move reads its own words, because Ladder goes by
// whether any words are left. The move is captured by copy, as the command in the table outlives
// this call.
auto Piloted(Move move) {
    return [move](Game& game, Words& words) {
        Pilot pilot(game, words.Option("within", kPatienceFrames));
        move(pilot, game, words);
    };
}

std::optional<PadKey> OptionalWay(Words& words) {
    if (words.Accept("left")) return PadKey::kLeft;
    if (words.Accept("right")) return PadKey::kRight;
    return std::nullopt;
}

PadKey Way(Words& words) {
    const std::optional<PadKey> way = OptionalWay(words);
    if (!way) throw Failure("it needs \"left\" or \"right\"");
    return *way;
}

void RunTo(Pilot& pilot, const Game& game, Words& words) {
    // RunPast returns with the direction key still down, so without "on" the boy has to be stopped
    // here.
    pilot.RunPast(game.Place(words.Next()).x);
    if (!words.Accept("on")) pilot.Stop();
}

/// He pulls himself up a ledge that he catches, unless the script says "hang".
void JumpAndLand(Pilot& pilot, Words& words) {
    pilot.Jump();
    const bool hang = words.Accept("hang");
    // Jump has already waited for him to settle, so his hold is known by now. "on" keeps him
    // running if he landed on his feet; if he caught a ledge instead, the line goes on to release
    // the keys and climb.
    if (words.Accept("on") && !pilot.IsHanging()) return;
    pilot.Stop();
    if (pilot.IsHanging() && !hang) pilot.ClimbUp();
}

// Without a way no direction key is touched: he jumps on the spot, or onward if an earlier line
// left him running.
void Jump(Pilot& pilot, const Game&, Words& words) {
    pilot.Settle();
    if (const std::optional<PadKey> way = OptionalWay(words)) pilot.Run(*way);
    JumpAndLand(pilot, words);
}

void JumpAt(Pilot& pilot, const Game& game, Words& words) {
    pilot.RunPast(game.Place(words.Next()).x);
    JumpAndLand(pilot, words);
}

// The key stays down from the edge into the jump, which carries him across.
void JumpGap(Pilot& pilot, const Game&, Words& words) {
    pilot.RunToEdge(Way(words));
    JumpAndLand(pilot, words);
}

// With a way he first runs up against a wall or box on that side; without one he climbs where he
// stands.
void Climb(Pilot& pilot, const Game&, Words& words) {
    if (const std::optional<PadKey> way = OptionalWay(words)) {
        pilot.RunToWall(*way);
        pilot.Stop();
    }
    pilot.ClimbUp();
}

void ClimbDown(Pilot& pilot, const Game&, Words& words) {
    if (const std::optional<PadKey> way = OptionalWay(words)) {
        pilot.RunToEdge(*way);
        pilot.Stop();
    }
    pilot.ClimbDown();
    if (words.Accept("hang")) return;
    // Drop waits until he has settled again, so the ladder is asked about afterwards: if he drops
    // onto one, he goes down that as well. "hang" leaves him on the hold he reached first.
    if (pilot.IsHanging()) pilot.Drop();
    if (pilot.IsOnLadder()) pilot.Ladder(PadKey::kDown);
}

// With no place on the line he goes to the end of the ladder; with one, its y is the height that
// his feet must reach.
Move Ladder(PadKey upOrDown) {
    return [upOrDown](Pilot& pilot, const Game& game, Words& words) {
        if (words.Empty()) return pilot.Ladder(upOrDown);
        pilot.Ladder(upOrDown, game.Place(words.Next()).y);
    };
}

Move MoveBox(bool pulling) {
    return [pulling](Pilot& pilot, const Game& game, Words& words) {
        pilot.MoveBox(game.Place(words.Next()).x, pulling);
    };
}

/// Taps a treasure once it shows. One that is got already, as after a revive, is passed over.
void Take(Game& game, Words& words) {
    const int id = words.Integer();
    if (GetTreasureDataByID_Is_Got(id)) return;
    const auto isShown = [id] {
        // The button is looked up again at each check, since it may not exist yet when the wait
        // begins.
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
        {"run-to", Piloted(RunTo)},
        {"face", Piloted([](Pilot& pilot, const Game&, Words& words) { pilot.Face(Way(words)); })},
        {"settle", Piloted([](Pilot& pilot, const Game&, Words&) { pilot.Settle(); })},
        {"jump", Piloted(Jump)},
        {"jump-at", Piloted(JumpAt)},
        {"jump-gap", Piloted(JumpGap)},
        {"climb", Piloted(Climb)},
        {"climb-down", Piloted(ClimbDown)},
        {"drop", Piloted([](Pilot& pilot, const Game&, Words&) { pilot.Drop(); })},
        {"ladder-up", Piloted(Ladder(PadKey::kUp))},
        {"ladder-down", Piloted(Ladder(PadKey::kDown))},
        {"push-to", Piloted(MoveBox(false))},
        {"pull-to", Piloted(MoveBox(true))},
        {"grab", Piloted([](Pilot& pilot, const Game&, Words& words) { pilot.Grab(Way(words)); })},
        {"let-go", Piloted([](Pilot& pilot, const Game&, Words&) { pilot.LetGo(); })},
        {"take", Take},
        {"call", CallDog},
    };
}

}  // namespace umbrine::driver
