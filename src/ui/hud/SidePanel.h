#pragma once

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class GameLayer;
class Sprite;

/// What the bag and the notes book have in common: they slide in from the left over the title or a
/// stage, close at a tap beside them, and carry the soul bottle that opens the chapter selection.
class SidePanel : public UIBaseLayer {
public:
    SidePanel();

    /// The opening sound.
    virtual void PlaySE() = 0;
    void FadeOut();
    /// Closes like `FadeOut`, and then lets the HUD go on to the home scene.
    void MoveOut();

protected:
    /// Where the bottle hangs, and when it drops there from above the screen.
    struct BottlePlace {
        float x;
        float dropDelay;
        float shadeOffset;
    };

    /// False when the picture is missing.
    bool initBottle(BottlePlace place);
    Sprite* bottle() const { return bottle_; }
    bool HasBottleLanded() const { return bottleLanded_; }
    /// Until the first panel has been closed, a hand shows where to tap for that.
    void AddGuideIfUnseen();

    /// Opens the chapter selection, or closes the panel if the tap is beside `panel`.
    void OnTap(Vec2 location, const Rect& panel);
    /// Runs the closing animation, which must end with `FinishClosing`.
    virtual void PlayClosing() = 0;
    void FinishClosing();
    /// After `MoveOut`, tells the HUD to go on.
    void ReportMovedOut();

    /// Null unless the panel was opened during play.
    GameLayer* Hud() const;

    static constexpr Size kBottleSize{180.f, 280.f};
    static constexpr const char* kBottleShadeName = "bottleShade";

private:
    void playBubbleAction();
    void playShakeAction(float shadeOffset);

    Sprite* bottle_ = nullptr;
    bool bottleLanded_ = false;
    bool closing_ = false;
    bool movingOut_ = false;
};

}  // namespace umbrine
