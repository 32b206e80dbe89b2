/*
 * Draws small scenes and checks the captured pixels by colour, next to the renderer's count of
 * draw calls. The fixture writes its own picture and atlas to the test's data folder, so the
 * expected colours follow from coordinates worked out by hand. A test puts nodes into the running
 * scene, captures a frame and reads points with y pointing up. Sprites are placed by their centre
 * and colour squares by their lower left corner, which the sums below rely on. The last tests
 * cover failed loads and the measuring and wrapping of labels.
 */
#include "engine/files/Plist.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    /// "halves.png" is 40 x 20, red on the left and green on the right. The atlas has its green
    /// half, at two texels to the pixel, as the top left quarter of a 20 x 20 frame.
    DrawingTest() {
        Image halves{40, 20};
        for (int i = 0; i < 40 * 20; ++i) halves.pixels.push_back(i % 40 < 20 ? kRed : kGreen);
        halves.save(data_.path() + "halves.png");
        const ValueMap frame{{"rect", ValueVector{20, 0, 20, 20}}, {"size", ValueVector{40, 40}}};
        writePlist(data_.path() + "atlas.plist", ValueMap{{"texture", "halves.png"},
                                                          {"scale", 2},
                                                          {"frames", ValueMap{{"green", frame}}}});
    }

    // Places a node and hands it back with its own type, so that a call can go on with
    // setRotation() or setScale(). Without a parent it goes into the scene.
    template <class T>
    T* Put(T* node, Vec2 position, Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    ColorLayer* Square(Color color, Vec2 corner, Node* parent = nullptr) {
        auto* square = make<ColorLayer>(color);
        square->setContentSize({20, 20});
        return Put(square, corner, parent);
    }

    // Member initialisers run before the constructor's body, so the scene is already running when
    // the pictures are written. They can be loaded only from a test's body on.
    Scene* scene = Run();
    SpriteFrameCache& frames = *SpriteFrameCache::getInstance();
};

TEST_F(DrawingTest, PicturesStillShowAfterATextureIsMadeBetweenFrames) {
    Put(Sprite::create("halves.png"), {100, 100});
    const Image first = captureFrame();
    EXPECT_TRUE(captureFrame().pixels == first.pixels);
}

TEST_F(DrawingTest, SpritesTurnClockwiseAndFlipWithoutTheirChildren) {
    // Turned clockwise, the 40 x 20 picture covers x 90 to 110 and y 80 to 120, and its red left
    // end points up.
    Put(Sprite::create("halves.png"), {100, 100})->setRotation(90);
    Sprite* flipped = Put(Sprite::create("halves.png"), {200, 100});
    flipped->setFlippedX(true);
    // The parent's lower left corner is at (180, 90), so this square covers x 180 to 200 and y 110
    // to 130. Had the flip taken the child along, it would lie right of x = 200.
    Square(kBlue, {0, 20}, flipped);
    const Image image = captureFrame();
    EXPECT_EQ(image.at(100, 110), kRed);
    EXPECT_EQ(image.at(100, 90), kGreen);
    EXPECT_EQ(image.at(190, 100), kGreen);
    EXPECT_EQ(image.at(190, 120), kBlue);
}

TEST_F(DrawingTest, APictureFarWiderThanTheScreenShowsTheSameTexelsWhereItIsSeen) {
    Sprite* wide = Put(Sprite::create("halves.png"), {300, 100});
    // The picture is now 4000 x 2000 and spans x -1700 to 2300, with the seam of its colours at
    // its centre, x = 300. The points 60 to either side would show a texel lookup that shifts when
    // the unseen part is cut away.
    wide->setScale(100);
    const Image image = captureFrame();
    EXPECT_EQ(image.at(240, 50), kRed);
    EXPECT_EQ(image.at(360, 50), kGreen);

    wide->setFlippedX(true);
    // The seam moves to x = 900 and green is now on its left, as far as the screen's edge.
    wide->setPosition({900, 100});
    const Image flipped = captureFrame();
    EXPECT_EQ(flipped.at(840, 50), kGreen);
    EXPECT_EQ(flipped.at(960, 50), kRed);
    EXPECT_EQ(flipped.at(10, 50), kGreen);
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsSizeAndPlaceAndNeighboursShareADrawCall) {
    ASSERT_TRUE(frames.addAtlas("atlas.plist"));
    // Each frame covers 20 x 20 around its centre, the first one x 90 to 110 and y 90 to 110. Only
    // the quarter above and left of the centre has texels, so (95, 105) is green and (95, 95)
    // stays black.
    for (float x : {100, 200, 300}) Put(Sprite::createWithSpriteFrameName("green"), {x, 100});
    const Image image = captureFrame();
    EXPECT_EQ(frames.find("green")->getSize(), Size(20, 20));
    EXPECT_EQ(image.at(95, 105), kGreen);
    EXPECT_EQ(image.at(95, 95), kBlack);
    EXPECT_EQ(Renderer::current()->drawCalls(), 1);
}

TEST_F(DrawingTest, AFrameOfAnAtlasIsKnownByItsNameAndAFileFrameByNone) {
    ASSERT_TRUE(frames.addAtlas("atlas.plist"));
    EXPECT_EQ(frames.nameOf(frames.find("green")), "green");
    EXPECT_EQ(frames.nameOf(Sprite::create("halves.png")->getSpriteFrame()), "");
    EXPECT_EQ(frames.nameOf(nullptr), "");
}

TEST_F(DrawingTest, OpacityCascadesOnlyWhenAskedAndClippingCutsChildrenOff) {
    Node* parent = Square(kTransparent, {100, 100});
    // The child covers x 110 to 130 while its parent ends at 120. So x = 125 shows whether
    // clipping works, and x = 115 stays visible for the opacity check.
    Square(kRed, {10, 0}, parent);
    EXPECT_EQ(captureFrame().at(125, 110), kRed);
    parent->setClipsChildren(true);
    EXPECT_EQ(captureFrame().at(125, 110), kBlack);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_NEAR(captureFrame().at(115, 110).r, 128, 2);
}

TEST_F(DrawingTest, DepthGivesParallaxButNoOrderAndTheUiCameraDrawsLast) {
    // Half of the screen's height of 573 over the tangent of 30 degrees is 496.2, so a plane at z
    // = 0 is seen at one pixel to the unit.
    EXPECT_NEAR(director().getEyeDistance(), 496.2, 0.1);
    scene->addChild(make<Camera>(CameraFlag::kUI));
    Node* hud = Square(kBlue, {600, 280});
    hud->setCameraMask(CameraFlag::kUI);
    // Its place in the world is x = 0, which the world's camera shows at 510 once that has moved.
    Square(kGreen, {-600, 0}, hud);  // added after the mask was set: stays in the world
    Square(kRed, {90, 280});
    Square(kWhite, {390, 276});
    // Twice as far from the eye, this square appears at half size, at x 905 to 915 within the
    // white one at 900 to 920. It still covers the white one, because it was added later and depth
    // does not sort.
    Square(kRed, {790, 276})->setPositionZ(-director().getEyeDistance());
    // With the camera at x = 0, the world appears 510 further right. The red square at 90 then
    // lies at 600, just where the blue one of the unmoved UI camera is drawn over it.
    scene->getDefaultCamera()->setPositionX(0);
    const Image image = captureFrame();
    EXPECT_EQ(image.at(610, 290), kBlue);
    EXPECT_EQ(image.at(520, 290), kGreen);
    EXPECT_EQ(image.at(910, 286), kRed);
    EXPECT_EQ(image.at(902, 286), kWhite);
}

TEST_F(DrawingTest, ReAddingAnAtlasRestoresDroppedFramesAndAMissIsNotCached) {
    frames.addAtlas("atlas.plist");
    // No sprite holds the frame, so it is dropped and its name finds nothing until the atlas is
    // added again.
    frames.removeUnused();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("green"), nullptr);
    frames.addAtlas("atlas.plist");
    EXPECT_NE(frames.find("green"), nullptr);

    EXPECT_EQ(Sprite::create("late.png"), nullptr);
    captureFrame().save(data_.path() + "late.png");
    EXPECT_EQ(Sprite::create("late.png")->getContentSize(), Size(1020, 573));
}

TEST_F(DrawingTest, TexturesLongUndrawnMakeRoomAndComeBackWhenNeeded) {
    constexpr int kSide = 4096;  // two of these are more than the textures' share of memory
    std::map<int, int> paintings;
    const auto hidden = [&](int id) {
        // The painter returns a single red pixel for a texture declared as 4096 square, which
        // keeps the repeated paintings cheap. The map counts them by id.
        const Ref<Texture> texture = new Texture("large", {kSide, kSide}, [&paintings, id] {
            ++paintings[id];
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24);
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
            return surface;
        });
        Sprite* sprite = Put(make<Sprite>(Ref<SpriteFrame>(new SpriteFrame(texture))), {0, 0});
        sprite->setVisible(false);
        return sprite;
    };
    Sprite* sprites[] = {hidden(0), hidden(1)};
    // Texture 0 is painted, kept for the second turn, pushed out by texture 1 and painted again,
    // hence two paintings. The frame captured after hiding leaves the texture undrawn for a while,
    // so that it may be given up.
    for (int shown : {0, 0, 1, 0}) {
        sprites[shown]->setVisible(true);
        EXPECT_EQ(captureFrame().at(5, 5), kRed);
        sprites[shown]->setVisible(false);
        captureFrame();
    }
    EXPECT_EQ(paintings[0], 2);

    // Together they exceed the share, yet neither may be dropped while both are drawn, or they
    // would be repainted in each frame.
    for (Sprite* sprite : sprites) sprite->setVisible(true);
    captureFrame();
    const std::map<int, int> once = paintings;
    captureFrame();
    EXPECT_EQ(paintings, once) << "what is on screen stays";
}

TEST_F(DrawingTest, WhatIsCoveredIsNotDrawnAndWhatShowsThroughIs) {
    Image wall{20, 20};  // its top half is glass
    for (int i = 0; i < 20 * 20; ++i) wall.pixels.push_back(i < 20 * 10 ? kTransparent : kBlue);
    wall.save(data_.path() + "wall.png");
    Square(kWhite, {90, 60});
    Put(Sprite::create("halves.png"), {100, 100})->setScale(2);
    Sprite* front = Put(Sprite::create("wall.png"), {100, 100});
    // The wall covers 40 to 160 both ways, glass from y = 100 up. The white square, at y 60 to 80,
    // lies wholly behind the blue half, so two draw calls remain for three nodes.
    front->setScale(6);
    const Image image = captureFrame();
    EXPECT_EQ(Renderer::current()->drawCalls(), 2);
    EXPECT_EQ(image.at(80, 90), kBlue);
    EXPECT_EQ(image.at(80, 104), kRed);
    EXPECT_EQ(image.at(120, 118), kGreen);

    // A half transparent wall hides nothing, so the white square has to be drawn again and lends
    // its red to the blue.
    front->setOpacity(128);
    EXPECT_GT(captureFrame().at(100, 70).r, 100);
}

TEST_F(DrawingTest, APictureTurnedByAQuarterHidesWhatIsBehindItAndOneTurnedLessDoesNot) {
    Square(kWhite, {90, 60});
    Sprite* front = Put(Sprite::create("halves.png"), {100, 70});
    front->setScale(2);
    for (const float degrees : {-90.f, 90.f}) {
        front->setRotation(degrees);
        const Image image = captureFrame();
        EXPECT_EQ(Renderer::current()->drawCalls(), 1) << degrees;
        EXPECT_EQ(image.at(100, 62), degrees < 0 ? kRed : kGreen) << degrees;
    }
    // At 80 degrees the picture still covers the square, whose corners are 14.1 from the centre
    // against a half width of 20. It is drawn all the same, as only quarter turns count as hiding.
    front->setRotation(80);
    captureFrame();
    EXPECT_EQ(Renderer::current()->drawCalls(), 2);
}

TEST_F(DrawingTest, BadPicturesAndAtlasesGiveOneLogLineAndNothing) {
    data_.Write("text.png", "not a picture, though long enough for one");
    // A well-formed plist, but with a list at its root where an atlas needs a map.
    writePlist(data_.path() + "list.plist", ValueVector{1});
    EXPECT_EQ(Sprite::create("text.png"), nullptr);
    EXPECT_FALSE(frames.addAtlas("list.plist"));
    EXPECT_EQ(Logged("text.png"), 1);
    EXPECT_EQ(Logged("list.plist"), 1);
}

TEST_F(DrawingTest, SpacesAtTheEndOfATextTakeRoom) {
    EXPECT_GT(Label::create("hint    ", 20)->getContentSize().width,
              Label::create("hint", 20)->getContentSize().width + 10);
}

TEST_F(DrawingTest, LatinAndChineseTextWrapsAndShows) {
    for (const char* text :
         {"A boy and his dog went down into the tomb.", "男孩和他的狗走进了古墓，再也没有回头。"}) {
        Label* label = Put(Label::create(text, 20), {200, 200});
        const Size line = label->getContentSize();
        // Half the width plus 40 leaves slack for a first line that breaks early at a word, so the
        // text fits in exactly two lines. The height of 0 leaves the label free to grow.
        label->setDimensions({line.width / 2 + 40, 0});
        EXPECT_EQ(label->getContentSize().height, 2 * line.height) << text;
        EXPECT_LE(label->getTextSize().width, line.width / 2 + 40) << text;
        const auto isLit = [](Color pixel) { return pixel.r > 128; };
        EXPECT_GT(std::ranges::count_if(captureFrame().pixels, isLit), 300) << text;
        // Taken out so that the next text's lit pixels are counted alone.
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace umbrine
