#pragma once

#include <array>
#include <string>
#include <vector>

#include "stages/stage7/S7BaseTrap.h"
#include "stages/stage7/S7LaserCycle.h"
#include "stages/stage7/S7NumberBuffer.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class OnOffBattery;
class S7BatteryChecker;
class S7BatteryGroove1;
class S7DisPlayer;

/// The code puzzle. A battery, half charged while a beam flickers and pushed to the left block,
/// shows a digit on each of four panels; the code, drawn at random, wants the panels' own switches
/// thrown where the digit leads the displays. With the code entered the beams change to the laser
/// room's cycle, and the battery, fully charged and pushed to the right block, opens the first
/// groove.
class S7ForthBattery : public S7BaseTrap {
public:
    /// The code's battery, and each panel's battery, blocks, digit and display.
    static constexpr const char* kRequiredObjects[] = {
        "oB0",     "oB0LBlock", "oB0RBlock", "oB1",       "oB1LBlock", "oB1RBlock",
        "oB1Word", "number1",   "oB2",       "oB2LBlock", "oB2RBlock", "oB2Word",
        "number2", "oB3",       "oB3LBlock", "oB3RBlock", "oB3Word",   "number3",
        "oB4",     "oB4LBlock", "oB4RBlock", "oB4Word",   "number4"};
    static constexpr int kPanelCount = 4;

    static S7ForthBattery* create() { return make<S7ForthBattery>(); }

    void Configure(const ObjectGroup& group);
    void SetReference(S7BatteryGroove1* groove) { groove_ = groove; }

    bool IsCodeSolved() const { return codeSolved_; }
    OnOffBattery* GetSwitch() const { return switch_; }
    S7DisPlayer* GetPanel(int number) const { return panels_[number - 1]; }
    S7BatteryChecker* GetChecker(int number) const { return number == 1 ? checker1_ : checker2_; }
    ExtendSprite* GetLamp(bool left) const { return left ? leftLamp_ : rightLamp_; }
    const S7LaserCycle& GetCycle() const { return cycle_; }
    int GetChargeTarget() const { return chargeTarget_; }
    const std::vector<std::string>& GetChosenDigits() const { return chosenDigits_; }
    const std::vector<std::string>& GetCorrectDigits() const { return correctDigits_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// The code stays as it was drawn, and the beams, the charge and the shown text as they are.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    /// While the code is not entered only "1d" flickers, in these two phases.
    static constexpr int kBeamOffPhase = 5;
    static constexpr int kBeamOnPhase = 6;

    void CreateOnOffBattery();
    void CreateLaser(const MapObject& object, S7LaserCycle::Laser laser);
    void CreateGrooveLamp(const MapObject& object, int number);
    void CreateAndFreshWordForDisPlayer();
    void UpdateLaserDirection();
    void ShowFlickeringBeam(bool on) const;
    void ChargingBattery();
    void HalfCharging(S7Battery& battery, bool inPlace);
    void FullCharging(S7Battery& battery, bool inPlace);
    void OnOffBatteryCallBack(int side) const;
    void ShowAllDisplayerAndBatteryText();
    void StopAllDisplayerTextAction();
    void OpenS7BatteryGroove1Door();
    void LightLamp(ExtendSprite* lamp, int frame, bool blink) const;
    bool AreAllPanelsCorrect() const;

    S7BatteryGroove1* groove_ = nullptr;
    OnOffBattery* switch_ = nullptr;
    ExtendSprite* leftLamp_ = nullptr;
    ExtendSprite* rightLamp_ = nullptr;
    S7NumberBuffer numbers_;
    std::array<S7DisPlayer*, kPanelCount> panels_{};
    std::vector<std::string> chosenDigits_;
    std::vector<std::string> correctDigits_;
    std::vector<std::string> firstWords_;
    std::vector<std::string> lastWords_;
    S7BatteryChecker* checker1_ = nullptr;
    S7BatteryChecker* checker2_ = nullptr;
    S7LaserCycle cycle_;
    DustPlayer* dust_ = nullptr;
    int chargeTarget_ = S7LaserCycle::kNoCharge;
    bool codeSolved_ = false;
};

}  // namespace umbrine
