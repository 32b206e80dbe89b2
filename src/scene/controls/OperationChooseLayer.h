#pragma once

#include "engine/scene/Layer.h"

namespace umbrine {

class Button;
class Loginlayer;

/// The user default that holds the scheme: true for touch gestures, false for the key pad.
inline constexpr const char* kTouchPlanKey = "Touch_Plan_Choose";

/// Asks for the control scheme before a new game, explains the chosen one, and starts the game
/// at the next touch.
class OperationChooseLayer : public Layer {
public:
    static OperationChooseLayer* create() { return make<OperationChooseLayer>(); }

    bool init() override;
    void onExit() override;

    void SetLoginlayer(Loginlayer* title) { title_ = title; }
    void OnChooseTouchCallBack() { Choose(true); }
    void OnChooseKeyCallBack() { Choose(false); }
    void DisplayOperationPrompt();
    void CloseThisLayer();

private:
    Button* AddButton(const char* name, Vec2 position);
    Node* AddExplanation(const char* frame);
    void Choose(bool touchGestures);

    Loginlayer* title_ = nullptr;
    Button* keyButton_ = nullptr;
    Button* touchButton_ = nullptr;
    Node* touchExplanation_ = nullptr;
    Node* keyExplanation_ = nullptr;
    TouchListener* listener_ = nullptr;
};

}  // namespace umbrine
