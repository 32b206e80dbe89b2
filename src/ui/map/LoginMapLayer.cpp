/*
 * Fills the statistics page from the saved data and shares a picture of it. `init` loads the
 * layout, writes the figures into its named texts and adds the share button; any missing piece
 * makes it return false. During a capture `capturing_` keeps the page open and the share button is
 * off, until `ScreenCaptured` releases both and passes the picture on.
 */
#include "ui/map/LoginMapLayer.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/Text.h"
#include "foundation/Localisation.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/VisibleView.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/map/RoomList.h"

namespace umbrine {
namespace {

// Lit rooms that make a stage complete, in stage order from `kFirstStage`.
constexpr int kRoomsNeeded[kStageCount] = {29, 35, 27, 31, 25, 37, 27, 5};
constexpr int kShippedMapVersion = 1;
constexpr Vec2 kShareButtonInset{90.f, 55.f};
constexpr int kShareButtonZ = 10;

std::string PlayTimeText() {
    const SmallMapTexts& texts = g_smallMapInforText;
    const float seconds = GetAdditionalData(Additional::kTotalPlayTime).asFloat();
    return fmt::format("{}{}{}{}", GetHourCount(seconds), texts.hoursUnit, GetMinutesCount(seconds),
                       texts.minutesUnit);
}

template <class Record>
std::string GotOfAllText(const std::vector<Record>& records, const std::string& unit) {
    // Works for any record with a `got` member. With 3 of 40 got and the unit "x" the text is
    // "3x/40x".
    const auto got = std::ranges::count_if(records, &Record::got);
    return fmt::format("{}{}/{}{}", got, unit, records.size(), unit);
}

/// From 0 to 1; every stage weighs the same.
double OverallCompleteness() {
    double sum = 0;
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        const std::optional<RoomList> list = RoomList::Read(stage);
        // A stage without a saved list, or with one of another map version, adds nothing.
        if (!list || list->version != kShippedMapVersion) continue;
        const double needed = kRoomsNeeded[stage - kFirstStage];
        // With 8 stages, 10 lit rooms of 25 needed add 0.4 / 8 = 0.05, shown as 5.00%. Rooms
        // beyond the number needed add no more, so the sum cannot pass 1.
        sum += std::min(list->CountLit() / needed, 1.0) / kStageCount;
    }
    return sum;
}

}  // namespace

// Done in the constructor, so that the paths are there when `init` loads the layout.
LoginMapLayer::LoginMapLayer() { AddSearchPaths({"UIScene/CSB", "UIScene/Bubble"}); }

bool LoginMapLayer::init() {
    menu_sound::PlayTap();
    addTouchListener({});
    const SmallMapTexts& texts = g_smallMapInforText;
    // The order matters: `initBackground` sets the `panel_` that each `SetText` searches, and the
    // chain stops at the first failure.
    return initBackground() &&
           SetText("Text_7", fmt::format("{}{}", g_deadCount, texts.deathsUnit)) &&
           SetText("Text_8", PlayTimeText()) &&
           SetText("Text_10", GotOfAllText(GetTreasureData(), texts.treasuresUnit)) &&
           SetText("Text_11", GotOfAllText(g_AchievementDataForSort, texts.achievementsUnit)) &&
           SetText("Text_9", fmt::format("{:.2f}%", 100 * OverallCompleteness())) &&
           AddShareButton();
}

bool LoginMapLayer::initBackground() {
    panel_ = loadLayout(fmt::format("UIScene/Loginlayer/LoginmapLayer{}.ExportJson",
                                    Controller::GetCurrentLanguage()));
    Button* close = findInLayout<Button>(panel_, "btn_close");
    if (!close) return false;
    addChild(panel_);
    close->setPressedEffectEnabled(true);
    close->setClickCallback([this](Widget*) { closeCallback(); });
    // These must be in the layout, but are not shown; `AddShareButton` makes its own button
    // instead.
    for (const char* name : {"btn_info", "btn_share", "Text_1"}) {
        Node* unused = panel_->findByName(name);
        if (!unused) return false;
        unused->setVisible(false);
    }
    return true;
}

bool LoginMapLayer::SetText(const char* name, const std::string& words) {
    Text* text = findInLayout<Text>(panel_, name);
    if (text) text->setString(words);
    return text != nullptr;
}

bool LoginMapLayer::AddShareButton() {
    shareButton_ = AddButton(*this, Localised("uiShareIcon.png"),
                             {VisibleView::RightTop() - kShareButtonInset, kShareButtonZ},
                             [this] { onShareCallback(); });
    if (shareButton_) shareButton_->setName("shareButton");
    return shareButton_ != nullptr;
}

void LoginMapLayer::closeCallback() {
    // The page has to stay until its picture has been taken.
    if (capturing_) return;
    Audio3D::PlayAudio("sound/Stcxx01");
    Close();
}

void LoginMapLayer::onShareCallback() {
    shareButton_->setEnabled(false);
    // Both are set before the capture is asked for, so that even an answer given at once finds
    // them set and undoes them.
    capturing_ = true;
    toskel_agency::ScreenCaptor::GetInstance()->ScreenCapturing(
        "sCaptureed.jpg", [self = Weak<LoginMapLayer>(this)](const std::string& path) {
            // If the layer has gone by the time the picture is ready, the answer is dropped.
            if (self) self->ScreenCaptured(path);
        });
}

void LoginMapLayer::ScreenCaptured(const std::string& path) {
    log::info("LoginMapLayer::ScreenCaptured, {}", path);
    // Until this is cleared, `closeCallback` ignores the close button.
    capturing_ = false;
    shareButton_->setEnabled(true);
    SdkAgency::GetInstance()->SharingWithScreenCapture(path);
}

}  // namespace umbrine
