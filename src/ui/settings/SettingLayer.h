#pragma once

#include <functional>

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class Button;
class ResetDateConfirmLayer;

/// The title's settings: sound, control scheme, memories, data reset and contact. It also keeps
/// the sound switch.
class SettingLayer : public UIBaseLayer {
public:
    static SettingLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<SettingLayer>(std::move(onClose), autoClose);
    }

    static bool GetSoundToggle() { return soundToggle_; }
    static void SetSoundToggle(bool on) { soundToggle_ = on; }
    static void SaveSoundToggle();
    static void LoadSoundToggle();

    bool init() override;
    void onEnter() override;

    /// Runs after a data reset, just before the panel closes.
    void SetResetCallBack(std::function<void()> onReset) { onReset_ = std::move(onReset); }
    /// A panel that was opened from here has closed.
    void OnReturnToThisLayer() { takesInput_ = true; }
    void OnResetData();

private:
    using Handler = void (SettingLayer::*)();

    /// A button's words and what it does.
    struct Option {
        const char* textKey;
        Handler onClick;
    };

    bool AddRows();
    /// Two options side by side. Gives the marker under the chosen one; null on failure.
    Node* AddChoice(float y, bool leftChosen, Option left, Option right);
    Button* AddOption(const char* picture, Vec2 corner, int zOrder, Option option);
    void AddContactLine();

    void SoundOnClickCallBack();
    void SoundOffClickCallBack();
    void SwitchSound(bool on);
    void OnChooseTouchCallBack() { ChooseScheme(true); }
    void OnChooseKeyCallBack() { ChooseScheme(false); }
    void ChooseScheme(bool touchGestures);
    void OperateTipClickCallBack();
    void MemoryClickCallBack();
    void DataResetClickCallBack();
    void BackClickCallBack();
    void onContactUsCallBack();

    /// Hands the input over to whatever the tap leads to. False when the panel takes none now.
    bool AcceptTap();
    template <class Panel>
    Panel* Open();

    static inline bool soundToggle_ = true;

    std::function<void()> onReset_;
    Weak<ResetDateConfirmLayer> resetDialog_;
    Node* soundMarker_ = nullptr;
    Node* schemeMarker_ = nullptr;
    bool takesInput_ = false;
    bool takesScheme_ = true;
};

}  // namespace umbrine
