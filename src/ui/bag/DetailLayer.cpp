/*
 * Shows one treasure or achievement large on a dimmed screen, with its name and description, until
 * a tap outside the main picture closes it. The caller creates the layer and then hands the
 * finished nodes to setInfoSprite, which places them. IsAchievement decides how the name is shown,
 * what the text argument means and which sound the closing makes.
 */
#include "ui/bag/DetailLayer.h"

#include "app/Controller.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Localisation.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr Color kDimming{0, 0, 0, 200};
constexpr float kGlowScale = 3.f;
constexpr float kEmblemScale = 0.8f;
constexpr float kNameFontSize = 18.f;
constexpr float kDescriptionFontSize = 20.f;
constexpr Size kDescriptionBox{300.f, 200.f};

// Fractions of the screen.
constexpr float kItemAcross = 1.f / 4;
constexpr float kDescriptionAcross = 2.f / 3;
constexpr float kMiddleUp = 1.f / 2;
constexpr float kNamePictureUp = 1.f / 6;
constexpr float kNameLabelUp = 1.f / 4;

constexpr int kMainZ = 1;
constexpr int kNameZ = 2;
constexpr int kEmblemZ = 4;
constexpr float kNameGlobalZ = 4.f;

}  // namespace

// Returns whether the box could be made, not whether it can be seen. It stays hidden unless the
// text value is exactly 1, and a missing value counts as 0.
bool AddAchievementWordBox(Node& parent, Vec2 position) {
    Sprite* box = AddPicture(parent, "word_Box.png", {position});
    if (box) box->setVisible(GetUITextValueAsInt("Baglayer_Achieve_Word_box", 0) == 1);
    return box != nullptr;
}

DetailLayer::DetailLayer() : UIBaseLayer(kDimming) {}

bool DetailLayer::init() {
    setName("itemDetail");
    addTouchListener({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    // Keeps the bag's own names from showing through the description.
    AddPicture(*this, "detail_back.png", {VisibleView::Center()});
    return true;
}

// Each of the three nodes may be null and is then left out. They stack as glow 0, main 1, name 2
// and emblem 4.
void DetailLayer::setInfoSprite(Node* name, Node* glow, Node* main, const std::string& text,
                                const std::string& description) {
    const Vec2 centre = VisibleView::At(kItemAcross, kMiddleUp);
    if (glow) {
        glow->setPosition(centre);
        if (glow->getTag() != kFullSizeGlowTag) glow->setScale(kGlowScale);
        addChild(glow, 0);
    }
    // Set before the first question to IsAchievement, and used again by onTouchEnded to tell where
    // a tap fell.
    main_ = main;
    if (IsAchievement()) {
        if (Sprite* emblem = AddPicture(*this, text, {centre, kEmblemZ})) {
            emblem->setScale(kEmblemScale);
        }
    }
    if (main) {
        main->setPosition(centre);
        addChild(main, kMainZ);
    }
    AddName(name, text);
    AddDescription(description);
}

// Prefers the name picture. Without one, a treasure gets its name as a label, while an achievement
// gets none, since its text is a picture's name.
void DetailLayer::AddName(Node* name, const std::string& text) {
    if (name) {
        name->setPosition(VisibleView::At(kItemAcross, kNamePictureUp));
        AddAchievementWordBox(*this, name->getPosition());
        addChild(name, kNameZ);
    } else if (!IsAchievement()) {
        Label* label = Label::create(text, kNameFontSize);
        label->setPosition(VisibleView::At(kItemAcross, kNameLabelUp));
        label->setGlobalZOrder(kNameGlobalZ);
        addChild(label, 0, "name");
    }
}

void DetailLayer::AddDescription(const std::string& description) {
    Label* label = Label::create(description, kDescriptionFontSize);
    label->setDimensions(kDescriptionBox);
    // Takes effect inside the fixed box of 300 by 200 set just above; the box itself stays where
    // it is.
    if (Controller::GetCurrentLanguage() == kArabic) label->setAlignment(TextAlign::kRight);
    label->setPosition(VisibleView::At(kDescriptionAcross, kMiddleUp));
    addChild(label, 0, "description");
}

void DetailLayer::onTouchEnded(const Touch& touch) {
    // A tap on the main picture is ignored. If there is none, a tap anywhere closes the layer.
    if (main_ && main_->getBoundingBox().contains(touch.location)) return;
    Audio3D::PlayAudio(IsAchievement() ? "sound/Sgbxx02" : "sound/Sgbxx01");
    Close();
}

}  // namespace umbrine
