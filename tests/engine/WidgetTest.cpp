/*
 * Puts widgets into a running scene, touches them with simulated taps and drags, and checks the
 * callbacks that fire, the positions that result, or the colours of a rendered frame. Buttons
 * share one spot and note their names when clicked, so the list of clicks shows which of them a
 * tap reached. Layouts are written as JSON and loaded from disk, as a game would load them. The
 * picture with four colours shows which part of a widget is left visible after clipping.
 */
#include "engine/Quadrants.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSpot{200, 200};

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Quadrants(40).save(data_.path() + "ui/square.png"); }

    // Buttons are added at the same spot, so a later one covers an earlier one. The picture makes
    // them 40 wide, from 180 to 220.
    Button* AddButton(const std::string& name) {
        Button* button = Button::create("ui/square.png");
        button->setPosition(kSpot);
        button->setClickCallback([this, name](Widget*) { clicks_.push_back(name); });
        scene_->addChild(button);
        return button;
    }

    Node* AddLayout(const std::string& json) {
        data_.Write("ui/layout.csb", json);
        Node* root = loadLayout("ui/layout.csb");
        scene_->addChild(root);
        return root;
    }

    std::vector<std::string> ClicksOfATap() {
        Tap(kSpot);
        return std::exchange(clicks_, {});
    }

    Scene* scene_ = Run();
    std::vector<std::string> clicks_;
};

TEST_F(WidgetTest, OnlyAHiddenDisabledOrSharingButtonLetsATapThrough) {
    AddButton("back");
    Button* front = AddButton("front");
    front->setOpacity(0);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("front"));
    front->setEnabled(false);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("back"));
    front->setEnabled(true);
    front->setVisible(false);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("back"));
    front->setVisible(true);
    front->setSwallowTouches(false);
    // A sharing button still gets its click, and gets it first, before the one behind.
    EXPECT_THAT(ClicksOfATap(), ElementsAre("front", "back"));
}

TEST_F(WidgetTest, LiftingTheFingerElsewhereCancelsThePress) {
    std::vector<TouchEventType> events;
    AddButton("a")->setTouchCallback([&](Widget*, TouchEventType type) { events.push_back(type); });
    // A single move of 50 carries the finger past the button's edge, 20 from its centre, so the
    // release counts as a cancel and not as a click.
    Drag(kSpot, kSpot + Vec2(50, 0), 1);
    using enum TouchEventType;
    EXPECT_THAT(events, ElementsAre(kBegan, kMoved, kCancelled));
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(WidgetTest, AButtonMayRemoveItselfAlsoWhenAnotherNodeListensForIt) {
    const Weak<Button> button = AddButton("a");
    button->setTouchEnabled(false);
    // The button no longer listens itself; the scene passes touches to it through handlers that
    // outlive it. The first event removes the button, and the rest of that tap and the whole next
    // one must find it gone without harm.
    scene_->addTouchListener(button->touchHandlers());
    button->setTouchCallback([](Widget* sender, TouchEventType) { sender->removeFromParent(); });
    Step();
    Tap(kSpot);
    EXPECT_FALSE(button);
    EXPECT_TRUE(ClicksOfATap().empty());
}

TEST_F(WidgetTest, NineSliceKeepsItsCornersUnstretched) {
    Image picture{30, 30, std::vector(30 * 30, kWhite)};
    for (int y = 0; y < 8; ++y) std::fill_n(&picture.pixels[y * 30], 8, kRed);
    picture.save(data_.path() + "frame.png");
    ImageView* image = ImageView::create("frame.png");
    image->setContentSize({300, 300});
    image->setPosition(kSpot);
    scene_->addChild(image);
    // The picture is stretched tenfold from 50 to 350, so its red corner of 8 pixels covers 80,
    // and a point 20 inside the edge is red.
    EXPECT_EQ(captureFrame().at(70, 330), kRed);

    image->enableNineSlice();
    const Image frame = captureFrame();
    // With the corners at their own size red ends 8 pixels from the edge: 4 inside is still red,
    // 20 inside is white.
    EXPECT_EQ(frame.at(54, 346), kRed);
    EXPECT_EQ(frame.at(70, 330), kWhite);
    EXPECT_EQ(frame.at(346, 54), kWhite);
}

TEST_F(WidgetTest, AScrollViewClipsFollowsTheFingerAndGlidesToItsEnd) {
    auto* view = findInLayout<ScrollView>(AddLayout(R"({"children": [
        {"type": "scroll", "name": "view", "position": [100, 100], "size": [200, 200],
         "innerSize": [200, 400], "children": [
           {"type": "sprite", "picture": "square.png", "position": [100, 200]}]}]})"),
                                          "view");
    ASSERT_TRUE(view);
    // The view starts at the top of its content, so the sprite at half the height sits on the
    // lower border and its lower half is cut off.
    EXPECT_THAT(QuadrantsAround(200, 100, 10), ElementsAre(kRed, kGreen, kBlack, kBlack));

    Drag({200, 120}, {200, 270});
    EXPECT_GT(view->getScrollOffset(), 150.f);
    StepSeconds(2.f);
    // Content of 400 in a view of 200 can move by 200 at most. The finger covered 150, and the
    // glide does the rest and stops at the end.
    EXPECT_EQ(view->getScrollOffset(), 200.f);
    EXPECT_THAT(QuadrantsAround(200, 300, 10), ElementsAre(kBlack, kBlack, kBlue, kWhite));
}

TEST_F(WidgetTest, AListStacksClonesOfItsTemplateFromTheTop) {
    const Node* root = AddLayout(R"({"children": [
        {"type": "list", "name": "list", "size": [200, 300], "spacing": 5, "children": [
          {"type": "text", "name": "label", "text": "?", "wrap": 200, "color": [255, 0, 0]}]}]})");
    auto* list = findInLayout<ListView>(root, "list");
    // The reference keeps the template alive once it has left the list, so that it can still be
    // cloned.
    const Ref<Text> line = findInLayout<Text>(list, "label");
    ASSERT_TRUE(line);
    list->removeItem(line, false);
    Text* first = line->clone();
    Text* second = line->clone();
    list->insertItem(first, 0);
    // Both go in at index 0, so the later one ends on top and pushes the first down by its height
    // and the spacing of 5.
    list->insertItem(second, 0);

    EXPECT_THAT(list->getItems(), ElementsAre(second, first));
    EXPECT_EQ(second->getColor(), kRed);
    EXPECT_EQ(second->getBoundingBox().maxX(), 200.f);
    EXPECT_FLOAT_EQ(second->getBoundingBox().maxY(), 300.f);
    EXPECT_FLOAT_EQ(first->getBoundingBox().maxY(), second->getBoundingBox().minY() - 5.f);
}

TEST_F(WidgetTest, APageViewTurnsOnASwipeAndReportsOnArriving) {
    PageView* book = PageView::create({400, 400});
    for (const Color color : {kRed, kGreen, kBlue}) {
        Panel* page = Panel::create({400, 400});
        page->setBackground(color);
        book->addPage(page);
    }
    std::vector<int> turns;
    book->setScrollThreshold(10.f);
    book->setTurnCallback([&] { turns.push_back(book->getCurrentPageIndex()); });
    scene_->addChild(book);
    const auto pageAfterSwipe = [&](float rise) {
        Drag(kSpot, kSpot + Vec2(0, rise));
        StepSeconds(1.f);
        const Image frame = captureFrame();
        // The same colour at the bottom and the top means that one page fills the view and the
        // turn has finished.
        EXPECT_EQ(frame.at(200, 1), frame.at(200, 398));
        return frame.at(200, 1);
    };

    // Moving down asks for a page before the first, so the book stays. A rise of 8 is below the
    // threshold of 10, and 12 is above it.
    EXPECT_EQ(pageAfterSwipe(-50), kRed);
    EXPECT_EQ(pageAfterSwipe(8), kRed);
    EXPECT_EQ(pageAfterSwipe(12), kGreen);
    // There is no page 7, and asking for it must neither report a turn nor hinder the next
    // request.
    book->scrollToPage(7);
    book->scrollToPage(2);
    EXPECT_EQ(pageAfterSwipe(0), kBlue);  // a tap on the way does not lose the turn
    EXPECT_EQ(pageAfterSwipe(-12), kGreen);
    // Swipes that turned nothing are not reported, and the interrupted turn to page 2 is reported
    // once.
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

TEST_F(WidgetTest, ABadLayoutGivesNull) {
    // An array in place of an object, JSON that breaks off, an unknown type, and a picture that
    // does not exist.
    const char* layouts[] = {"[]", "{", R"({"children": [{"type": "dial"}]})",
                             R"({"type": "button", "picture": "absent.png"})"};
    for (const char* layout : layouts) EXPECT_FALSE(AddLayout(layout)) << layout;
    EXPECT_EQ(Logged("layout.csb"), std::ssize(layouts));
}

}  // namespace
}  // namespace umbrine
