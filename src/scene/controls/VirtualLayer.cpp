/*
 * Turns presses on two on-screen pads into control messages for a ScreenHandler, and lets the pads
 * be dragged. Key callbacks send the messages of a press or a release, while Listening polls the
 * held direction keys and repeats theirs. Both paths go through SendLeft and SendRight, which keep
 * the last message of each side so that a release can repeat it with a changed state. Dragging has
 * its own listener, with a timer between touch and drag.
 */
#include "scene/controls/VirtualLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "scene/controls/VirtualKey.h"

namespace umbrine {

namespace {

using Message = ScreenHandler::_Message;
using State = ScreenHandler::State;

struct KeyLook {
    const char* name;
    const char* image;
    float rotation;
    Vec2 position;  // from the pad's centre
};

// Follows the order of PadKey, whose values start at 1: kJump has the value 5 and reads index 4.
// `keys_` is indexed in the same way, so a new key needs a place in both.
constexpr std::array<KeyLook, 6> kKeyLooks{{
    {"Up", "ui/UKjt001.png", -90, {0, 102}},
    {"Down", "ui/UKjt001.png", 90, {0, -102}},
    {"Left", "ui/UKjt001.png", 180, {-102, 0}},
    {"Right", "ui/UKjt001.png", 0, {102, 0}},
    {"Jump", "ui/UKsxzy002.png", 0, {-101, 0}},
    {"Push", "ui/UKsxzy002.png", 180, {101, 0}},
}};

const KeyLook& LookOf(PadKey key) { return kKeyLooks[static_cast<int>(key) - 1]; }

constexpr int kPadZOrder = 10000;

// Where a pad's centre starts, and where it may be dragged.
constexpr Vec2 kLeftPadPosition{175, 160};
constexpr Vec2 kRightPadPosition{830, 130};
const Rect kLeftPadRange = Rect::between({150, 150}, {360, 423});
const Rect kRightPadRange = Rect::between({650, 60}, {880, 513});

constexpr float kRightDegrees = 0;
constexpr float kUpDegrees = 90;
constexpr float kLeftDegrees = 180;
constexpr float kDownDegrees = 270;
constexpr float kFlickPixels = 75;     // long enough to jump off a ladder
constexpr float kFlickSpeed = 190010;  // fast enough to let go of one

constexpr const char* kHoldTimer = "hold";
constexpr float kHoldSeconds = 1;
constexpr Size kGripSize{90, 90};
constexpr float kHoldSlackPixels = 150;
constexpr int kDraggingOpacity = 250;

Message Held(float degrees) { return {.directionAngle = degrees, .state = State::kHeld}; }

Message HeldFlick(float degrees) {
    return {.slid = true, .slideAngle = degrees, .directionAngle = degrees, .state = State::kHeld};
}

Message SidewaysFlick(float degrees) {
    return {.slid = true,
            .slideLength = kFlickPixels,
            .slideAngle = degrees,
            .state = State::kHeld,
            .releaseSpeed = kFlickSpeed};
}

}  // namespace

bool VirtualLayer::init() {
    using enum PadKey;
    leftPad_ = AddPad(kLeftPadPosition, kLeftPadRange, "ui/UKsxzy001.png", "ui/UILeftSlideC.png",
                      {kUp, kDown, kLeft, kRight});
    rightPad_ = AddPad(kRightPadPosition, kRightPadRange, "ui/UKab001.png", "ui/UIRightSlideC.png",
                       {kJump, kPush});
    dragListener_ = addTouchListener({
        .began = [this](const Touch& touch) { return OnDragBegan(touch); },
        .moved = [this](const Touch& touch) { OnDragMoved(touch); },
        .ended = [this](const Touch&) { EndDrag(); },
        .cancelled = [this](const Touch&) { EndDrag(); },
    });
    return true;
}

VirtualLayer::Pad VirtualLayer::AddPad(Vec2 position, Rect range, const char* backdrop,
                                       const char* indicator, std::initializer_list<PadKey> keys) {
    Pad pad{make<Node>(), make<Sprite>(), range};
    // Backdrop, indicator and keys all hang from this node, so moving it moves the whole pad.
    pad.centre->setPosition(position);
    addChild(pad.centre, kPadZOrder);
    pad.centre->addChild(Sprite::create(backdrop));
    pad.indicator->setTexture(indicator);
    pad.indicator->setOpacity(0);
    pad.centre->addChild(pad.indicator);

    std::vector<toskel::KeyItem*> items;
    for (PadKey key : keys) items.push_back(MakeKey(key));
    pad.centre->addChild(toskel::VirtualKey::create(items));
    return pad;
}

toskel::KeyItem* VirtualLayer::MakeKey(PadKey key) {
    const KeyLook& look = LookOf(key);
    const auto image = [&] { return Sprite::create(look.image); };
    // Each call of `image` makes a new sprite, so the three looks are separate nodes.
    auto* item = toskel::KeySprite::create(image(), image(), image());
    item->setTag(static_cast<int>(key));
    item->setRotation(look.rotation);
    item->setPosition(look.position);
    item->setAllCallback([this, key](auto) { OnPress(key); },
                         [this, key](auto) { OnRelease(key); });
    return keys_[static_cast<int>(key) - 1] = item;
}

void VirtualLayer::setVisible(bool visible) {
    Layer::setVisible(visible);
    // Stops a hidden layer from being dragged. `init` must have run before this, since it makes
    // the listener.
    dragListener_->setEnabled(visible);
}

bool VirtualLayer::IsHeld(PadKey key) const { return GetKey(key)->IsPressDown(); }

void VirtualLayer::Listening(float) {
    if (IsHeld(PadKey::kLeft) || IsHeld(PadKey::kRight)) {
        // With Left or Right held, nothing is repeated while Jump is held too. Up and Down are
        // still repeated.
        if (IsHeld(PadKey::kJump)) return;
        SendLeft(Held(IsHeld(PadKey::kLeft) ? kLeftDegrees : kRightDegrees));
    } else if (IsHeld(PadKey::kUp)) {
        SendLeft(HeldFlick(kUpDegrees));
    } else if (IsHeld(PadKey::kDown)) {
        SendLeft(HeldFlick(kDownDegrees));
    }
}

void VirtualLayer::OnPress(PadKey key) {
    log::debug("VirtualLayer::on{}PressCallback", LookOf(key).name);
    if (key == PadKey::kJump) {
        Jump();
    } else if (key == PadKey::kPush) {
        // The exchange sets the lock and returns its old value, so a second press before the
        // release sends nothing.
        if (!std::exchange(pushLock_, true)) SendRight({});
    } else if (!directionLock_) {
        // One direction holds the lock at a time. Sliding from Up to Left works because VirtualKey
        // releases Up, which frees the lock, before it presses Left.
        directionLock_ = key;
        SendLeft({});
    }
}

// Releasing Jump matches neither branch and sends nothing. The same goes for a direction that did
// not get the lock.
void VirtualLayer::OnRelease(PadKey key) {
    log::debug("VirtualLayer::on{}ReleaseCallback", LookOf(key).name);
    if (key == PadKey::kPush && std::exchange(pushLock_, false)) {
        rightMessage_.state = State::kReleased;
        SendRight(rightMessage_);
    } else if (key == directionLock_) {
        directionLock_.reset();
        // The last message goes out again with just its state changed: if Listening last sent
        // Left, the release still carries 180 degrees.
        leftMessage_.state = State::kReleased;
        SendLeft(leftMessage_);
    }
}

// Jump with Down, Left or Right held sends two messages: with Left, a sideways flick at 180
// degrees, then the upward one at 90. The upward one comes last in every case, so it is what
// `rightMessage_` keeps. Up adds nothing of its own.
void VirtualLayer::Jump() {
    if (IsHeld(PadKey::kDown)) {
        SendRight({.slid = true,
                   .directionAngle = kDownDegrees,
                   .state = State::kReleased,
                   .releaseSpeed = kFlickSpeed});
    } else if (IsHeld(PadKey::kLeft)) {
        SendRight(SidewaysFlick(kLeftDegrees));
    } else if (IsHeld(PadKey::kRight)) {
        SendRight(SidewaysFlick(kRightDegrees));
    }
    SendRight({.slid = true, .slideAngle = kUpDegrees, .state = State::kHeld});
}

void VirtualLayer::SendLeft(const Message& message) {
    // Recorded even when no handler is set, so a later release has a message to repeat.
    leftMessage_ = message;
    if (boy_) boy_->LeftScreen(leftMessage_);
}

void VirtualLayer::SendRight(const Message& message) {
    rightMessage_ = message;
    if (boy_) boy_->RightScreen(rightMessage_);
}

bool VirtualLayer::OnDragBegan(const Touch& touch) {
    if (dragging_) return false;
    touchStart_ = touch.location;
    const auto grips = [&](const Pad& pad) {
        // Measured from where the pad is now, so the grip follows a pad that has been dragged.
        return Rect::around(pad.centre->convertToWorldSpace({}), kGripSize)
            .contains(touch.location);
    };
    if (!grips(leftPad_) && !grips(rightPad_)) return false;
    // The left pad wins if both grips contain the touch.
    draggedPad_ = grips(leftPad_) ? &leftPad_ : &rightPad_;
    log::debug("VirtualLayer::onTouchBegan, {} controled", grips(leftPad_) ? "left" : "right");
    const auto startDragging = [this] {
        dragging_ = true;
        draggedPad_->indicator->setOpacity(kDraggingOpacity);
    };
    // The touch is claimed at once, but the pad moves only after this timer has fired. Until then
    // EndDrag can still call it off.
    scheduleOnce(kHoldTimer, startDragging, kHoldSeconds);
    return true;
}

void VirtualLayer::OnDragMoved(const Touch& touch) {
    const auto [x, y] = touch.location;
    if (dragging_) {
        log::debug("VirtualLayer::onTouchMoved, x: {:f} y: {:f}", x, y);
        // The centre stops at the edge of its range: a finger at {500, 100} puts the left pad at
        // {360, 150}.
        draggedPad_->centre->setPosition(draggedPad_->range.clamp(touch.location));
    } else if (std::max(std::abs(x - touchStart_.x), std::abs(y - touchStart_.y)) >
               kHoldSlackPixels) {
        log::debug(
            "VirtualLayer::onTouchMoved, cancle this operation, bx: {:f} by: {:f}  x: {:f} y: {:f}",
            touchStart_.x, touchStart_.y, x, y);
        // The finger strayed before the hold was complete. Going from x 175 to 330 is 155 pixels,
        // more than the slack of 150, and drops the timer; exactly 150 does not.
        EndDrag();
    }
}

// Serves release, cancel and early movement, so it must work whether or not the drag had begun.
// Hiding both indicators saves asking which pad was held.
void VirtualLayer::EndDrag() {
    dragging_ = false;
    unschedule(kHoldTimer);
    leftPad_.indicator->setOpacity(0);
    rightPad_.indicator->setOpacity(0);
}

}  // namespace umbrine
