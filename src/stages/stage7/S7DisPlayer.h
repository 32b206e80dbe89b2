#pragma once

#include <string>
#include <vector>

#include "mechanisms/BoxSwitch.h"
#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class OnOffBattery;

/// One panel of the code puzzle: a battery switch of its own with a pilot lamp, a large digit and
/// eight glyph cells, which are hidden until the puzzle shows the code and then flicker. It knows
/// on which side the code wants its switch.
class S7DisPlayer : public S7BaseTrap {
public:
    static S7DisPlayer* create() { return make<S7DisPlayer>(); }

    /// Reads "oB%d", its blocks, "oB%dLight", "oB%dWord" and "number%d" for its number.
    void Configure(const ObjectGroup& group, int number);

    void FreshingBatteryWord(const std::string& frame) const;
    ExtendSprite* GetBatteryNumberSprite() const { return digit_; }
    /// Cell 0 shows `lead`, the others the words from a random one on, in a ring.
    void FreshingDisplayer(const std::vector<std::string>& words, const std::string& lead) const;
    const std::vector<ExtendSprite*>& GetCells() const { return cells_; }

    /// `BoxSwitch::State::kRight` for a switch that must be thrown, `kLeft` for one that must not.
    void SetCorrectState(BoxSwitch::State state) { required_ = state; }
    BoxSwitch::State GetCorrectState() const { return required_; }
    /// Never while the digit is hidden.
    bool IsBatteryStateCorrect() const;

    /// Shows or hides the digit and the cells; shown, they flicker, `dim` deciding how.
    void SetTextVisible(bool visible, int dim);
    void StopAllEffectsAndActions();
    bool AreEffectsRunning() const { return effectsRunning_; }

    OnOffBattery* GetSwitch() const { return switch_; }
    ExtendSprite* GetPilotLamp() const { return pilotLamp_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

    /// The cells that the panels dimmed and set blinking last, which they share.
    static void ResetSharedState();
    /// The cell that a flicker dims, from its dimming and the draw; never the last one dimmed.
    static int DimmedCell(int dim, int draw, int last);
    /// The cell that a flicker sets blinking; never the last one.
    static int BlinkingCell(int draw, int last);

private:
    void CreateOnOffBattery();
    void CreatePilotLamp(const MapObject& object);
    void CreateBatteryNumber(const MapObject& object);
    void CreateEmptyWords(const MapObject& object);
    void StartFlicker(int dim) const;
    void FollowSwitch() const;

    OnOffBattery* switch_ = nullptr;
    ExtendSprite* pilotLamp_ = nullptr;
    ExtendSprite* digit_ = nullptr;
    std::vector<ExtendSprite*> cells_;
    BoxSwitch::State required_ = BoxSwitch::State::kLeft;
    bool effectsRunning_ = false;
};

}  // namespace umbrine
