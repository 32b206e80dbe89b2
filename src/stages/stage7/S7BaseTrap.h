#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class S7Battery;
class Sprite;
class StageSeven;
struct ReviveBatteryStateInfo;

/// The base of chapter 7's traps: it finds the chapter's shared boxes and batteries, and knows the
/// lamps and lamp pillars that every battery puzzle of the chapter shows.
class S7BaseTrap : public BaseTrap {
public:
    /// A lamp's look, which is also the tag of the sprite that shows it.
    enum LampFrame { kLampEmpty = 0, kLampRed = 1, kLampGreen = 2 };

    void SetStageSeven(StageSeven* stage) { stageSeven_ = stage; }
    /// The parent, when it is chapter 7's scene.
    StageSeven* GetStageSeven() const;

    /// Null when no scene of chapter 7 is known or nothing has that name.
    SquareBox* GetBox(const std::string& name) const;
    void PushBackBox(const std::string& name, SquareBox* box) const;
    S7Battery* GetBattery(const std::string& name) const;
    void PushBackBattery(const std::string& name, S7Battery* battery) const;
    /// Leaves `info` as it is when the checkpoint has no record.
    void GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const;

    /// For ever: a delay, then a blink of `times` in `seconds`.
    static Ref<Action> GetBlinkAction(float delay, int times, float seconds);
    /// The blink that every lamp of the chapter shows.
    static Ref<Action> GetLampBlink() {
        return GetBlinkAction(kBlinkDelaySeconds, kBlinkTimes, kBlinkSeconds);
    }
    static std::string GetLightingFrameName(int state);
    static void LoadLightingFrame(Sprite* sprite, int state);
    static std::string GetPillarSpriteName(int lit);
    /// The pillar's own rotation and scale, which its creator recorded, survive the new frame.
    static void LoadLightingPillar(ExtendSprite* sprite, int lit);

protected:
    static constexpr float kBlinkDelaySeconds = 2.f;
    static constexpr int kBlinkTimes = 2;
    static constexpr float kBlinkSeconds = 0.5f;

    /// A lamp at the object's centre, showing the frame of its "type" and tagged with it. Its name
    /// is that frame, so that a reset can show it again. The caller adds it.
    static ExtendSprite* MakeLamp(const MapObject& object, Vec2 position);
    /// A road over the object that everything passes, as a sensor that crushes nothing and that
    /// cannot be climbed; its place is saved for resets.
    b2Body* CreatePassingSensor(const MapObject& object) const;
    /// Shows the frame that the lamp was made with.
    static void ShowFirstFrame(Sprite* lamp);

private:
    StageSeven* Registry() const { return stageSeven_ ? stageSeven_ : GetStageSeven(); }

    StageSeven* stageSeven_ = nullptr;
};

}  // namespace umbrine
