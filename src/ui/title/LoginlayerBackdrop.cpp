/*
 * Paints the title's scenery: swaying planes and a pulsing sun behind a black cover, the game's
 * name with a glint, and two banks of fog. Most of it moves by endless actions, started once when
 * the layer is made. The fog instead moves in update, which stands still until the menu's last
 * entrance schedules it. The end of the cover's fade also drives the login, through OnCoverLifted.
 */
#include "engine/actions/Actions.h"
#include "ui/Widgets.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

/// The times of a slow movement there and back.
struct Rhythm {
    float outSeconds;
    float backSeconds;
};

// Both rhythms add up to 10 seconds, 4.7 + 5.3 and 4.19 + 5.81, so planes and sunlight stay in
// step. Change one and they drift apart.
constexpr Rhythm kBreath{4.7f, 5.3f};
constexpr Rhythm kSway{4.19f, 5.81f};

/// A plane of the picture. The farther it lies the more it sways, which gives depth.
struct Plane {
    const char* frame;
    Placement at;
    float swayPixels = 0;
    Rhythm rhythm = kSway;
};

// The second number of a placement is the order: the figure at 4 is in front and sways 2 pixels,
// the snow hill at 0 is at the back and sways 16. A plane without a sway stands still.
constexpr Plane kPlanes[] = {
    {"figure.png", {{206, 149}, 4}, 2, kBreath}, {"stone.png", {{436, 158}, 3}, 5},
    {"rock.png", {{375, 295}, 2}, 10},           {"backHole.png", {{510, 286.5f}, 1}},
    {"snowHill.png", {{500, 295}, 0}, 16},
};

constexpr Placement kSunlight{{330, 243}, 5};
constexpr float kSunlightSmall = 0.6f;
constexpr float kSunlightLarge = 1.5f;
constexpr int kCoverZ = 10;
constexpr float kCoverFadeSeconds = 2.f;

constexpr float kNameDelaySeconds = 0.5f;
constexpr float kNameFadeSeconds = 1.5f;
constexpr float kGlintDelaySeconds = 2.5f;
constexpr float kGlintFadeSeconds = 0.5f;
constexpr float kGlintSmall = 0.55f;

constexpr const char* kFogFrame = "LoginLayer_fog.png";
constexpr int kFogZ = 1;
constexpr float kFogFadeSeconds = 0.5f;
constexpr float kSecondFogDropPixels = 25;
constexpr float kFogPixelsPerFrame = 2;

Ref<Action> Breathe(float outScale, float backScale) {
    return act::sequence(act::scaleTo(kBreath.outSeconds, outScale),
                         act::scaleTo(kBreath.backSeconds, backScale));
}

bool AddPlane(Node& backdrop, const Plane& plane) {
    Node* sprite = AddPicture(backdrop, plane.frame, plane.at);
    if (sprite && plane.swayPixels > 0) {
        const Vec2 sway{plane.swayPixels, 0};
        // The way back is exactly the way out, so the plane is on its place again after each
        // round, however long the title is open.
        sprite->runAction(
            act::repeatForever(act::sequence(act::moveBy(plane.rhythm.outSeconds, -sway),
                                             act::moveBy(plane.rhythm.backSeconds, sway))));
    }
    return sprite != nullptr;
}

}  // namespace

bool Loginlayer::initbackground(float delay) {
    // A node of its own keeps the cover's order among the scenery: it hides the planes and the
    // sun, but not the widgets, which are children of the layer.
    Node* backdrop = make<Node>();
    addChild(backdrop);
    blackCover_ =
        AddPicture(*backdrop, "UIScene/Loginlayer/pureblack.png", {visibleSize_.center(), kCoverZ});
    Node* sunlight = AddPicture(*backdrop, "big_light.png", kSunlight);
    // What waits for the cover to lift must not wait for ever.
    const auto lifted = act::call([this] { OnCoverLifted(); });
    if (blackCover_) {
        blackCover_->runAction(
            act::sequence(act::delay(delay), act::fadeOut(kCoverFadeSeconds), lifted));
    } else {
        // Without a cover there is no fade to wait for, so the call comes after the delay alone,
        // at 4 seconds in place of 6 on a new title.
        runAction(act::sequence(act::delay(delay), lifted));
    }
    // Checked only after the call above is under way, so a missing sun cannot hold up the login.
    if (!sunlight) return false;
    sunlight->setScale(kSunlightSmall);
    sunlight->runAction(act::repeatForever(Breathe(kSunlightLarge, kSunlightSmall)));
    // Stops at the first picture that is missing, and the planes listed after it are not added.
    return std::ranges::all_of(kPlanes,
                               [&](const Plane& plane) { return AddPlane(*backdrop, plane); });
}

bool Loginlayer::initTitle(float delay) {
    const auto [width, height] = visibleSize_;
    Node* name =
        AddPicture(*this, "login_tiltle.png", {{width / 6 + 15, height * 2 / 3 - 10}, kWidgetZ});
    Node* glint =
        AddPicture(*this, "login_light.png", {{width / 5 + 10, height / 2 + 60}, kWidgetZ});
    if (!name || !glint) return false;

    // init passes no delay here, so the name is complete after 0.5 + 1.5 = 2 seconds, while the
    // cover is still black behind it.
    FadeIn(*name, delay + kNameDelaySeconds, kNameFadeSeconds);
    FadeIn(*glint, delay + kGlintDelaySeconds, kGlintFadeSeconds);
    // Has to follow FadeIn, which stops all actions of the widget. The wait is part of each round,
    // so one takes 2.5 + 4.7 + 5.3 = 12.5 seconds.
    glint->runAction(act::repeatForever(
        act::sequence(act::delay(kGlintDelaySeconds), Breathe(kGlintSmall, 1.f))));
    return true;
}

bool Loginlayer::initFog(float delay) {
    const float y = visibleSize_.height / 3;
    fog_.sprite = AddPicture(*this, kFogFrame, {{0, y}, kFogZ});
    fog2_.sprite = AddPicture(*this, kFogFrame, {{0, y - kSecondFogDropPixels}, kFogZ});
    if (!fog_.sprite || !fog2_.sprite) return false;

    // Puts the first bank just outside the right edge, which takes its width, known only once it
    // is made. The second stays at the left edge, mirrored and 25 pixels lower.
    fog_.sprite->setPositionX(visibleSize_.width + fog_.sprite->getContentSize().width / 2);
    fog2_.sprite->setScaleX(-1);
    for (Node* bank : {fog_.sprite, fog2_.sprite}) FadeIn(*bank, delay, kFogFadeSeconds);
    return true;
}

void Loginlayer::update(float) {
    if (!fog_.sprite || !fog2_.sprite) return;  // a title without its fog
    // The second bank waits until the first has reached the middle. The flag then stays set, so it
    // keeps moving when the first has gone past.
    if (fog_.sprite->getPositionX() <= visibleSize_.width / 2) fog2Started_ = true;
    fog_.Drift(visibleSize_.width);
    if (fog2Started_) fog2_.Drift(visibleSize_.width);
}

void Loginlayer::Fog::Drift(float screenWidth) {
    const float x = sprite->getPositionX();
    // Turns half a screen beyond either edge. On a width of 960 that is at -480 and 1440, a way of
    // 1920 pixels or 960 frames at 2 pixels each; the speed follows the frame rate, not the time.
    if (x <= -screenWidth / 2) movesLeft = false;
    if (x >= screenWidth * 1.5f) movesLeft = true;
    sprite->setPositionX(x + (movesLeft ? -kFogPixelsPerFrame : kFogPixelsPerFrame));
}

}  // namespace umbrine
