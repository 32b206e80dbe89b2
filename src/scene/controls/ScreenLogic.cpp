/*
 * Follows one finger and turns its movement into messages for the handler. RecordBasicalTouch()
 * starts a gesture and sends the press, RefreshBasicalTouch() only brings message_ up to date,
 * Listening() sends it while the finger is held, and ReleaseBasicalTouch() sends the last one.
 * Moves and releases of a finger other than baseTouch_ are ignored.
 */
#include "scene/controls/ScreenLogic.h"

#include <limits>

#include "foundation/Maths.h"

namespace umbrine {

namespace {

using Heading = ScreenHandler::Heading;
using State = ScreenHandler::State;

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
constexpr float kFlickPixels = 20;
constexpr float kDeadZonePixels = 10;
constexpr float kReversalPixels = 3;
constexpr float kReleaseSeconds = 0.001f;  // what every gesture counts as having taken

float CityBlockLength(Vec2 v) { return std::abs(v.x) + std::abs(v.y); }

/// Updates the heading along one axis. True when the finger has turned back.
bool Steer(Heading& heading, Heading forward, Heading back, float offset, float change) {
    // The first heading needs more than 10 pixels from the base point. After that a single
    // movement of more than 3 pixels the other way turns it: from kRight a change of -4 gives
    // kLeft, and -2 changes nothing.
    if (heading == Heading::kNone) {
        if (offset > kDeadZonePixels) heading = forward;
        if (offset < -kDeadZonePixels) heading = back;
        return false;
    }
    const bool turned = heading == forward ? change < -kReversalPixels : change > kReversalPixels;
    if (turned) heading = heading == forward ? back : forward;
    return turned;
}

}  // namespace

void ScreenLogic::RecordBasicalTouch(const Touch& touch) {
    baseTouch_ = touch.id;
    basePoint_ = touch.location;
    message_ = {.verticalState = Heading::kNone, .horizontalState = Heading::kNone};
    moved_ = false;
    offset_ = {};
    SendingMessage();
}

void ScreenLogic::RefreshBasicalTouch(const Touch& touch) {
    if (baseTouch_ != touch.id) return;
    offset_ = touch.location - basePoint_;
    // A finger that stays on its base point does not become held, so Listening() sends nothing for
    // it.
    if (CityBlockLength(offset_) <= kEpsilon) return;
    message_.directionAngle = GetAngleFromVec2(offset_);
    message_.state = State::kHeld;
    moved_ = true;
    SlideCalculate(touch);
}

void ScreenLogic::ReleaseBasicalTouch(const Touch& touch) {
    if (baseTouch_ != touch.id) return;
    baseTouch_.reset();
    message_.directionAngle = GetAngleFromVec2(offset_);
    message_.state = State::kReleased;
    SlideCalculate(touch);
    if (moved_) {
        // Measured from where the touch began, as basePoint_ may have moved; 50 pixels give a
        // speed of 50000.
        message_.releaseDistance = touch.startLocation.distance(touch.location);
        message_.releaseSpeed = message_.releaseDistance / kReleaseSeconds;
    }
    SendingMessage();
}

void ScreenLogic::Listening(float) {
    if (message_.state == State::kHeld) SendingMessage();
}

void ScreenLogic::SlideCalculate(const Touch& touch) {
    const Vec2 change = touch.delta();
    message_.slideLength = CityBlockLength(change);
    message_.slid = message_.slideLength > kFlickPixels;
    message_.slideAngle = message_.slid ? GetAngleFromVec2(change) : 0;

    offset_ = touch.location - basePoint_;
    const bool turned =
        std::abs(change.x) > std::abs(change.y)
            ? Steer(message_.horizontalState, Heading::kRight, Heading::kLeft, offset_.x, change.x)
            : Steer(message_.verticalState, Heading::kUp, Heading::kDown, offset_.y, change.y);
    // Angles are measured from the turning point from now on. Otherwise a finger that went 200
    // pixels right would have to come all the way back before its direction pointed left.
    if (turned) basePoint_ = touch.location;
}

void ScreenLogic::SendingMessage() {
    if (!handler_) return;
    half_ == Half::kLeft ? handler_->LeftScreen(message_) : handler_->RightScreen(message_);
}

}  // namespace umbrine
