/*
 * Sends taps through the director's input and records which nodes hear them, and in what order.
 * Listeners add their letter to one shared string, so the string spells the order of delivery, and
 * a missing letter means that a touch was taken or the node was passed over. Menu items are tested
 * among such listeners, since a tap that an item declines must reach the node behind it.
 */
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

class TouchTest : public EngineTest {
protected:
    /// A node that notes its name when a finger comes down anywhere.
    Node* Listener(char name, int zOrder, TouchMode mode = TouchMode::kShare) {
        Node* node = make<Node>();
        // The comma adds the letter first and then returns true, which claims the touch.
        node->addTouchListener({.began = [=, this](const Touch&) { return heard += name, true; }},
                               mode);
        scene->addChild(node, zOrder);
        return node;
    }

    // The menu is moved to the origin so that the item's position is also its place on the screen.
    // The item is centred there: at (100, 100) it reaches from 80 to 120.
    MenuItem* Item(Vec2 position, MenuItem::Callback callback) {
        Node* face = make<Node>();
        face->setContentSize({40, 40});
        MenuItem* item = MenuItem::create(face, nullptr, std::move(callback));
        item->setPosition(position);
        Menu* menu = Menu::create({item});
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return item;
    }

    std::string HeardAt(Vec2 screen) {
        Tap(screen);
        return std::exchange(heard, "");
    }

    Scene* scene = Run();
    std::string heard;
};

TEST_F(TouchTest, OrderIsTheReverseOfDrawingWithCameraAndGlobalZFirst) {
    scene->addChild(make<Camera>(CameraFlag::kUI));
    Listener('g', 9, TouchMode::kAllAtOnce);
    Listener('e', 1);
    Listener('d', 1);
    Listener('f', -1);
    Listener('c', 2);
    Listener('b', -5)->setGlobalZOrder(1);
    Listener('a', -9)->setCameraMask(CameraFlag::kUI);
    // Here d comes before e because, at equal order, the later child is drawn on top. The listener
    // for all touches at once comes last in spite of its order of 9.
    EXPECT_EQ(HeardAt({1, 1}), "abcdefg");
    Listener('s', 1, TouchMode::kSwallow);
    // As the newest at order 1, s comes just before d and takes the touch from everyone after it,
    // g included.
    EXPECT_EQ(HeardAt({1, 1}), "abcs");
}

TEST_F(TouchTest, ListenersSleepOutsideTheSceneAndSurviveReAdding) {
    // The reference keeps the node alive while it has no parent.
    const Ref<Node> node = Listener('a', 0);
    node->removeFromParent();
    EXPECT_EQ(HeardAt({1, 1}), "");
    scene->addChild(node);
    EXPECT_EQ(HeardAt({1, 1}), "a");
}

TEST_F(TouchTest, APressShorterThanAFrameLastsOne) {
    long down = 0;
    long up = 0;
    scene->addTouchListener(
        {.began = [&](const Touch&) { return down = director().getFrameCount(); },
         .ended = [&](const Touch&) { up = director().getFrameCount(); }});
    // Both events arrive before a frame has run, yet the release must wait for the frame after the
    // press.
    director().input().touchDown(3, {});
    director().input().touchUp(3, {});
    Step(2);
    EXPECT_EQ(up, down + 1);
}

TEST_F(TouchTest, AnItemTakesTapsAtAnyOpacityButNotHiddenOrDisabled) {
    Listener('x', -1);
    MenuItem* item = Item({100, 100}, [this](MenuItem*) { heard += 'i'; });
    item->setOpacity(0);
    EXPECT_EQ(HeardAt({110, 110}), "i");
    EXPECT_EQ(HeardAt({130, 110}), "x");
    item->setEnabled(false);
    EXPECT_EQ(HeardAt({110, 110}), "x");
    item->setEnabled(true);
    item->getParent()->setVisible(false);
    EXPECT_EQ(HeardAt({110, 110}), "x");
}

TEST_F(TouchTest, AMenuMayRemoveItselfWhenTapped) {
    const Weak<MenuItem> item =
        Item({100, 100}, [](MenuItem* self) { self->getParent()->removeFromParent(); });
    Tap({100, 100});
    EXPECT_EQ(item, nullptr);
}

TEST_F(TouchTest, HitTestsGoThroughTheNodesCameraAndItsOwnMatrix) {
    scene->addChild(make<Camera>(CameraFlag::kUI));
    // From twice the usual distance things look half as large: the item 200 right of the camera
    // appears 100 right of the centre, at 610, and reaches 10 to each side.
    scene->getDefaultCamera()->setPosition3D({2000, 0, 2 * director().getEyeDistance()});
    Item({2200, 0}, [this](MenuItem*) { heard += 'w'; });
    Node* menu = Item({0, 0}, [this](MenuItem*) { heard += 'u'; })->getParent();
    menu->setCameraMask(CameraFlag::kUI);
    menu->setNodeToParentTransform(Transform::translation({50, 50}));
    EXPECT_EQ(HeardAt({610, 286}), "w");
    EXPECT_EQ(HeardAt({625, 286}), "");
    EXPECT_EQ(HeardAt({50, 50}), "u");
}

TEST_F(TouchTest, AnEmptySpritesBoxIsAPointThatStillIntersects) {
    Sprite* sprite = make<Sprite>();
    sprite->setPosition(5, 5);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(5, 5, 0, 0));
    EXPECT_TRUE(sprite->getBoundingBox().intersects({0, 0, 10, 10}));
}

}  // namespace
}  // namespace umbrine
