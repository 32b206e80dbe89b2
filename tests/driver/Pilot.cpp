/*
 * Carries out the boy's moves by pressing keys and watching his state until the effect shows. Most
 * moves begin by waiting until he has a hold, since keys pressed in between may go unheard, and
 * end by waiting for it again. The running methods return with the direction key down, so that a
 * jump can follow at full speed, and the caller ends the run with Stop. Waits go through Until and
 * are bounded by the pilot's patience.
 */
#include "driver/Pilot.h"

#include <fmt/core.h>

#include "roles/CastRay.h"
#include "roles/SquareBox.h"
#include "roles/boy/BoyRoleAnim.h"

namespace umbrine::driver {

namespace {

/// Long enough for a key to be heard under either scheme.
constexpr int kTryFrames = 4;

// He covers under 5 pixels a frame, and can climb down from 19 before an edge.
constexpr float kEdgeLookAhead = 15;
// The ray spans 52 pixels: with his feet at y 100 it runs from 124 down to 72, so ground that
// rises or falls a little still counts.
constexpr float kEdgeLookAbove = 24;
constexpr float kEdgeLookBelow = 28;

/// A box that is blocked this near its goal has arrived.
constexpr float kBoxTolerance = 12;

// Turns "further on" into "greater" for both ways, so one comparison serves left and right.
float SignOf(PadKey way) { return way == PadKey::kLeft ? -1.f : 1.f; }

PadKey Opposite(PadKey way) { return way == PadKey::kLeft ? PadKey::kRight : PadKey::kLeft; }

RoleDirectionState SideOf(PadKey way) {
    return way == PadKey::kLeft ? RoleDirectionState::kLeft : RoleDirectionState::kRight;
}

}  // namespace

PadKey Pilot::WayTo(float x) const {
    return x < boy().getPositionX() ? PadKey::kLeft : PadKey::kRight;
}

// The opening movement of a climb down counts as well, which lets ClimbDown see that its key was
// heard.
bool Pilot::IsClimbing() const {
    return state().IsClimbRunning() ||
           boy().GetAnimation().GetCurrentMovement() == boy_movement::kClimbDownBegin;
}

bool Pilot::IsSettled() const {
    // HasControl comes first because boy() fails when no stage is running.
    if (!game_.HasControl() || !boy().IsEnableTouch()) return false;
    return IsHanging() || IsOnLadder() || (state().IsOnGround() && !state().IsJumping());
}

bool Pilot::HasGroundAhead(PadKey way) const {
    const Vec2 ahead =
        boy().getPosition() + Vec2(SignOf(way) * kEdgeLookAhead, -BoyRole::kHalfHeight);
    return CastRay<RoleClampDownCallback>(game_.stage(), ahead + Vec2(0, kEdgeLookAbove),
                                          ahead - Vec2(0, kEdgeLookBelow))
        .hit();
}

void Pilot::Until(const std::function<bool()>& done, std::string_view what) {
    game_.Until(done, what, patience_);
}

// At least one frame passes before `done` is asked, and at most `frames` do. The key is up again
// on return, whether or not it worked, so a further try is a fresh press.
bool Pilot::Try(PadKey key, const std::function<bool()>& done, int frames) {
    game_.keys().Press(key);
    do {
        game_.Step();
    } while (--frames > 0 && !done());
    game_.keys().Release(key);
    return done();
}

void Pilot::HoldUntil(PadKey key, const std::function<bool()>& done, std::string_view what) {
    game_.keys().Press(key);
    Until(done, what);
    game_.keys().Release(key);
}

void Pilot::Settle() {
    Until([this] { return IsSettled(); }, "the boy to find a hold");
}

// Running.

void Pilot::Face(PadKey way) {
    if (state().GetDirectionState() == SideOf(way)) return;
    Run(way);
    Stop();
}

void Pilot::Run(PadKey way) {
    // The other way is released first, so that the two are not down together. On a ladder he need
    // not turn, so being on one ends the wait too.
    game_.keys().Release(Opposite(way));
    game_.keys().Press(way);
    Until([&] { return IsOnLadder() || state().GetDirectionState() == SideOf(way); },
          "the boy to turn");
}

void Pilot::RunPast(float x) {
    const PadKey way = WayTo(x);
    Run(way);
    // The way is chosen once, at the start. From 100 to x 300 the value falls from 200 and the
    // wait ends at, say, 304 with -4; running left, the sign makes it fall likewise. He may
    // overshoot by part of a frame's run.
    Until([&] { return (x - boy().getPositionX()) * SignOf(way) <= 0; },
          fmt::format("the boy to reach x {:.0f}", x));
}

void Pilot::RunToWall(PadKey way) {
    Settle();
    Run(way);
    game_.Step();  // what blocked him before a climb or a turn is forgotten a frame later
    // He must be settled as well, so that brushing a wall in mid-air does not count.
    Until([&] { return state().IsBlocked(SideOf(way)) && IsSettled(); }, "a wall or a box");
}

void Pilot::RunToEdge(PadKey way) {
    Settle();
    Run(way);
    Until([&] { return IsSettled() && !HasGroundAhead(way); }, "an edge");
}

void Pilot::Stop() {
    game_.keys().Release(PadKey::kLeft);
    game_.keys().Release(PadKey::kRight);
    game_.Step(2);
}

// Jumping and climbing.

void Pilot::Jump() {
    // The key is a single press, which he ignores while he recovers from the last jump.
    const auto isOff = [this] { return state().IsJumping() || IsClimbing(); };
    // Between two tries the outer wait lets a frame pass with the key up. A failed round thus
    // takes three frames, and the patience here counts rounds.
    Until([&] { return Try(PadKey::kJump, isOff, 2); }, "the boy to jump");
    Settle();
}

void Pilot::ClimbUp() {
    Settle();
    const auto isClimbing = [this] { return IsClimbing(); };
    // Up is tried where he is first. If that starts no climb and he is not hanging, he jumps to
    // catch a ledge and tries once more from there.
    if (!Try(PadKey::kUp, isClimbing, kTryFrames)) {
        if (!IsHanging()) Jump();
        if (!IsHanging() || !Try(PadKey::kUp, isClimbing, kTryFrames)) {
            throw Failure("there is no ledge that he can climb here");
        }
    }
    Settle();
}

void Pilot::ClimbDown() {
    Settle();
    const auto isClimbing = [this] { return IsClimbing(); };
    if (!Try(PadKey::kDown, isClimbing, kTryFrames)) throw Failure("he cannot climb down here");
    Settle();
}

void Pilot::Drop() {
    HoldUntil(
        PadKey::kDown, [this] { return !IsHanging(); }, "the boy to let go");
    Settle();
}

void Pilot::Ladder(PadKey upOrDown, std::optional<float> height) {
    Settle();
    // He gets on with the up key even when he is to go down.
    if (!IsOnLadder() && !Try(
                             PadKey::kUp, [this] { return IsOnLadder(); }, kTryFrames)) {
        throw Failure("there is no ladder that he can take here");
    }
    const float sign = upOrDown == PadKey::kUp ? 1.f : -1.f;
    const auto hasArrived = [&] {
        const float feet = boy().getPositionY() - BoyRole::kHalfHeight;
        // Without a height he goes on until he leaves the ladder. Going up to 500, feet at 503
        // give 3 and end it; going down to 400, feet at 398 give -2 times -1, which ends it too.
        return !IsOnLadder() || (height && (feet - *height) * sign >= 0);
    };
    HoldUntil(upOrDown, hasArrived, "the end of the ladder");
    game_.Step();
    Settle();
}

// Boxes.

void Pilot::Grab(PadKey way) {
    RunToWall(way);
    Stop();
    const auto holds = [this] { return state().IsHoldingBox(); };
    // A box that still moves cannot be grabbed, and only a fresh press tries again.
    Until([&] { return Try(PadKey::kPush, holds, 2); }, "the boy to grab a box");
    // Try has just released the key. No frame has passed since, so pressing it here keeps his hold
    // on the box.
    game_.keys().Press(PadKey::kPush);
}

void Pilot::LetGo() {
    game_.keys().Release(PadKey::kPush);
    Stop();
}

void Pilot::MoveBox(float x, bool pulling) {
    // To push, he runs towards the goal and meets the box on the way. To pull, he must stand
    // between goal and box, so he runs away from the goal: from 200, with the goal at 100, he goes
    // right to a box at 300.
    if (!state().IsHoldingBox()) Grab(pulling ? Opposite(WayTo(x)) : WayTo(x));
    const Ref<SquareBox> box = boy().GetHeldBox();
    // Measured from the box, not from the boy, since it is the box that has to arrive.
    const PadKey way = x < box->getPositionX() ? PadKey::kLeft : PadKey::kRight;
    const auto hasArrived = [&] {
        const float left = (x - box->getPositionX()) * SignOf(way);
        const bool blocked = box->GetBlockedSide() != SquareBox::BlockedSide::kNone;
        // Losing hold ends the wait as well. With the goal at 500, a box blocked at 490 has 10
        // left and counts as arrived, while one blocked at 480 does not.
        return !state().IsHoldingBox() || left <= (blocked ? kBoxTolerance : 0);
    };
    HoldUntil(way, hasArrived, fmt::format("the box to reach x {:.0f}", x));
    LetGo();
}

}  // namespace umbrine::driver
