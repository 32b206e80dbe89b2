/*
 * Turns map objects into sensor zones and armatures that wait paused on their first frame. A
 * contact between the boy's body and a zone restarts what belongs to that zone, and an armature
 * hides itself when its movement completes. The flashbacks and their played flags are parallel
 * lists, so an index into one must be valid in the other. A reset rearms the zones, so the scenes
 * can play again.
 */
#include "stages/stage8/S8FInThePast.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/physics/Contacts.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"

namespace umbrine {
namespace {

constexpr float kTriggerDensity = 2.f;
constexpr int kWalkTag = 8;

// Shows the armature first, because a completed movement, or a reset of a flashback, has hidden
// it.
void Restart(Armature* armature) {
    armature->setVisible(true);
    armature->animation().gotoAndPlay(0);
}

}  // namespace

bool S8FInThePast::init() {
    played_.clear();
    return BaseTrap::init();
}

// Map order matters: an animation is paired with the latest "trigger" before it. The order A,
// first, second, B, third gives (first, A), (second, A) and (third, B), so one zone can start two
// memories.
void S8FInThePast::Configure(const ObjectGroup& group) {
    flashbacks_.clear();
    b2Body* trigger = nullptr;
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "trigger") {
            trigger = CreateTrigger(object);
        } else if (name == "Animation_First_Start") {
            // An armature that can't be made is skipped, so the list holds no null and the loops
            // below need no check.
            if (Armature* flashback = CreateWaitingArmature(object)) {
                flashbacks_.emplace_back(flashback, trigger);
            }
        } else if (name == "trigger_animation") {
            openingTrigger_ = CreateTrigger(object);
        } else if (name == "dog_first_animation_Armature") {
            dogFigure_ = CreateWaitingArmature(object);
        } else if (name == "boy_first_animation_Armature") {
            boyFigure_ = CreateWaitingArmature(object);
            if (boyFigure_) {
                const Vec2 at = boyFigure_->getPosition();
                walkEnd_ = {at.x + kWalkWidths * g_VisibleSize.width, at.y};
            }
        }
    }
    // A reset may come before the first contact, and writes these.
    played_.assign(flashbacks_.size(), false);
}

b2Body* S8FInThePast::CreateTrigger(const MapObject& object) {
    return OnlyCreateBodyFromTileMap(object, kTriggerDensity, /*sensor=*/true, /*boyPasses=*/true,
                                     /*boxPasses=*/true, /*dogPasses=*/true,
                                     /*roadPasses=*/false);
}

Armature* S8FInThePast::CreateWaitingArmature(const MapObject& object) {
    Armature* armature = CreateArmature(object);
    if (!armature) return nullptr;
    // Playing by name picks the movement; Restart() later rewinds it without naming it.
    armature->animation().play(object.GetString("play_name"));
    armature->animation().gotoAndPause(0);
    armature->animation().setMovementCallback(
        [this](Armature* self, MovementEventType type, const std::string& name) {
            AnimateEventCallback(self, type, name);
        });
    return armature;
}

bool S8FInThePast::GetIsPlayedForTriggerMap(int index) const {
    return index < 0 || index >= std::ssize(played_) || played_[index];
}

void S8FInThePast::BeginContact(b2Contact* contact) {
    if (played_.empty()) played_.assign(flashbacks_.size(), false);
    const b2Body* boy = boy_->getB2Body();
    for (size_t i = 0; i < flashbacks_.size(); ++i) {
        const auto& [flashback, trigger] = flashbacks_[i];
        // The played flag keeps further contacts of the boy's fixtures from restarting a running
        // memory. The loop goes on after a match because zones may be shared.
        if (played_[i] || !IsContainBody(contact, boy, trigger)) continue;
        played_[i] = true;
        Restart(flashback);
    }
    if (!openingPlayed_ && IsContainBody(contact, boy, openingTrigger_)) PlayOpening();
}

void S8FInThePast::PlayOpening() {
    openingPlayed_ = true;
    for (Armature* figure : {boyFigure_, dogFigure_}) {
        if (!figure) continue;
        Restart(figure);
        figure->stopActionByTag(kWalkTag);
        // The target is an absolute point taken from the boy figure's start, so the dog heads for
        // the same spot in the same time, whatever its own distance.
        figure->runAction(act::moveTo(kWalkSeconds, walkEnd_), kWalkTag);
    }
}

void S8FInThePast::AnimateEventCallback(Armature* armature, MovementEventType type,
                                        const std::string&) {
    if (type == MovementEventType::kComplete) armature->setVisible(false);
}

void S8FInThePast::Resetting(const ReviveArgs&) {
    for (size_t i = 0; i < flashbacks_.size(); ++i) {
        played_[i] = false;
        Armature* flashback = flashbacks_[i].first;
        flashback->animation().gotoAndPause(0);
        flashback->setVisible(false);
    }
    for (Armature* figure : {boyFigure_, dogFigure_}) {
        if (figure) figure->stopActionByTag(kWalkTag);
    }
    openingPlayed_ = false;
}

}  // namespace umbrine
