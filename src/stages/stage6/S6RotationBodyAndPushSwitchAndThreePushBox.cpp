/*
 * Adds three rows of sliding boxes that must all be home before a hit on the switch turns the
 * stone. Contacts update each row's state and latch the solved flag; the frame update then handles
 * the switch, moves the top and bottom boxes against each other and refreshes the row lamps. That
 * coupling ends while the middle box is home, so the middle one has to be brought home first:
 * until then, pushing the top box home drives the bottom one away. Resetting has to restore flags,
 * lamps and remembered positions together.
 */
#include "stages/stage6/S6RotationBodyAndPushSwitchAndThreePushBox.h"

#include <map>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/OnOffSwitch.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "stages/stage6/S6Lamps.h"

namespace umbrine {
namespace {

using Trap = S6RotationBodyAndPushSwitchAndThreePushBox;
using enum BoxSwitch::State;

constexpr Trap::Layout kPushedLeft{-1.f, {0.1f, 0.16f}, true, {0.8f, 0.3f}};
constexpr float kBoxAnchorShift = 0.03f;
constexpr float kBoxPushOffset = -60.f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.1f;
constexpr const char* kHomeSound = "sound/6Sjddc01";
constexpr const char* kTurnSound = "sound/6Sdmzd01";
constexpr const char* kSolvedSound = "sound/Sdc02";
constexpr const char* kRefusedSound = "sound/Sdc01";

// These words follow "_pushBox_" in the map's object names, so their spelling, "buttom" included,
// has to match the map. The lamp table below spells its names differently.
const std::map<std::string, Trap::Row> kRowNames = {
    {"top", Trap::kTop}, {"mid", Trap::kMiddle}, {"buttom", Trap::kBottom}};
const std::map<std::string, Trap::Row> kLampNames = {
    {"green_top", Trap::kTop}, {"green_mid", Trap::kMiddle}, {"green_bottom", Trap::kBottom}};

/// Where each box starts: the bottom one at home, the others away.
BoxSwitch::State StartOf(Trap::Row row) { return row == Trap::kBottom ? kLeft : kRight; }

}  // namespace

// The row flags are set before any object is read, so the bottom box counts as home from the
// start.
Trap::S6RotationBodyAndPushSwitchAndThreePushBox() : S6RotationBodyAndPushSwitch(kPushedLeft) {
    StartRows();
}

void Trap::Configure(const ObjectGroup& group) {
    constexpr std::string_view kBoxPrefix = "_pushBox_";
    for (const MapObject& object : group.objects()) {
        if (ConfigureCommon(object)) continue;
        const std::string name = object.name();
        if (name == "green_left") {
            lamp_ = CreateGreenLight(object);
            scene_->addChild(lamp_, s6lamp::kLampZ);
            s6lamp::ShowRed(lamp_);
            // One fade out and its reverse take 0.2 s, which makes five blinks a second. The
            // action is kept in a member so that it can be stopped and run again.
            blink_ = act::repeatForever(
                act::sequence(act::fadeOut(kBlinkSeconds), act::fadeOut(kBlinkSeconds)->reverse()));
            lamp_->runAction(blink_);
        } else if (kLampNames.contains(name)) {
            Sprite* lamp = CreateGreenLight(object);
            scene_->addChild(lamp, s6lamp::kLampZ);
            rows_[kLampNames.at(name)].lamp = lamp;
        } else if (name.starts_with(kBoxPrefix)) {
            // For "_pushBox_mid_left" the rest is "mid_left", which matches the middle row's word
            // plus "_left" and so makes that row's left block.
            const std::string rest = name.substr(kBoxPrefix.size());
            for (const auto& [word, row] : kRowNames) {
                if (rest == word) {
                    CreateOnOffSwitch(object, row);
                } else if (rest == word + "_left") {
                    SwitchOf(row)->CreateLeftBoxBlock(object);
                } else if (rest == word + "_right") {
                    SwitchOf(row)->CreateRightBoxBlock(object);
                }
            }
        }
    }
}

// Makes the row's switch on first use, because a block may stand before its box in the map. The
// reference into rows_ stores the new pointer there; the state stays kBetween until
// CreateOnOffSwitch gives the real start.
OnOffSwitch* Trap::SwitchOf(Row row) {
    OnOffSwitch*& boxSwitch = rows_[row].boxSwitch;
    if (!boxSwitch) {
        boxSwitch = MakeMechanism<OnOffSwitch>();
        boxSwitch->SetOnState(kBetween);
        addChild(boxSwitch);
    }
    return boxSwitch;
}

void Trap::CreateOnOffSwitch(const MapObject& object, Row row) {
    OnOffSwitch* boxSwitch = SwitchOf(row);
    boxSwitch->SetOnState(StartOf(row));
    boxSwitch->CreatePushableBox(object);
    SquareBox* box = boxSwitch->GetBox();
    box->setAnchorPoint(box->getAnchorPoint() + Vec2(kBoxAnchorShift, 0.f));
    s6lamp::AddLampTo(*box, s6lamp::kGreen, 0.94f, 0.5f);
    box->SetUseNewPowerApplyPlan(true);
    box->SetPushBoxPowerOffset(kBoxPushOffset);
    box->ConfigurePushSound(object);
    b2Body* body = box->getB2Body();
    boxSwitch->runAction(act::after(kSettleSeconds, [body] { SaveResetTransform(body); }));
}

void Trap::BeginContact(b2Contact* contact) {
    HitStop(contact);
    // The rows have to be updated before IsSoveProblem reads their reached flags, or the contact
    // that brings the last box home would not count.
    ProsessSwitchBoxContactBengain(contact);
    IsSoveProblem();
}

void Trap::ProsessSwitchBoxContactBengain(b2Contact* contact) {
    for (BoxRow& row : rows_) {
        if (!row.boxSwitch) continue;
        row.boxSwitch->BeginContact(contact);
        // Only the change to home sets the flag and plays the sound; later contacts of a box
        // already home are silent.
        if (!row.reached && row.boxSwitch->GetOnState() == kLeft) {
            row.reached = true;
            Audio3D::play2d(kHomeSound);
        }
    }
    NoteBlocksTouched(contact, /*touching=*/true);
}

void Trap::NoteBlocksTouched(b2Contact* contact, bool touching) {
    // Only the top and bottom boxes are moved by Mirror, which needs to know when they touch a
    // block. The middle row needs no such flags.
    for (Row kept : {kTop, kBottom}) {
        BoxRow& row = rows_[kept];
        if (!row.boxSwitch || !row.boxSwitch->GetLeftBlock() || !row.boxSwitch->GetRightBlock()) {
            continue;
        }
        b2Body* box = row.boxSwitch->GetBoxBody();
        if (IsContainBody(contact, box, row.boxSwitch->GetLeftBlock()->getB2Body())) {
            row.againstLeft = touching;
        } else if (IsContainBody(contact, box, row.boxSwitch->GetRightBlock()->getB2Body())) {
            row.againstRight = touching;
        }
    }
}

void Trap::IsSoveProblem() {
    // Once solved, the puzzle stays so until a revive, even if a box is pushed away again and its
    // reached flag is cleared.
    if (problemSolved_) return;
    for (const BoxRow& row : rows_) {
        if (!row.reached) return;
    }
    problemSolved_ = true;
    SteadyStateLamp();
    lamp_->setVisible(true);
    g_TrapVector[TrapFlag::kPairedBoxesSolved] = true;
}

void Trap::EndContact(b2Contact* contact) { ProsessSwitchBoxContactEnd(contact); }

void Trap::ProsessSwitchBoxContactEnd(b2Contact* contact) {
    for (BoxRow& row : rows_) {
        if (!row.boxSwitch) continue;
        row.boxSwitch->EndContact(contact);
        if (row.boxSwitch->GetOnState() != kLeft) row.reached = false;
    }
    NoteBlocksTouched(contact, /*touching=*/false);
}

void Trap::Listening(float dt) {
    rotation_->Listening(dt);
    if (SpringBack()) {
        if (problemSolved_) {
            s6lamp::ShowGreen(lamp_);
            Audio3D::play2d(kTurnSound);
            Audio3D::play2d(kSolvedSound);
        } else {
            Audio3D::play2d(kRefusedSound);
        }
        // The turn asks for the boxes as they stand, not for the latched flag. The lamp flags date
        // from the end of the previous frame, since RefreshRowLamps runs last.
        if (rows_[kTop].lampGreen && rows_[kMiddle].lampGreen && rows_[kBottom].lampGreen) {
            rotation_->ForceForwarkToNext();
        }
    }
    ProsessSwitchBoxOnListen();
    // CatchSwitch has to stand first: it does the work of making the switch ready again, and with
    // the operands swapped it would be skipped while the puzzle is unsolved.
    if (CatchSwitch() && problemSolved_) SteadyStateLamp();
    RefreshRowLamps();
}

void Trap::ProsessSwitchBoxOnListen() {
    BoxRow& top = rows_[kTop];
    BoxRow& bottom = rows_[kBottom];
    if (!top.boxSwitch || !bottom.boxSwitch) return;
    b2Body* topBody = top.boxSwitch->GetBoxBody();
    b2Body* bottomBody = bottom.boxSwitch->GetBoxBody();
    // There is no previous frame to measure from at the start or after a revive, so the saved rest
    // positions stand in for it.
    if (firstFrame_) {
        firstFrame_ = false;
        topBefore_ = RecordOf(topBody).resetPosition;
        bottomBefore_ = RecordOf(bottomBody).resetPosition;
    }
    topPushed_ = top.boxSwitch->GetBox()->IsBoxBePushed();
    // At most one box leads in a frame, and the top one wins if both are pushed.
    bottomPushed_ = !topPushed_ && bottom.boxSwitch->GetBox()->IsBoxBePushed();
    if (!rows_[kMiddle].reached) {
        if (topPushed_) {
            Mirror(top, topBefore_, bottom, bottomBefore_);
        } else if (bottomPushed_) {
            Mirror(bottom, bottomBefore_, top, topBefore_);
        }
    }
    // Taken after Mirror, so that a mirrored move is part of the new starting point and is not
    // counted again in the next frame.
    topBefore_ = topBody->GetPosition();
    bottomBefore_ = bottomBody->GetPosition();
}

// Moves the other box as far as the held one, in the opposite direction. If the held box goes from
// x = 5.0 to 4.9, the step is 0.1 and a box that was at 8.0 goes to 8.1. Nothing moves if the
// other box already touches the block on that side.
void Trap::Mirror(BoxRow& held, b2Vec2& heldBefore, BoxRow& other, b2Vec2& otherBefore) {
    const b2Vec2 step = heldBefore - held.boxSwitch->GetBoxBody()->GetPosition();
    // A step to the left sends the other box to the right.
    if (step.x > 0.f ? other.againstRight : other.againstLeft) return;
    b2Body* body = other.boxSwitch->GetBoxBody();
    // It starts from last frame's position, so whatever the other box did by itself since then is
    // dropped.
    body->SetTransform(otherBefore + step, 0.f);
    // SetTransform does not wake a sleeping Box2D body, and one left asleep would not respond to
    // gravity in its new place.
    body->SetAwake(true);
}

void Trap::RefreshRowLamps() {
    for (BoxRow& row : rows_) {
        if (!row.boxSwitch) continue;
        // Comparing the state with the flag touches the lamp only when it changes. The flag is
        // also what Listening checks before it turns the stone.
        const bool home = row.boxSwitch->GetOnState() == kLeft;
        if (home && !row.lampGreen) {
            s6lamp::ShowGreen(row.lamp);
            row.lampGreen = true;
        } else if (!home && row.lampGreen) {
            s6lamp::ShowRed(row.lamp);
            row.lampGreen = false;
        }
    }
}

void Trap::BlinkStateLamp() {
    s6lamp::ShowRed(lamp_);
    // Stopped first so that a lamp already blinking does not run the same action twice.
    lamp_->stopAction(blink_.get());
    lamp_->runAction(blink_);
}

void Trap::SteadyStateLamp() {
    lamp_->stopAction(blink_.get());
    // The blink may be stopped in the middle of a fade, which would leave the lamp partly
    // transparent.
    lamp_->setOpacity(kOpaque);
    s6lamp::ShowRed(lamp_);
}

void Trap::StartRows() {
    for (Row row : {kTop, kMiddle, kBottom}) {
        BoxRow& boxRow = rows_[row];
        // Both flags follow the start state, so only the bottom row begins as reached with a green
        // lamp.
        boxRow.reached = boxRow.lampGreen = StartOf(row) == kLeft;
        boxRow.againstLeft = boxRow.againstRight = false;
        // The lamps show what the flags say, also for boxes that a revive has sent back.
        if (boxRow.lampGreen) {
            s6lamp::ShowGreen(boxRow.lamp);
        } else {
            s6lamp::ShowRed(boxRow.lamp);
        }
    }
}

void Trap::Resetting(const ReviveArgs& args) {
    ResetSwitch(args);
    BlinkStateLamp();
    problemSolved_ = false;
    for (BoxRow& row : rows_) {
        if (row.boxSwitch) row.boxSwitch->Resetting(args);
    }
    topPushed_ = bottomPushed_ = false;
    // Without this the jump back to rest would be measured as a step at the next push, and Mirror
    // would throw the other box by that distance.
    firstFrame_ = true;
    // Runs after the box switches are reset, so the flags end at their start values whatever
    // contacts had set before.
    StartRows();
    g_TrapVector[TrapFlag::kPairedBoxesSolved] = false;
}

void Trap::Breaking(const ReviveArgs&) { rotation_->ForceToPoint(1); }

}  // namespace umbrine
