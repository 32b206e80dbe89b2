/*
 * Builds one panel from the map objects that carry its number and links three things: its switch,
 * the pilot lamp that follows the switch, and the hidden digit with its cells. The puzzle sets the
 * frames and the required side from outside, then shows the text with SetTextVisible, which also
 * starts the flicker. Contacts go to the switch first and then to the lamp. The last dimmed and
 * last blinking cells are kept at file level, so one panel's flicker affects the choice made by
 * the next.
 */
#include "stages/stage7/S7DisPlayer.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "foundation/Maths.h"
#include "mechanisms/ExtendSprite.h"
#include "scene/BaseScene.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"

namespace umbrine {
namespace {

using Side = BoxSwitch::State;

constexpr int kCellCount = 8;
constexpr int kMiddleCell = 4;  // the lowest of the right column
constexpr int kCellsInAColumn = 4;
constexpr float kDigitScale = 0.6f;
constexpr float kSwitchPushPowerOffset = -20.f;  // 100 pixels a second
constexpr float kCellBlinkSeconds = 0.3f;
constexpr int kDimmedOpacityFloor = 30;
constexpr int kDimmedOpacitySpan = 50;
constexpr int kFullOpacity = 255;

/// The ranges from which a blinking cell draws its delay in whole seconds and its blinks.
struct BlinkDraw {
    int fewestSeconds, mostSeconds;
    int fewestBlinks, mostBlinks;
};
constexpr BlinkDraw kOtherCellBlinks{1, 2, 2, 4};  // a cell other than the last one to blink
constexpr BlinkDraw kMiddleCellAgain{2, 4, 3, 7};  // the middle cell, drawn twice running
constexpr BlinkDraw kSameCellAgain{1, 3, 2, 5};    // any other cell drawn twice running

// The cells that the last panel dimmed and set blinking; -1 for none.
int g_lastDimmedCell = -1;
int g_lastBlinkingCell = -1;

}  // namespace

// With -1 in both, the next flicker has no earlier cell to avoid, since draws are 0 or more.
void S7DisPlayer::ResetSharedState() {
    g_lastDimmedCell = -1;
    g_lastBlinkingCell = -1;
}

void S7DisPlayer::Configure(const ObjectGroup& group, int number) {
    // The switch has to exist before the loop, whose branches hand it the box and its blocks.
    // Panel 2, for example, takes "oB2", "oB2LBlock", "oB2RBlock", "oB2Light", "oB2Word" and
    // "number2".
    CreateOnOffBattery();
    const std::string box = fmt::format("oB{}", number);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == box) {
            switch_->CreatePushableBox(object);
        } else if (name == box + "LBlock") {
            switch_->CreateLeftBoxBlock(object);
        } else if (name == box + "RBlock") {
            switch_->CreateRightBoxBlock(object);
        } else if (name == box + "Light") {
            CreatePilotLamp(object);
        } else if (name == box + "Word") {
            CreateEmptyWords(object);
        } else if (name == fmt::format("number{}", number)) {
            CreateBatteryNumber(object);
        }
    }
    if (switch_->GetBattery()) switch_->GetBattery()->SetPushBoxPowerOffset(kSwitchPushPowerOffset);
}

void S7DisPlayer::CreateOnOffBattery() {
    switch_ = MakeMechanism<OnOffBattery>();
    switch_->SetOnState(Side::kLeft);
    addChild(switch_);
}

void S7DisPlayer::CreatePilotLamp(const MapObject& object) { pilotLamp_ = AddSceneLamp(object); }

void S7DisPlayer::CreateBatteryNumber(const MapObject& object) {
    digit_ = ExtendSprite::create();
    digit_->setPosition(object.center());
    digit_->setScale(kDigitScale);
    digit_->setVisible(false);
    scene_->addChild(digit_, kLampZ);
}

// Lays out two columns of four around the object's centre, cells 0 to 3 on the left and 4 to 7 on
// the right. Cell 5 gets column 0.5 and row 1 - 1.5 = -0.5, so it sits half an xspace to the right
// of the centre and half a yspace below it.
void S7DisPlayer::CreateEmptyWords(const MapObject& object) {
    const Vec2 centre = object.center();
    const Vec2 space{object.GetFloat("xspace"), object.GetFloat("yspace")};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const float column = cell < kCellsInAColumn ? -0.5f : 0.5f;
        const float row = static_cast<float>(cell % kCellsInAColumn) - 1.5f;
        ExtendSprite* sprite = ExtendSprite::create();
        sprite->setPosition(centre.x + column * space.x, centre.y + row * space.y);
        sprite->setVisible(false);
        scene_->addChild(sprite, kLampZ);
        cells_.push_back(sprite);
    }
}

void S7DisPlayer::FreshingBatteryWord(const std::string& frame) const {
    if (digit_) digit_->setSpriteFrame(frame);
}

void S7DisPlayer::FreshingDisplayer(const std::vector<std::string>& words,
                                    const std::string& lead) const {
    if (cells_.empty() || words.empty()) return;
    cells_.front()->setSpriteFrame(lead);
    const int count = static_cast<int>(words.size());
    const int first = GetRandomNumber(0, count - 1);
    for (int cell = 1; cell < static_cast<int>(cells_.size()); ++cell) {
        // The modulo closes the ring when there are fewer words than cells. With 5 words and first
        // = 3, cells 1 to 7 show words 3, 4, 0, 1, 2, 3 and 4.
        cells_[cell]->setSpriteFrame(words[(first + cell - 1) % count]);
    }
}

// A switch that must not be thrown is right in any position but kRight, so a box standing between
// the sides passes too. A required state other than left or right is not met by any position.
bool S7DisPlayer::IsBatteryStateCorrect() const {
    if (!digit_ || !digit_->isVisible()) return false;
    switch (required_) {
        case Side::kRight:
            return switch_->GetOnState() == Side::kRight;
        case Side::kLeft:
            return switch_->GetOnState() != Side::kRight;
        default:
            return false;
    }
}

void S7DisPlayer::SetTextVisible(bool visible, int dim) {
    // A call that changes nothing ends here, so showing a visible panel again doesn't stack a
    // second flicker on the first.
    if (!digit_ || digit_->isVisible() == visible) return;
    digit_->setVisible(visible);
    for (ExtendSprite* cell : cells_) cell->setVisible(visible);
    effectsRunning_ = true;
    // The flicker picks indices up to 7, so it needs the full set of cells.
    if (cells_.size() == kCellCount) StartFlicker(dim);
}

// The sum of `dim` and `draw` wraps at 8: 3 and 5 give cell 0. On a repeat the cell is mirrored to
// 8 - cell, so 7 becomes 1 and 3 becomes 5. Cell 4 would mirror onto itself and moves to 5
// instead.
int S7DisPlayer::DimmedCell(int dim, int draw, int last) {
    int cell = dim + draw;
    if (cell >= kCellCount) cell -= kCellCount;
    if (cell != last) return cell;
    return cell == kMiddleCell ? cell + 1 : (kCellCount - cell) % kCellCount;
}

// Mirrors a repeated draw as DimmedCell does, 2 becoming 6, but a repeated 4 goes to 7.
int S7DisPlayer::BlinkingCell(int draw, int last) {
    if (draw != last) return draw;
    return draw == kMiddleCell ? kCellCount - 1 : (kCellCount - draw) % kCellCount;
}

// Expects `dim` from 0 to 8: the draw's upper end is 8 - dim, which keeps the sum in DimmedCell at
// 8 or less. `dim` also raises the brightest possible dimming; with 2, the opacity lies between 30
// and 52.
void S7DisPlayer::StartFlicker(int dim) const {
    const int dimmed = DimmedCell(dim, GetRandomNumber(0, kCellCount - dim), g_lastDimmedCell);
    g_lastDimmedCell = dimmed;
    cells_[dimmed]->setOpacity(GetRandomNumber(kDimmedOpacityFloor, dim + kDimmedOpacitySpan));

    const int draw = GetRandomNumber(0, kCellCount - 1);
    const int blinking = BlinkingCell(draw, g_lastBlinkingCell);
    // The ranges depend on whether the raw draw repeats the last blinking cell, not on the cell
    // finally chosen. The shared value may therefore be overwritten only after this choice.
    const BlinkDraw& ranges = draw != g_lastBlinkingCell ? kOtherCellBlinks
                              : draw == kMiddleCell      ? kMiddleCellAgain
                                                         : kSameCellAgain;
    const auto delay =
        static_cast<float>(GetRandomNumber(ranges.fewestSeconds, ranges.mostSeconds));
    const int blinks = GetRandomNumber(ranges.fewestBlinks, ranges.mostBlinks);
    g_lastBlinkingCell = blinking;
    // Repeats without end; StopAllEffectsAndActions is what takes it off the cell.
    cells_[blinking]->runAction(act::repeatForever(
        act::sequence(act::delay(delay), act::blink(kCellBlinkSeconds, blinks))));
}

// Undoes both halves of the flicker: a blink may stop while its cell is hidden, and the dimmed
// cell still has its low opacity.
void S7DisPlayer::StopAllEffectsAndActions() {
    if (!effectsRunning_) return;
    effectsRunning_ = false;
    for (ExtendSprite* cell : cells_) {
        cell->stopAllActions();
        cell->setVisible(true);
        cell->setOpacity(kFullOpacity);
    }
}

// Green stands for a switch on the right, red for the other positions, between included. Comparing
// the lamp's tag first avoids loading a frame for each contact that leaves the colour as it is.
void S7DisPlayer::FollowSwitch() const {
    if (!pilotLamp_) return;
    const int wanted = switch_->GetOnState() == Side::kRight ? kLampGreen : kLampRed;
    if (pilotLamp_->getTag() != wanted) LoadLightingFrame(pilotLamp_, wanted);
}

void S7DisPlayer::Listening(float dt) { switch_->Listening(dt); }

void S7DisPlayer::BeginContact(b2Contact* contact) {
    // The switch takes the contact first, so that the lamp is set from its new position.
    switch_->BeginContact(contact);
    FollowSwitch();
}

void S7DisPlayer::EndContact(b2Contact* contact) {
    switch_->EndContact(contact);
    FollowSwitch();
}

void S7DisPlayer::Resetting(const ReviveArgs& args) {
    switch_->Resetting(args);
    effectsRunning_ = false;
    // The lamp gets its first frame directly; FollowSwitch runs again at the next contact.
    if (pilotLamp_) ShowFirstFrame(pilotLamp_);
}

}  // namespace umbrine
