// The notes book's cover and photograph, and how the book comes and goes.

#include "ui/notes/NotesLayer.h"

#include "account/ReturnHome.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutFile.h"
#include "foundation/Localisation.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/CameraView.h"
#include "ui/Widgets.h"
#include "ui/notes/PhotoLayer.h"

namespace umbrine {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kFittingsDelay = 0.1f;
constexpr float kPhotoDelay = 0.7f;
constexpr float kPhotoTuckedIn = 0.65f;  // of its width
constexpr float kBottleInset = 20.f;
constexpr float kEdgeMargin = 50.f;
constexpr float kTuckInDelay = 0.3f;

// In the book.
constexpr int kBindingZ = -2;
constexpr int kPhotoZ = -1;
// In the layer.
constexpr int kBuckleZ = 1;
constexpr int kBuckleFrontZ = 2;
constexpr int kPhotoOverlayZ = 10;

// Moves by an offset, not to a place, so slides of the same node add up. A null node is skipped.
void Slide(Node* node, Vec2 by, float delay = 0.f) {
    if (node) node->runAction(act::sequence(act::delay(delay), act::moveBy(kSlideSeconds, by)));
}

/// Puts the node aside by `offset`, and slides it back.
void SlideInFrom(Node& node, Vec2 offset, float delay) {
    // The node's present position is taken as its resting place, so set that first. An offset of
    // -300 puts it 300 to the left at once, and the slide brings it back by +300.
    node.setPosition(node.getPosition() + offset);
    Slide(&node, -offset, delay);
}

/// That share of the node's width, to the left.
Vec2 Left(const Node& node, float share) { return node.getContentSize().at({-share, 0.f}); }

}  // namespace

// The paths are added here so that they are in force when init loads the layout and pictures by
// bare file name.
NotesLayer::NotesLayer() {
    AddSearchPaths({"UIScene/Notes", "UIScene/CSB", "UIScene/Bag", "UIScene/Notes/Btn",
                    "UIScene/Notes/Num", "UIScene/Notes/illustration"});
    AddInternationalResourceSearchPath("");
}

bool NotesLayer::init() {
    addTouchListener({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    if (!initBackground()) return false;
    // Needs the book, which initBackground has just loaded.
    const float bottleX = book_->getContentSize().width - kBottleInset;
    if (!initBottle({.x = bottleX, .dropDelay = kFittingsDelay, .shadeOffset = -5.f})) return false;
    AddGuideIfUnseen();
    return true;
}

void NotesLayer::PlaySE() { Audio3D::PlayAudio("sound/Sdks01"); }

bool NotesLayer::initBackground() {
    book_ = loadLayout("NotesLayer.csb");
    Node* binding = findInLayout<Node>(book_, "background");
    if (!binding) return false;
    addChild(book_, 0, kBookTag);
    // The binding at -2 lies under the photograph at -1, and both lie under the pages, which are
    // added at 0.
    binding->setLocalZOrder(kBindingZ);
    SlideInFrom(*book_, Left(*book_, 1.f), 0.f);
    if (!AddPhoto() || !AddBuckle() || !SettleStones()) return false;

    if (!initChapteInfo() || !initPageView()) return false;
    // By now AddPage has noted the first page of every chapter that has a found page.
    for (GameStageId chapter = kFirstStage; chapter <= kLastStage; ++chapter) {
        if (!initButton(chapter)) return false;
    }
    return true;
}

// The layout's "photo" node only marks the place: it is hidden, and the button takes its position.
// The photograph starts moving at 0.7 s, well after the book's own slide has ended at 0.2 s, so it
// comes out of a resting book.
bool NotesLayer::AddPhoto() {
    Node* place = book_->getChildByName("photo");
    photo_ = Button::create("photo.png");
    if (!place || !photo_) return false;
    place->setVisible(false);
    photo_->setPosition(place->getPosition());
    photo_->setClickCallback([this](Widget*) { PhotoClickCallBack(); });
    book_->addChild(photo_, kPhotoZ, "photoButton");
    SlideInFrom(*photo_, Left(*place, kPhotoTuckedIn), kPhotoDelay);
    return true;
}

// Both pictures are placed from the top left corner, half their height down: buckle_ on the edge
// itself, the front half its width further in. Only buckle_ slides in, and later out; the front
// stays where it is.
bool NotesLayer::AddBuckle() {
    buckle_ = AddPicture(*this, "buckle.png", {.zOrder = kBuckleZ});
    Node* front = AddPicture(*this, "buckle_front.png", {.zOrder = kBuckleFrontZ});
    if (!buckle_ || !front) return false;
    const Vec2 corner{0.f, getContentSize().height};
    buckle_->setName("buckle");
    buckle_->setPosition(corner + buckle_->getContentSize().at({0.f, -0.5f}));
    SlideInFrom(*buckle_, Left(*buckle_, 0.5f), kFittingsDelay);
    front->setPosition(corner + front->getContentSize().at({0.5f, -0.5f}));
    return true;
}

bool NotesLayer::SettleStones() {
    // The share of its own height by which a stone starts out of place. A stone 80 high with 0.5
    // starts 40 too high and drops; with -0.5 it starts 40 too low and rises.
    constexpr std::pair<const char*, float> kRises[] = {
        {"stone_left_up", 0.5f}, {"stone_up_right", 0.5f}, {"stone_down_left", -0.5f}};
    for (const auto& [name, rise] : kRises) {
        Node* stone = book_->getChildByName(name);
        if (!stone) return false;
        SlideInFrom(*stone, stone->getContentSize().at({0.f, rise}), kFittingsDelay);
    }
    return true;
}

void NotesLayer::onTouchEnded(const Touch& touch) {
    if (!HasBottleLanded()) return;
    const Rect box = book_->getBoundingBox();
    // The area reaches 50 below the book and stops 50 short of its right edge: a box from (0, 0)
    // to (600, 700) becomes (0, -50) to (550, 700).
    OnTap(touch.location, Rect::between({box.minX(), box.minY() - kEdgeMargin},
                                        {box.maxX() - kEdgeMargin, box.maxY()}));
}

void NotesLayer::PhotoClickCallBack() {
    PhotoLayer* overlay = PhotoLayer::Create([this] { OnPhotoLayerClose(); }, false);
    if (!overlay) return;
    // The way back to the home scene is offered only when there is a HUD.
    if (Hud()) {
        overlay->initBackButton();
        overlay->SetBackToLoginLayerCallBack([this] { BackToLoginLayer(); });
    }
    addChild(overlay, kPhotoOverlayZ);
    setCurNodeToUICamera(overlay);
    photoOverlay_ = overlay;
}

// The pointer is cleared in the same step, so photoOverlay_ does not go on pointing at a removed
// overlay.
void NotesLayer::OnPhotoLayerClose() { removeChild(std::exchange(photoOverlay_, nullptr)); }

void NotesLayer::BackToLoginLayer() {
    OnPhotoLayerClose();
    FadeOut();
    // Read only in the last step of PlayClosing, after its delays, so setting it after FadeOut is
    // still in time.
    returnToHome_ = true;
}

void NotesLayer::PlayClosing() {
    Audio3D::PlayAudio("sound/Sgbs01");
    hideStoneBtn();
    const auto tuckIn = [this] {
        hidePhoto();
        hidebuckle();
    };
    const auto slideOut = [this] {
        hideBottle();
        hidebackGround();
    };
    const auto finish = [this] {
        if (returnToHome_) ReturnHome();
        FinishClosing();
    };
    // The photograph and buckle start at 0.3 s, the bottle and book at 0.5 s, and the panel
    // finishes at 0.7 s, each start waiting for the slide before it. The sequence runs on book_,
    // so stopping that node's actions would keep the panel from finishing.
    book_->runAction(act::sequence(act::after(kTuckInDelay, tuckIn),
                                   act::after(kSlideSeconds, slideOut),
                                   act::after(kSlideSeconds, finish)));
    // Saved at once, while the steps above still wait, and so before FinishClosing.
    saveCurExitPos();
}

void NotesLayer::hidePhoto() { Slide(photo_, Left(*photo_, kPhotoTuckedIn)); }

void NotesLayer::hidebuckle() { Slide(buckle_, Left(*buckle_, 0.5f)); }

// The shade rises by the bottle's height too, so that the two stay together.
void NotesLayer::hideBottle() {
    const Vec2 up{0.f, kBottleSize.height};
    Slide(bottle(), up);
    Slide(getChildByName(kBottleShadeName), up);
}

void NotesLayer::hidebackGround() {
    Slide(book_, Left(*book_, 1.f));
    // The arrows belong to the layer, not the book, so the book's slide does not carry them.
    // Subtracting x brings both to the same place: in a layer 1280 wide, an arrow at 300 moves by
    // -640 - 300 = -940 and ends at -640.
    for (Node* arrow : {downArrow_, upArrow_}) {
        if (arrow) Slide(arrow, Left(*this, 0.5f) - Vec2(arrow->getPositionX(), 0.f));
    }
}

}  // namespace umbrine
