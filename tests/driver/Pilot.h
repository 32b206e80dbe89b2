#pragma once

#include <optional>

#include "driver/Game.h"

namespace umbrine::driver {

/// Steers the boy as a player would: it watches him and presses keys. A `way` is the left or the
/// right key. Every move ends with its keys released, unless it says otherwise.
class Pilot {
public:
    /// `patience` is how many frames each step of a move may take.
    Pilot(Game& game, int patience) : game_(game), patience_(patience) {}

    /// The way to that x from where he is.
    PadKey WayTo(float x) const;
    /// Waits until he stands, hangs or is on a ladder, and obeys.
    void Settle();
    void Face(PadKey way);

    // These four leave him running.
    void Run(PadKey way);
    void RunPast(float x);
    void RunToWall(PadKey way);
    void RunToEdge(PadKey way);
    void Stop();

    /// Jumps as he stands or runs, and waits until something holds him.
    void Jump();
    /// Onto the ledge before him or in his hands; he jumps for one that is too high.
    void ClimbUp();
    /// Over the edge at his feet: to a floor, a hang or a ladder.
    void ClimbDown();
    /// Lets go of a ledge, and lands.
    void Drop();
    /// To that height of his feet, or else off the ladder's end.
    void Ladder(PadKey upOrDown, std::optional<float> height = {});

    /// Runs to the next box and takes hold; the push key stays down.
    void Grab(PadKey way);
    void LetGo();
    /// Pushes or pulls the next box until its centre is at that x, or it is taken from him.
    void MoveBox(float x, bool pulling);

    bool IsHanging() const { return state().IsHanging(); }
    bool IsOnLadder() const { return state().IsOnLadder(); }

private:
    BoyRole& boy() const { return game_.boy(); }
    const BoyRoleState& state() const { return boy().GetState(); }
    bool IsSettled() const;
    bool IsClimbing() const;
    bool HasGroundAhead(PadKey way) const;
    void Until(const std::function<bool()>& done, std::string_view what);
    /// Holds the key for at most so many frames, and says whether `done` came.
    bool Try(PadKey key, const std::function<bool()>& done, int frames);
    void HoldUntil(PadKey key, const std::function<bool()>& done, std::string_view what);

    Game& game_;
    int patience_;
};

}  // namespace umbrine::driver
