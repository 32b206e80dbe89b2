/*
 * Turns map objects into triggers and fires them when the boy crosses their edges. Configure
 * chooses an adding method by the object's name, and that method stores a rectangle with closures
 * for entering and leaving. Listening then compares the boy's position with each rectangle. Some
 * closures hold `this`, so a Command must stay at its address once configured.
 */
#include "scene/triggers/Command.h"

#include "foundation/Maths.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "roles/BoyRole.h"
#include "scene/MapObject.h"
#include "scene/SceneAlter.h"

namespace umbrine {
namespace {

constexpr int kSlowWalk = 0;

/// The keys that the kinds of sound share.
struct Sound {
    // Without "mv" the volume is 1, "ox" and "oy" shift the source from the rectangle's centre,
    // and a "dise" above 0 clears enabled.
    explicit Sound(const MapObject& object)
        : name(object.GetString("type")),
          volume(object.GetFloat("mv", 1.f)),
          area(object.rect()),
          source(object.center() + Vec2(object.GetFloat("ox"), object.GetFloat("oy"))),
          enabled(object.GetFloat("dise") <= 0.f) {}

    std::function<void()> Stopper(bool fade) const {
        // The name is copied because the Sound is a local of the adding method, gone long before
        // the boy leaves the rectangle.
        return [name = name, fade] { Audio3D::StopAudio(name, fade); };
    }

    std::string name;
    float volume;
    Rect area;
    Vec2 source;
    bool enabled;
};

}  // namespace

void Command::Configure(const std::vector<MapObject>& objects) {
    static constexpr std::pair<const char*, void (Command::*)(const MapObject&)> kKinds[] = {
        {"rmove", &Command::AddingRoleMove},     {"ascene", &Command::AddingAlterScene},
        {"bmusic", &Command::AddingBackMusic},   {"amusic", &Command::AddingAtomMusic},
        {"cmusic", &Command::AddingCircleMusic}, {"rmusic", &Command::AddingRandMusic},
    };
    // Kinds form the outer loop, so if one step enters several rectangles, slow walking acts
    // before a stage end, and that before music. Objects with other names are skipped.
    for (const auto& [name, add] : kKinds) {
        for (const MapObject& object : objects) {
            if (object.name() == name) (this->*add)(object);
        }
    }
}

void Command::Listening(float) {
    const Vec2 position = boy_.getPosition();
    for (Trigger& trigger : triggers_) {
        // `inside` starts false, so a boy who begins within a rectangle enters it at the first
        // call. Staying there does nothing more.
        if (trigger.area.contains(position) == trigger.inside) continue;
        trigger.inside = !trigger.inside;
        (trigger.inside ? trigger.onEnter : trigger.onLeave)();
    }
}

void Command::AddingRoleMove(const MapObject& object) {
    if (object.GetInt("type") != kSlowWalk) return;
    triggers_.push_back({object.rect(), [this] { boy_.GetState().SetSlowWalk(true); },
                         [this] { boy_.GetState().SetSlowWalk(false); }});
}

void Command::AddingAlterScene(const MapObject& object) {
    const StageEnd end{object.GetInt("type")};
    if (end != StageEnd::kNormal && end != StageEnd::kTrue) return;
    const auto pass = [this, end] {
        sceneAlter_.ChangeSceneToNext(end);
        SendMessage(message::kWillPassStage);
    };
    // onLeave keeps its empty default, since there is nothing to undo.
    triggers_.push_back({object.rect(), pass});
}

void Command::AddingBackMusic(const MapObject& object) {
    const Sound sound(object);
    const auto play = [sound, in = object.GetFloat("in"), out = object.GetFloat("out")] {
        Audio3D::PlayAudioStepIn(sound.name, /*loop=*/true, in, out, sound.volume);
    };
    triggers_.push_back({sound.area, play, sound.Stopper(/*fade=*/true)});
}

void Command::AddingAtomMusic(const MapObject& object) {
    const Sound sound(object);
    const auto play = [this, sound] {
        // The boy's address is handed over with the source and the area, where the background
        // music above passes no position at all.
        Audio3D::PlayAudioAnchor(sound.name, &boy_, sound.source, sound.area, sound.enabled,
                                 sound.volume);
    };
    triggers_.push_back({sound.area, play, sound.Stopper(/*fade=*/false)});
}

void Command::AddingCircleMusic(const MapObject& object) {
    const Sound sound(object);
    const auto play = [this, sound, innerSize = object.GetFloat("cr")] {
        Audio3D::PlayAudioRSource(sound.name, &boy_, sound.source, sound.area, innerSize,
                                  sound.enabled, sound.volume);
    };
    triggers_.push_back({sound.area, play, sound.Stopper(/*fade=*/false)});
}

void Command::AddingRandMusic(const MapObject& object) {
    const auto play = [sound = Sound(object), percent = object.GetFloat("rd"),
                       once = object.GetInt("oc") > 0, played = false]() mutable {
        // The closure keeps `played` between entries. With "oc" above 0, exchange gives false
        // once, so the first entry plays and later ones do not, and "rd" is ignored. Otherwise
        // Happens decides anew at each entry.
        const bool plays = once ? !std::exchange(played, true) : Happens(percent);
        if (plays) Audio3D::play2d(sound.name, /*loop=*/false, sound.volume);
    };
    triggers_.push_back({object.rect(), play});
}

}  // namespace umbrine
