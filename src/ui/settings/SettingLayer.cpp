/*
 * Builds the rows of the settings panel, applies and stores the choices, and opens the sub-panels.
 * `takesInput_` is the lock they share: a tap that opens a sub-panel through AcceptTap clears it,
 * and the sub-panel's close callback sets it again. The sound marker clears it too while it
 * slides, whereas the scheme marker has a lock of its own, `takesScheme_`.
 */
#include "ui/settings/SettingLayer.h"

#include "app/Controller.h"
#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefault.h"
#include "foundation/Localisation.h"
#include "foundation/ui/VisibleView.h"
#include "scene/controls/OperationChooseLayer.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/settings/MemoryLayer.h"
#include "ui/settings/OperationTipsLayer.h"
#include "ui/settings/ResetDateConfirmLayer.h"
#include "ui/settings/TeamsInfos.h"

namespace umbrine {
namespace {

constexpr const char* kSoundToggleKey = "SoundToggle";
constexpr const char* kSmallBox = "CheckBoxS.png";
constexpr const char* kLargeBox = "CheckBoxL.png";

constexpr int kContentZ = 1;
// Above kContentZ, so that the option buttons lie over the marker they share a place with.
constexpr int kChoiceZ = 2;
constexpr int kContactLineZ = 10;
constexpr int kSubPanelZ = 10;
constexpr int kContactPanelZ = 10000;

constexpr Vec2 kTitleCorner{278, 439};
constexpr float kTitleFontSize = 61.12f;
constexpr float kRowFontSize = 24;

// The rows, by the bottom edge of their buttons.
constexpr float kSoundY = 343;
constexpr float kSchemeY = 253;
constexpr float kMemoryY = 163;
constexpr float kResetY = 73;
constexpr float kCaptionX = 341;
// Lifts a caption above the bottom edge of its row's buttons: the sound caption sits at 343 + 8 =
// 351.
constexpr float kCaptionRisePixels = 8;
constexpr float kOptionX = 508;
// From the left option to the right one, and so also the marker's travel: 508 + 139 = 647.
constexpr float kOptionStepPixels = 139;
constexpr float kMarkerSeconds = 0.2f;

constexpr float kContactInsetPixels = 80;
constexpr float kContactY = 35;
constexpr float kContactScale = 0.7f;

/// Moves a row's marker to its other option; `idle` is clear until it has arrived.
void SlideMarker(Node& marker, bool toLeft, bool& idle) {
    // The move is relative, so the marker must be at rest on the other option when this is called;
    // the callers check both the flag and the current choice first. `idle` is held by reference
    // until the action ends, so it has to be a member of the layer that owns the marker, not a
    // local.
    idle = false;
    const Vec2 step{toLeft ? -kOptionStepPixels : kOptionStepPixels, 0};
    marker.runAction(
        act::sequence(act::moveBy(kMarkerSeconds, step), act::call([&idle] { idle = true; })));
}

}  // namespace

void SettingLayer::SaveSoundToggle() { UserDefault::setBool(kSoundToggleKey, soundToggle_); }

// Sound is on when nothing has been stored yet.
void SettingLayer::LoadSoundToggle() { soundToggle_ = UserDefault::getBool(kSoundToggleKey, true); }

bool SettingLayer::init() {
    menu_sound::PlayTap();
    addTouchListener({});
    AddSettingAtlases();
    LoadSoundToggle();
    if (!AddPicture(*this, "SettingBackGround.png", CornerAt({}))) return false;
    AddLabel(*this, GetUITextByKey("SettingLayer_Title"), kTitleFontSize,
             CornerAt(kTitleCorner, kContentZ));
    if (!AddRows() || !AddBackButton(*this, [this] { BackClickCallBack(); })) return false;
    // Set once the rows and the back button exist; until then the sound options and AcceptTap
    // refuse taps.
    takesInput_ = true;
    AddContactLine();
    return true;
}

// A replayed film purges the frames of the sub-panels.
void SettingLayer::onEnter() { AddSettingAtlases(); }

bool SettingLayer::AddRows() {
    for (const auto& [y, key] : {std::pair{kSoundY, "SettingLayer_SoundToggle"},
                                 {kSchemeY, "SettingLayer_OperationTips"},
                                 {kMemoryY, "SettingLayer_Memory"},
                                 {kResetY, "SettingLayer_DataReset"}}) {
        AddLabel(*this, GetUITextByKey(key), kRowFontSize,
                 CornerAt({kCaptionX, y + kCaptionRisePixels}, kContentZ));
    }
    // In both choices the marker starts on the left option when the flag is true: sound on, or
    // touch control.
    soundMarker_ = AddChoice(kSoundY, soundToggle_,
                             {"SettingLayer_SoundOn", &SettingLayer::SoundOnClickCallBack},
                             {"SettingLayer_SoundOff", &SettingLayer::SoundOffClickCallBack});
    schemeMarker_ =
        AddChoice(kSchemeY, Controller::IsTouchHandlePlan(),
                  {"SettingLayer_Layer_TouchChoose", &SettingLayer::OnChooseTouchCallBack},
                  {"SettingLayer_Layer_KeyChoose", &SettingLayer::OnChooseKeyCallBack});
    // Has the same corner as the left scheme option, hence hidden and deaf to touch below.
    Button* tips = AddOption(kLargeBox, {kOptionX, kSchemeY}, kContentZ,
                             {"SettingLayer_ClickToShow", &SettingLayer::OperateTipClickCallBack});
    if (!soundMarker_ || !schemeMarker_ || !tips) return false;
    tips->setVisible(false);  // the choice of scheme takes its place
    tips->setTouchEnabled(false);
    return AddOption(kLargeBox, {kOptionX, kMemoryY}, kContentZ,
                     {"SettingLayer_ClickToShow", &SettingLayer::MemoryClickCallBack}) &&
           AddOption(kLargeBox, {kOptionX, kResetY}, kContentZ,
                     {"SettingLayer_ClickToReset", &SettingLayer::DataResetClickCallBack});
}

// The marker is the one box to be seen. The two option buttons over it are made transparent and
// are there for their handlers.
Node* SettingLayer::AddChoice(float y, bool leftChosen, Option left, Option right) {
    const Vec2 leftCorner{kOptionX, y};
    const Vec2 rightCorner{kOptionX + kOptionStepPixels, y};
    Node* marker =
        AddPicture(*this, kSmallBox, CornerAt(leftChosen ? leftCorner : rightCorner, kContentZ));
    if (!marker) return nullptr;
    AddOption(kSmallBox, leftCorner, kChoiceZ, left)->setOpacity(0);
    AddOption(kSmallBox, rightCorner, kChoiceZ, right)->setOpacity(0);
    return marker;
}

Button* SettingLayer::AddOption(const char* picture, Vec2 corner, int zOrder, Option option) {
    // `option` is captured by value, as the button outlives this call.
    Button* button = AddButton(*this, picture, CornerAt(corner, zOrder),
                               [this, option] { (this->*option.onClick)(); });
    if (button) AddCaption(*button, GetUITextByKey(option.textKey), kRowFontSize);
    return button;
}

void SettingLayer::AddContactLine() {
    MenuItem* item = MenuItem::createWithText(GetUITextByKey("TeamsInfos_Layer_Trigger"),
                                              [this](MenuItem*) { onContactUsCallBack(); });
    // Measured from the right edge of the visible view instead of a fixed x: with that edge at
    // 960, the item stands at 880.
    item->setPosition(VisibleView::Right().x - kContactInsetPixels, kContactY);
    item->setScale(kContactScale);
    AddInOwnMenu(*this, item, kContactLineZ);
}

// Ignored while the marker slides and when sound is already on, since a second slide would carry
// the marker past its option.
void SettingLayer::SoundOnClickCallBack() {
    if (!takesInput_ || soundToggle_) return;
    SwitchSound(true);
    // The home music may not be playing at all, in which case resuming would not bring it back.
    if (!Audio3D::IsAudioPlaying(menu_sound::kHomeMusic)) menu_sound::FadeHomeMusicIn();
    AudioEngine::resumeAll();
}

void SettingLayer::SoundOffClickCallBack() {
    if (!takesInput_ || !soundToggle_) return;
    SwitchSound(false);
    // Paused, not stopped, so that SoundOnClickCallBack can resume what was playing.
    AudioEngine::pauseAll();
}

// Stores the choice at once, without waiting for the panel to close. On is the left option, so
// `on` doubles as the direction of the slide.
void SettingLayer::SwitchSound(bool on) {
    SetSoundToggle(on);
    SaveSoundToggle();
    SlideMarker(*soundMarker_, on, takesInput_);
}

template <class Panel>
Panel* SettingLayer::Open() {
    // The close callback gives the input back to this panel. `true` asks the sub-panel to remove
    // itself on closing, which OnResetData later revokes for the reset dialog.
    Panel* panel = Panel::Create([this] { OnReturnToThisLayer(); }, true);
    addChild(panel, kSubPanelZ);
    if (!panel) OnReturnToThisLayer();
    return panel;
}

void SettingLayer::ChooseScheme(bool touchGestures) {
    if (!takesScheme_ || Controller::IsTouchHandlePlan() == touchGestures) return;
    // The scheme has to be set before the tips open, because OperationTipsLayer picks its picture
    // from it in init. Choosing the current scheme again changes nothing and shows no tips.
    Controller::SetTouchHandlePlan(touchGestures);
    UserDefault::setBool(kTouchPlanKey, touchGestures);
    SlideMarker(*schemeMarker_, touchGestures, takesScheme_);
    Open<OperationTipsLayer>();
}

// Whoever gets true must either open something that returns the input through OnReturnToThisLayer
// or close the panel; otherwise the later taps stay blocked.
bool SettingLayer::AcceptTap() {
    if (!std::exchange(takesInput_, false)) return false;
    menu_sound::PlayTap();
    return true;
}

void SettingLayer::OperateTipClickCallBack() {
    if (AcceptTap()) Open<OperationTipsLayer>();
}

void SettingLayer::MemoryClickCallBack() {
    if (AcceptTap()) Open<MemoryLayer>();
}

void SettingLayer::DataResetClickCallBack() {
    if (!AcceptTap()) return;
    // Held weakly, since the dialog can remove itself while this panel lives on, as it does after
    // a cancel.
    resetDialog_ = Open<ResetDateConfirmLayer>();
    if (resetDialog_) resetDialog_->SetResetSuccessCallBack([this] { OnResetData(); });
}

void SettingLayer::OnResetData() {
    // Runs inside the dialog's own touch handler, which tests auto-close right afterwards. The
    // panel is closed last, after the owner's callback has run.
    if (resetDialog_) resetDialog_->SetAutoClose(false);
    if (onReset_) onReset_();
    Close();
}

void SettingLayer::BackClickCallBack() {
    if (AcceptTap()) Close();
}

// Goes around AcceptTap, so it leaves the input lock as it is. Its z order puts it above the other
// sub-panels, which are at 10.
void SettingLayer::onContactUsCallBack() { addChild(TeamsInfos::create(), kContactPanelZ); }

}  // namespace umbrine
