/*
 * Hangs banks of mist in the scene and sets each drifting in an endless cycle. Configure matches
 * map objects to creators by name; a creator passes its slot and its drift to Drifting, which
 * makes the sprite and repeats the action built by Cycle. Drifts are fractions of the visible
 * size, so they scale with the screen.
 */
#include "stages/stage6/S6ActiveFog.h"

#include <initializer_list>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/ui/VisibleView.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr const char* kFogFrame = "fog.png";
constexpr int kFogZ = 64;
constexpr float kFogVertexZ = -90.f;
constexpr float kBobHeight = 0.2f;  // of the visible height
constexpr int kBrightest = 120;

/// One fade of a cycle: to an opacity, in seconds.
struct Fade {
    int opacity;
    float seconds;
};

/// How one bank drifts. The drift is in visible widths and heights.
struct Drift {
    // The rise plus the sink, and the seconds of all the fades, each have to add up to the cycle;
    // a longer sum would delay the jump home.
    float cycle;
    Vec2 drift;
    float rise;
    float sink;
    std::vector<Fade> fades;
};

// The mist rises for half the cycle and sinks for the other half. It fades in over 10 seconds and
// out over the rest, so the cycle has to be longer than 10: 120 gives 60 up, 60 down, 10 in and
// 110 out.
Drift Usual(float cycle, Vec2 drift) {
    return {cycle, drift, cycle / 2, cycle / 2, {{kBrightest, 10.f}, {0, cycle - 10.f}}};
}

/// A cycle that starts on its home point, unseen, and ends on home plus the drift.
Ref<Action> Cycle(Sprite* fog, Vec2 home, const Drift& how) {
    const Size view = g_VisibleSize;
    const Vec2 drift(how.drift.x * view.width, how.drift.y * view.height);
    const Vec2 bob(0.f, kBobHeight * view.height);

    std::vector<Ref<Action>> fades;
    for (const Fade& fade : how.fades) fades.push_back(act::fadeTo(fade.seconds, fade.opacity));
    // The drift and the bob run at once and add up. The bob undoes itself, so only the drift is
    // left at the end: in a view of 1000 by 500, a drift of {0.6, 0.35} ends 600 across and 175
    // up, after a bob of 100.
    Ref<Action> drifting =
        act::spawn(act::moveTo(how.cycle, home + drift),
                   act::sequence(act::moveBy(how.rise, bob), act::moveBy(how.sink, Vec2() - bob)),
                   act::sequence(std::move(fades)));
    // The last fade has already brought the mist to 0, so the jump home is not seen.
    return act::sequence(drifting, act::call([fog, home] {
                             fog->setOpacity(0);
                             fog->setPosition(home);
                         }));
}

}  // namespace

void S6ActiveFog::Configure(const ObjectGroup& group) {
    using Creator = void (S6ActiveFog::*)(const MapObject&);
    const std::initializer_list<std::pair<const char*, Creator>> creators = {
        {"left_botton_fog", &S6ActiveFog::CreateFirstFog},
        {"left_mid_fog", &S6ActiveFog::CreateSecondFog},
        {"left_up_fog", &S6ActiveFog::CreateThridFog},
        {"left_down_fog", &S6ActiveFog::CreateFourthFog},
        {"left_botton_fog_1", &S6ActiveFog::CreateFifthFog},
        {"left_botton_fog_2", &S6ActiveFog::CreateSixthFog},
        {"left_botton_fog_3", &S6ActiveFog::CreateSeventhFog},
        {"left_botton_fog_4", &S6ActiveFog::CreateEighthFog},
        {"left_botton_fog_5", &S6ActiveFog::CreateNinthFog},
    };
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        for (const auto& [fogName, create] : creators) {
            if (name == fogName) (this->*create)(object);
        }
    }
}

namespace {

void Drifting(BaseScene& scene, Sprite*& sprite, Vec2& home, const MapObject& object,
              const Drift& how) {
    home = object.center();
    sprite = Sprite::createWithSpriteFrameName(kFogFrame);
    if (!sprite) return;  // a missing frame is logged, and the mist left out
    scene.addChild(sprite, kFogZ);
    // Place and opacity are otherwise set only at the end of a cycle, so the first cycle needs
    // both from here.
    sprite->setPosition(home);
    sprite->setOpacity(0);
    sprite->setPositionZ(kFogVertexZ);
    sprite->runAction(act::repeatForever(Cycle(sprite, home, how)));
}

}  // namespace

void S6ActiveFog::CreateFirstFog(const MapObject& object) {
    Drifting(*scene_, fogs_[0].sprite, fogs_[0].home, object, Usual(120, {0.6f, 0.35f}));
}

void S6ActiveFog::CreateSecondFog(const MapObject& object) {
    Drifting(*scene_, fogs_[1].sprite, fogs_[1].home, object,
             {300, {1.8f, 0.1f}, 120, 180, {{kBrightest, 10}, {0, 290}}});
}

// The fades of 10, 175, 185 and 185 seconds make up the 555. The mist is gone at 185, a third of
// the way and so one visible width from home, and is brightest again at 370, two widths out.
void S6ActiveFog::CreateThridFog(const MapObject& object) {
    // It fades in and out twice in its long cycle.
    Drifting(
        *scene_, fogs_[2].sprite, fogs_[2].home, object,
        {555, {3.f, 0.f}, 200, 355, {{kBrightest, 10}, {0, 175}, {kBrightest, 185}, {0, 185}}});
}

void S6ActiveFog::CreateFourthFog(const MapObject& object) {
    Drifting(*scene_, fogs_[3].sprite, fogs_[3].home, object, Usual(100, {0.6f, -0.25f}));
}

void S6ActiveFog::CreateFifthFog(const MapObject& object) {
    Drifting(*scene_, fogs_[4].sprite, fogs_[4].home, object, Usual(120, {1.f, 0.f}));
}

void S6ActiveFog::CreateSixthFog(const MapObject& object) {
    Drifting(*scene_, fogs_[5].sprite, fogs_[5].home, object, Usual(120, {0.5f, 0.f}));
}

void S6ActiveFog::CreateSeventhFog(const MapObject& object) {
    Drifting(*scene_, fogs_[6].sprite, fogs_[6].home, object, Usual(120, {0.8f, 0.f}));
}

void S6ActiveFog::CreateEighthFog(const MapObject& object) {
    Drifting(*scene_, fogs_[7].sprite, fogs_[7].home, object, Usual(120, {0.7f, -0.15f}));
}

// Its cycle is the shortest: 40 seconds up and 40 down, with 10 to fade in and 70 to fade out.
void S6ActiveFog::CreateNinthFog(const MapObject& object) {
    Drifting(*scene_, fogs_[8].sprite, fogs_[8].home, object, Usual(80, {0.3f, -0.05f}));
}

}  // namespace umbrine
