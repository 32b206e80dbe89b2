/*
 * Builds the frame around the small map once, in init, and from then on changes only its texts,
 * opacities and visibility. The marks start faint, and the Refresh methods raise them to full
 * opacity from the save data and from MapLayer's completeness. No method here dims a mark again,
 * so a lit one stays lit while the instance lives. The instance is held by this file's own
 * reference as well as by the scene it was added to, and closing goes through MapLayer.
 */
#include "ui/map/MapLayerForUI.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "foundation/Localisation.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

constexpr float kLayerGlobalZ = 23.f;
constexpr int kCloseButtonZ = 5;
constexpr int kUnlitOpacity = 76;
constexpr float kFontSize = 23.f;
// 360000 s are 100 hours, so a best time of 100 hours or more is shown as dashes.
constexpr float kNeverFinishedSeconds = 360000.f;

// Places are fractions of the screen.
struct CompletenessMark {
    const char* picture;
    Vec2 place;
    int litFrom;  // per cent
};
// AddMarks makes one mark for each row in this order, and RefreshCompleteness pairs marks and rows
// again by index. At 80 per cent the rows with 30 and 75 are lit, and both rows with 100 stay
// faint.
constexpr CompletenessMark kCompletenessMarks[] = {
    {"UIScene/MapLayer/Smap01.png", {0.5f, 0.802f}, 100},
    {"UIScene/MapLayer/Smap02.png", {0.469f, 0.746f}, 30},
    {"UIScene/MapLayer/Smap02.png", {0.5f, 0.724f}, 75},
    {"UIScene/MapLayer/Smap02.png", {0.531f, 0.746f}, 100},
};
constexpr Vec2 kBestTimePlace{0.05f, 0.1f};
constexpr Vec2 kTreasuresPlace{0.47f, 0.1f};
constexpr Vec2 kCompletenessPlace{0.5f, 0.92f};
constexpr Vec2 kFirstTreasureMark{0.5f, 0.1f};
constexpr Vec2 kTreasureMarkStep{0.042f, 0.f};

Ref<MapLayerForUI> instance;

}  // namespace

// A later call returns the same layer without adding it to a newer scene. Only after
// destroyInstance does a call build it again, for the scene then running.
MapLayerForUI* MapLayerForUI::getInstance() {
    if (!instance) {
        instance = make<MapLayerForUI>();
        Director::getInstance()->getRunningScene()->addChild(instance);
    }
    return instance;
}

bool MapLayerForUI::instanceIsNull() { return !instance; }

void MapLayerForUI::destroyInstance() {
    if (instance) instance->removeFromParent();
    instance = nullptr;
}

// The marks and labels must exist before the Refresh methods, which use them without a check. The
// completeness label stays empty until showMapUI.
bool MapLayerForUI::init() {
    if (!AddBackdrop() || !AddMarks() || !AddCloseButton()) return false;
    bestTime_ = AddLabel("bestTime", kBestTimePlace, kAnchorMiddleLeft);
    treasures_ = AddLabel("treasures", kTreasuresPlace, kAnchorMiddleRight);
    completeness_ = AddLabel("completeness", kCompletenessPlace, kAnchorMiddle);
    RefreshBestTime();
    RefreshTreasures();
    setCurNodeToUICamera(this);
    setGlobalZOrder(kLayerGlobalZ);
    return true;
}

bool MapLayerForUI::AddBackdrop() {
    Sprite* backdrop =
        AddPicture(*this, "UIScene/MapLayer/back_Ground.png", {VisibleView::Center()});
    // Dark behind the figures, so that they can be read over a lit room.
    Sprite* border = AddPicture(*this, "UIScene/MapLayer/border.png", {VisibleView::Center()});
    if (!backdrop || !border) return false;
    // The layer's size serves as the scale factors, so that even a picture of one pixel fills the
    // layer.
    backdrop->setScale(getContentSize().width, getContentSize().height);
    backdrop->setGlobalZOrder(map_z::kBackdrop);
    border->setGlobalZOrder(map_z::kFrame);
    return true;
}

bool MapLayerForUI::AddMarks() {
    for (const CompletenessMark& mark : kCompletenessMarks) {
        completenessMarks_.push_back(AddMark(mark.picture, mark.place));
        if (!completenessMarks_.back()) return false;
    }
    for (int i = 0; i < CalculateCurStageTreasureCount(); ++i) {
        // The marks run to the right at one height: i = 2 gives 0.5 + 2 * 0.042 = 0.584 of the
        // width.
        const Vec2 place = kFirstTreasureMark + kTreasureMarkStep * i;
        treasureMarks_.push_back(AddMark("UIScene/MapLayer/Smap03.png", place));
        if (!treasureMarks_.back()) return false;
    }
    return true;
}

bool MapLayerForUI::AddCloseButton() {
    constexpr const char* kPicture = "UIScene/Bubble/backB.png";
    Button* button = Button::create(kPicture);
    if (!button) return false;
    const Size size = button->getContentSize();
    button->setPosition(size.width, getContentSize().height - size.height);
    // The button's own picture is made transparent. The same picture is added at its centre with
    // the frame's global z order, which puts it above the rooms.
    button->setOpacity(0);
    button->setClickCallback([this](Widget*) { exit_button(); });
    AddPicture(*button, kPicture, {size.center()})->setGlobalZOrder(map_z::kFrame);
    addChild(button, kCloseButtonZ, "closeMap");
    return true;
}

Node* MapLayerForUI::AddMark(const std::string& picture, Vec2 place) {
    Sprite* mark = AddPicture(*this, picture, {getContentSize().at(place)});
    if (!mark) return nullptr;
    mark->setName("mark");
    mark->setOpacity(kUnlitOpacity);
    mark->setGlobalZOrder(map_z::kFrame);
    return mark;
}

// The text is left empty for the Refresh methods to fill. The anchor decides which way it grows:
// the treasures label ends at 0.47 of the width, just left of its first mark at 0.5.
Label* MapLayerForUI::AddLabel(const char* name, Vec2 place, Vec2 anchor) {
    Label* label = Label::create("", kFontSize);
    label->setAnchorPoint(anchor);
    label->setPosition(getContentSize().at(place));
    label->setGlobalZOrder(map_z::kFrame);
    addChild(label, 0, name);
    return label;
}

void MapLayerForUI::showMapUI() {
    RefreshBestTime();
    RefreshTreasures();
    RefreshCompleteness();
    setVisible(true);
}

// Does not hide this layer itself: MapLayer::exit_button leads to hideSmallMap, which closes the
// map as a whole.
void MapLayerForUI::exit_button() {
    Audio3D::PlayAudio("sound/Smap02");
    MapLayer::getInstance()->exit_button();
}

void MapLayerForUI::RefreshBestTime() {
    const SmallMapTexts& texts = g_smallMapInforText;
    const float seconds = GetAdditionalData(BestTimeOf(g_curStage)).asFloat();
    // Both figures test the same seconds, so hours and minutes turn to dashes together.
    const auto figure = [&](int count) {
        return seconds >= kNeverFinishedSeconds ? "--" : std::to_string(count);
    };
    bestTime_->setString(texts.bestTime + figure(GetHourCount(seconds)) + texts.hoursUnit +
                         figure(GetMinutesCount(seconds)) + texts.minutesUnit);
}

void MapLayerForUI::RefreshTreasures() {
    treasures_->setString(g_smallMapInforText.treasures);
    // The marks were counted when the layer was built, so the limit keeps the index in range: 3
    // treasures with 2 marks light 2. Marks fill from the left, whichever treasures were found.
    const int lit = std::min<int>(TreasureDataBelongToThisStageCount(), treasureMarks_.size());
    for (int i = 0; i < lit; ++i) treasureMarks_[i]->setOpacity(kOpaque);
}

void MapLayerForUI::RefreshCompleteness() {
    const int percent = MapLayer::getInstance()->getCompleteness();
    completeness_->setString(fmt::format("{}{}%", g_smallMapInforText.completeness, percent));
    for (size_t i = 0; i < completenessMarks_.size(); ++i) {
        if (percent >= kCompletenessMarks[i].litFrom) completenessMarks_[i]->setOpacity(kOpaque);
    }
}

}  // namespace umbrine
