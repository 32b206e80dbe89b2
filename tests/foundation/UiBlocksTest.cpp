/*
 * Sends touches through a DBMenu to see which ones fire its item, and closes UIBaseLayers to see
 * when they call back and when they leave the scene.
 */
#include "foundation/ui/DBMenu.h"
#include "foundation/ui/UIBaseLayer.h"
#include "foundation/ui/VisibleView.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

class DBMenuTest : public EngineTest {
protected:
    DBMenuTest() {
        Scene* scene = Run();
        Node* picture = make<Node>();
        // With the item centred on centre_, its edge lies 50 to either side.
        picture->setContentSize({100, 100});
        item_ = MenuItem::create(picture, nullptr, [this](MenuItem*) { ++fired_; });
        // Counts the touches that still reach the scene behind the menu.
        scene->addTouchListener({.ended = [this](const Touch&) { ++reachedBehind_; }});
        scene->addChild(DBMenu::createWithItem(item_));
    }

    const Vec2 centre_ = VisibleView::Center();
    MenuItem* item_;
    int fired_ = 0;
    int reachedBehind_ = 0;
};

TEST_F(DBMenuTest, AWobbleFiresAndAScrollDoesNot) {
    // The limit holds for each axis by itself: this drag is about 8.3 long, yet fires because both
    // parts stay below 6.
    Drag(centre_, centre_ + Vec2(5.9f, -5.9f));
    EXPECT_EQ(fired_, 1);
    Drag(centre_, centre_ + Vec2(6, 0));
    Drag(centre_, centre_ + Vec2(0, -6));
    EXPECT_EQ(fired_, 1);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(reachedBehind_, 3);
}

TEST_F(DBMenuTest, AWobbleOffTheItemsEdgeDoesNothing) {
    // The move of 4 is within the wobble limit, but it crosses the item's edge at 50.
    Drag(centre_ + Vec2(48, 0), centre_ + Vec2(52, 0));
    EXPECT_EQ(fired_, 0);
    Tap(centre_);
    EXPECT_EQ(fired_, 1);
}

using UIBaseLayerTest = EngineTest;

TEST_F(UIBaseLayerTest, ClosingCallsBackAndRemovesAsTold) {
    Scene* scene = Run();
    int calls = 0;
    const auto open = [&](UIBaseLayer::CloseCallback onClose, bool autoClose) {
        // The weak reference turns empty once the layer is destroyed, which is how the checks
        // below see its removal.
        const Weak<UIBaseLayer> layer = UIBaseLayer::Create(std::move(onClose), autoClose);
        scene->addChild(layer);
        Step();
        return layer;
    };

    Weak<UIBaseLayer> layer = open([&] { ++calls; }, false);
    // Without autoClose, Close only calls back; CloseLayer calls back again and removes the layer,
    // hence 2 calls.
    layer->Close();
    ASSERT_TRUE(layer);
    layer->CloseLayer();
    EXPECT_FALSE(layer);
    EXPECT_EQ(calls, 2);

    layer = open({}, true);
    layer->Close();
    EXPECT_FALSE(layer);

    // The callback removes the layer while Close is still running, and Close must cope with that.
    // It captures the outer variable, which is assigned before Close is called.
    layer = open([&] { layer->removeFromParent(); }, true);
    layer->Close();
    EXPECT_FALSE(layer);
}

}  // namespace
}  // namespace umbrine
