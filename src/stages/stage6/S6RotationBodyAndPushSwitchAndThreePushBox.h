#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "stages/stage6/S6RotationBodyAndPushSwitch.h"

namespace umbrine {

class Action;
class OnOffSwitch;

/// The push switch with three box switches stacked above it. While the middle box is away from
/// home, the top and the bottom box move as mirror images of each other. With all three boxes at
/// their left blocks the puzzle is solved, and each push of the switch turns the stone a step.
class S6RotationBodyAndPushSwitchAndThreePushBox : public S6RotationBodyAndPushSwitch {
public:
    static constexpr const char* kRequiredObjects[] = {
        "_pushSwich",         "_blockSwichPush",    "_rotationOne",
        "_pushBox_top",       "_pushBox_mid",       "_pushBox_buttom",
        "_pushBox_top_left",  "_pushBox_mid_left",  "_pushBox_buttom_left",
        "_pushBox_top_right", "_pushBox_mid_right", "_pushBox_buttom_right",
        "green_left"};
    enum Row { kTop = 0, kMiddle = 1, kBottom = 2 };

    static S6RotationBodyAndPushSwitchAndThreePushBox* create() {
        return make<S6RotationBodyAndPushSwitchAndThreePushBox>();
    }
    S6RotationBodyAndPushSwitchAndThreePushBox();

    void Configure(const ObjectGroup& group);

    OnOffSwitch* GetBoxSwitch(Row row) const { return rows_[row].boxSwitch; }
    Sprite* GetRowLamp(Row row) const { return rows_[row].lamp; }
    bool IsProblemSolved() const { return problemSolved_; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;
    /// The stone one step along its angles at once.
    void Breaking(const ReviveArgs& args) override;

private:
    struct BoxRow {
        OnOffSwitch* boxSwitch = nullptr;
        Sprite* lamp = nullptr;
        bool reached = false;
        bool lampGreen = false;
        /// Whether the box touches its left and its right block. Kept for the top and bottom.
        bool againstLeft = false;
        bool againstRight = false;
    };

    OnOffSwitch* SwitchOf(Row row);
    void CreateOnOffSwitch(const MapObject& object, Row row);
    void ProsessSwitchBoxContactBengain(b2Contact* contact);
    void ProsessSwitchBoxContactEnd(b2Contact* contact);
    /// Keeps `againstLeft` and `againstRight` of the top and bottom rows as a contact begins or
    /// ends.
    void NoteBlocksTouched(b2Contact* contact, bool touching);
    void ProsessSwitchBoxOnListen();
    void IsSoveProblem();
    /// Moves one box by the mirror of the other's last step, unless its block is in the way.
    void Mirror(BoxRow& held, b2Vec2& heldBefore, BoxRow& other, b2Vec2& otherBefore);
    void RefreshRowLamps();
    /// The state lamp, blinking red.
    void BlinkStateLamp();
    void SteadyStateLamp();
    /// Reached flags and lamps as they are at the start: only the bottom box is home.
    void StartRows();

    std::array<BoxRow, 3> rows_{};
    Ref<Action> blink_;
    bool problemSolved_ = false;
    bool topPushed_ = false;
    bool bottomPushed_ = false;
    bool firstFrame_ = true;
    b2Vec2 topBefore_{0.f, 0.f};
    b2Vec2 bottomBefore_{0.f, 0.f};
};

}  // namespace umbrine
