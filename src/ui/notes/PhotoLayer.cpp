/*
 * Builds the overlay from a table of atlas pieces and closes it when a touch ends. The back button
 * is not part of init: initBackButton adds it on request, and its press goes to the callback given
 * to SetBackToLoginLayerCallBack instead of closing the layer here.
 */
#include "ui/notes/PhotoLayer.h"

#include "app/UiResources.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "foundation/Localisation.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr Color kDimming{0, 0, 0, 150};
constexpr const char* kAtlas = "UIScene/PhotoLayer/PhotoLayerAtlas.plist";
constexpr const char* kTexture = "UIScene/PhotoLayer/PhotoLayerAtlas.png";
constexpr const char* kWordsAtlas = "PhotoLayerWords.plist";

struct Piece {
    const char* frame;
    float x;
    // Measured down from the layer's top edge, while y grows upwards: in a layer 640 high, the
    // photo's 246 becomes y = 394.
    float belowTop;
    int zOrder;
};
constexpr Piece kPieces[] = {
    {"PhotoLayer_RedLeaf.png", 287.f, 388.f, 0},
    {"PhotoLayer_Photo.png", 497.f, 246.f, 1},
    {"PhotoLayer_YellowLeaf.png", 690.f, 184.f, 2},
    {"PhotoLayer_Text.png", 497.f, 420.f, 2},
};
constexpr float kBackButtonBelowTop = 495.f;
constexpr int kBackButtonZ = 1;

}  // namespace

PhotoLayer::PhotoLayer() : UIBaseLayer(kDimming) {}

PhotoLayer::~PhotoLayer() {
    ReleasePictureFile(kAtlas);
    ReleasePictureFile(kTexture);
}

// The atlases are added before the pieces, whose pictures are frames looked up by name. The first
// piece that can't be added ends the loop and fails init.
bool PhotoLayer::init() {
    setName("photoOverlay");
    SpriteFrameCache::getInstance()->addAtlas(kAtlas);
    SpriteFrameCache::getInstance()->addAtlas(Localised(kWordsAtlas));
    menu_sound::PlayTap();
    addTouchListener({.ended = [this](const Touch&) { CloseThisLayer(); }});
    return std::ranges::all_of(kPieces, [this](const Piece& piece) {
        const Vec2 position{piece.x, getContentSize().height - piece.belowTop};
        return AddPicture(*this, piece.frame, {position, piece.zOrder}) != nullptr;
    });
}

void PhotoLayer::initBackButton() {
    const Vec2 position{getContentSize().width / 2, getContentSize().height - kBackButtonBelowTop};
    Button* button = AddButton(*this, "PhotoLayer_BackButton.png", {position, kBackButtonZ},
                               [this] { BackButtonCallBack(); });
    if (!button) return;
    button->setName("backToTitle");
    backButtonEnabled_ = true;
}

void PhotoLayer::BackButtonCallBack() {
    // The flag is set once the button exists and cleared by the first press, so a second press
    // can't run the callback again.
    if (!std::exchange(backButtonEnabled_, false)) return;
    menu_sound::PlayTap();
    BackToLoginLayer();
}

void PhotoLayer::BackToLoginLayer() {
    // A copy, since the callback may destroy the layer.
    if (const auto onBack = onBack_) onBack();
}

}  // namespace umbrine
